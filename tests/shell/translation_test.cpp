/*
 * Tests how the shell picks a translation from the locale environment variables. It checks that
 * the German and Russian translations cover menus, commands and fixed window texts without
 * clashing access keys, and that figures follow the default QLocale. TranslatedWindow installs a
 * translation the way start-up does and removes translators when it goes out of scope.
 */
#include "shell/translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "shell/commandtable.h"
#include "shell/maplistmodel.h"
#include "shell/windownumbers.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::FrameUnderTest;
using test::TempDir;

// One environment to resolve, with its four variables as raw strings, and the translation expected
// when de and ru are available.
struct LanguageCase {
    const char* name;
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* chosen;  // "" for English
};

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, FollowsTheEnvironmentAsTheCLibraryDoes) {
    const LanguageCase& c = GetParam();
    const QStringList preferred =
        PreferredLanguages(QString::fromLatin1(c.language), QString::fromLatin1(c.lcAll),
                           QString::fromLatin1(c.lcMessages), QString::fromLatin1(c.lang));
    EXPECT_EQ(ChooseTranslation(preferred, {QStringLiteral("de"), QStringLiteral("ru")}),
              QString::fromLatin1(c.chosen))
        << preferred.join(u' ').toStdString();
}

// The cases fix the order: a colon-separated LANGUAGE list comes first, then LC_ALL or LC_MESSAGES
// ahead of LANG. Entries without a translation are skipped, but an English entry or the C locale
// stops the search with English.
INSTANTIATE_TEST_SUITE_P(
    Translation, LanguageChoice,
    testing::Values(LanguageCase{"nothing_set", "", "", "", "", ""},
                    LanguageCase{"lang_only", "", "", "", "ru_RU.UTF-8", "ru"},
                    LanguageCase{"lc_all_over_lang", "", "de_AT.UTF-8", "", "ru_RU.UTF-8", "de"},
                    LanguageCase{"lc_messages_over_lang", "", "", "de_DE@euro", "ru_RU", "de"},
                    LanguageCase{"language_list_first", "de:ru", "ru_RU.UTF-8", "", "", "de"},
                    LanguageCase{"untranslated_skipped", "fr_FR:ru", "", "", "", "ru"},
                    LanguageCase{"english_first_wins", "en_GB:de", "", "", "ru_RU.UTF-8", ""},
                    LanguageCase{"c_locale_is_english", "", "C", "", "de_DE.UTF-8", ""},
                    LanguageCase{"nothing_translated", "fr:it", "", "", "es_ES.UTF-8", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// Installs the translation of `language`, as at start-up, until it goes out of scope.
class TranslatedWindow {
public:
    explicit TranslatedWindow(const char* language) {
        test::EnsureApplication();
        // LANGUAGE is changed only around InstallTranslations and put back to the bytes it held
        // before.
        const QByteArray saved = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", language);
        chosen_ = InstallTranslations(*qApp);
        qputenv("LANGUAGE", saved);
    }
    ~TranslatedWindow() {
        // Removes and deletes every QTranslator that is a child of the application; translators
        // with another parent stay installed.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    const QString& Chosen() const { return chosen_; }

private:
    QString chosen_;
};

// The character after the single "&" of a menu text, lower-cased; none without one.
std::optional<QChar> Mnemonic(const QString& text) {
    // Text after a tab is the shortcut and is ignored. A doubled ampersand is skipped as a pair,
    // so "R&&D &Notes" yields 'n', and "Save &As\tCtrl+S" yields 'a'. An ampersand at the very end
    // gives none.
    const QString label = text.section(u'\t', 0, 0);
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != u'&') continue;
        if (label[i + 1] == u'&') {
            ++i;
            continue;
        }
        return label[i + 1].toLower();
    }
    return std::nullopt;
}

class TranslatedMenus : public testing::TestWithParam<const char*> {};

TEST_P(TranslatedMenus, AreTranslatedWithUniqueAccessKeysInEveryMenu) {
    TranslatedWindow translation(GetParam());
    // Unless the asked-for language was chosen, the checks below would only test English.
    ASSERT_EQ(translation.Chosen(), QString::fromLatin1(GetParam()));
    TempDir dir;
    FrameUnderTest window(dir);
    QList<QAction*> menus = window.frame->menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    QStringList menuTitles;
    for (QAction* menu : menus) menuTitles << menu->text();
    EXPECT_NE(menuTitles.join(u'|'), QStringLiteral("&File|&Edit|&Navigate|&View|&Help"));
    // The menu bar's own keys, then each menu's.
    QList<QList<QAction*>> groups{menus};
    for (QAction* menu : menus) groups << menu->menu()->actions();
    for (const QList<QAction*>& group : groups) {
        QList<QChar> seen;
        for (QAction* action : group) {
            if (action->isSeparator() || !action->isVisible()) continue;
            const std::optional<QChar> key = Mnemonic(action->text());
            if (!key) continue;
            EXPECT_FALSE(seen.contains(*key))
                << "the key " << QString(*key).toStdString() << " of \""
                << action->text().toStdString() << "\" is taken";
            seen << *key;
        }
    }
    // Every command's texts, and the window's fixed ones, are translated.
    for (const CommandInfo& info : CommandTable()) {
        EXPECT_NE(CommandText(info.prompt), QString::fromLatin1(info.prompt));
    }
    EXPECT_NE(window.frame->StatusText(), QStringLiteral("Ready"));
    EXPECT_NE(MapListModel().headerData(MapListModel::Terrain, Qt::Horizontal).toString(),
              QStringLiteral("Terrain"));
}

INSTANTIATE_TEST_SUITE_P(Translation, TranslatedMenus, testing::Values("de", "ru"));

TEST(Translation, EnglishWindowWhenNoTranslationFits) {
    // French has no translation, so Chosen is empty and the window keeps its English texts.
    TranslatedWindow translation("fr");
    EXPECT_TRUE(translation.Chosen().isEmpty());
    TempDir dir;
    FrameUnderTest window(dir);
    EXPECT_EQ(window.frame->menuBar()->actions().front()->text(), QStringLiteral("&File"));
    EXPECT_EQ(window.frame->StatusText(), QStringLiteral("Ready"));
}

TEST(Translation, FiguresFollowTheLocaleAndEnglishKeepsItsOwn) {
    test::EnsureApplication();
    struct Case {
        QLocale locale;
        const char16_t* thousands;
        const char16_t* gold;
    };
    // C and US English give the same forms; German and Russian group thousands with their own
    // separators, and their gold text shows a plain 500.
    const Case cases[] = {
        {QLocale::c(), u"12,345", u"Gold Mine: 0,500"},
        {QLocale(QLocale::English, QLocale::UnitedStates), u"12,345", u"Gold Mine: 0,500"},
        {QLocale(QLocale::German, QLocale::Germany), u"12.345", u"Gold Mine: 500"},
        {QLocale(QLocale::Russian, QLocale::Russia), u"12\u00a0345", u"Gold Mine: 500"},
    };
    // A default-constructed QLocale copies the current default, restored at the end so later tests
    // see it unchanged.
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(WindowThousands(12345), QString::fromUtf16(c.thousands))
            << c.locale.name().toStdString();
        EXPECT_EQ(GoldMineText(500), QString::fromUtf16(c.gold)) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace tarnwick
