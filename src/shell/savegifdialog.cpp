/*
 * Keeps the Save GIF size choice for the run and builds the save dialog that shows it. A click on
 * a size button stores the choice at once through SetSaveGifSizeChoice; the command reads it
 * afterwards and turns it into a side with SaveGifPictureSize.
 */
#include "shell/savegifdialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <utility>

#include "shell/shelldialogs.h"

namespace tarnwick {

namespace {

int g_sizeChoice = kGifScreenSize;

// Indexed by choice: choice 2 gives 512; Screen Size, 5, has no entry here.
constexpr std::array<int, 5> kSizeTable = {128, 256, 512, 768, 1024};

}  // namespace

int SaveGifSizeChoice() {
    return g_sizeChoice;
}

void SetSaveGifSizeChoice(int choice) {
    // Other values are ignored, so the stored choice stays a valid index into the dialog's six
    // buttons.
    if (choice >= kGif128 && choice <= kGifScreenSize) g_sizeChoice = choice;
}

int SaveGifPictureSize(int choice) {
    if (choice < kGif128 || choice >= kGifScreenSize) return 0;
    return kSizeTable[static_cast<size_t>(choice)];
}

CSaveGifDialog::CSaveGifDialog(QWidget* parent, const QString& defaultName, const QString& folder)
    : QFileDialog(parent, tr("Save GIF File"), folder) {
    // The size group sits inside the dialog, so the toolkit's own dialog is used.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // The command writes whichever of these formats the name ends in; the
    // filter chosen gives a name typed without an ending its ending.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kFormats = {{
        {QT_TR_NOOP("GIF Files (*.gif)"), "gif"},
        {QT_TR_NOOP("PNG Files (*.png)"), "png"},
        {QT_TR_NOOP("PCX Files (*.pcx)"), "pcx"},
        {QT_TR_NOOP("BMP Files (*.bmp)"), "bmp"},
        {QT_TR_NOOP("ICO Files (*.ico)"), "ico"},
    }};
    QStringList filters;
    for (const auto& [filter, suffix] : kFormats) filters << tr(filter);
    setNameFilters(filters);
    setDefaultSuffix(QStringLiteral("gif"));
    // Switching filters resets the default suffix, so a name typed without an ending takes the
    // chosen format's ending, such as .png.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& chosen) {
        for (const auto& [filter, suffix] : kFormats) {
            if (chosen == tr(filter)) setDefaultSuffix(QString::fromLatin1(suffix));
        }
    });
    selectFile(defaultName);
    ShowWholeNamesAndSizes(*this);

    auto* box = new QGroupBox(tr("GIF File Resolution"), this);
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    // Two columns of three, counted down the first column and then the second.
    static constexpr std::array<const char*, 6> kLabels = {
        "128x128", "256x256", "512x512", "768x768", "1024x1024", QT_TR_NOOP("Screen Size")};
    // Row is choice % 3 and column choice / 3: choice 4, 1024x1024, goes to row 1 of the second
    // column. Button ids equal the choice values, so idClicked stores them unchanged.
    for (int choice = 0; choice < 6; ++choice) {
        auto* button = new QRadioButton(tr(kLabels[choice]), box);
        m_buttons[choice] = button;
        group->addButton(button, choice);
        grid->addWidget(button, choice % 3, choice / 3);
    }
    m_buttons[SaveGifSizeChoice()]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [](int id) { SetSaveGifSizeChoice(id); });

    // The box takes a new row spanning every column of the dialog's grid; without a grid layout it
    // is not added.
    if (auto* layout = qobject_cast<QGridLayout*>(this->layout())) {
        layout->addWidget(box, layout->rowCount(), 0, 1, layout->columnCount());
    }
    // The extra height leaves the listing the room it has in the other file dialogs.
    resize(kFileDialogSize.width(), kFileDialogSize.height() + box->sizeHint().height());
}

}  // namespace tarnwick
