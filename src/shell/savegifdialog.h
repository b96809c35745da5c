#pragma once

#include <QFileDialog>
#include <QRadioButton>
#include <array>

namespace tarnwick {

// Size choices of the Save GIF dialog, in the order they are offered.
enum SaveGifSize : int {
    kGif128 = 0,
    kGif256 = 1,
    kGif512 = 2,
    kGif768 = 3,
    kGif1024 = 4,
    kGifScreenSize = 5,
};

// The choice the dialog preselects: Screen Size the first time in a run, then
// the last one the user clicked. Kept for the run only, never stored.
int SaveGifSizeChoice();
void SetSaveGifSizeChoice(int choice);
// The picture side of `choice`; 0 for Screen Size.
int SaveGifPictureSize(int choice);

// The save dialog of the Save GIF command with the "GIF File Resolution" group
// of six size choices below the usual controls. A click on a choice takes
// effect at once, even when the dialog is then cancelled.
class CSaveGifDialog : public QFileDialog {
    Q_OBJECT
public:
    // Opens in `folder`, or where Qt chooses when it is empty.
    CSaveGifDialog(QWidget* parent, const QString& defaultName, const QString& folder = {});

    // 0 for Screen Size, else the side of the chosen square.
    int GetPictureSize() const { return SaveGifPictureSize(SaveGifSizeChoice()); }
    QRadioButton* SizeButton(int choice) const { return m_buttons.at(choice); }

private:
    std::array<QRadioButton*, 6> m_buttons{};
};

}  // namespace tarnwick
