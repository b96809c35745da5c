/*
 * Picks the window's language from the environment and installs the matching translations.
 * PreferredLanguages orders the requested locales, AvailableTranslations reads the embedded files,
 * ChooseTranslation picks the first match or English, and InstallTranslations loads the result.
 */
#include "shell/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace tarnwick {

namespace {

// Where the build embeds the compiled translations.
constexpr char kTranslationResources[] = ":/i18n";

// "ru_RU.UTF-8@euro" as "ru_RU".
QString WithoutCodeset(QString locale) {
    // A value with neither a dot nor an at sign, such as "de", is returned as it came.
    const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) locale.truncate(cut);
    return locale;
}

void AddWithLanguage(QStringList& list, const QString& entry) {
    const QString locale = WithoutCodeset(entry.trimmed());
    if (locale.isEmpty()) return;
    // Duplicates are skipped, so "de_DE:de" in LANGUAGE gives "de_DE" and "de" once each.
    if (!list.contains(locale)) list.append(locale);
    const QString language = locale.section(u'_', 0, 0);
    if (!list.contains(language)) list.append(language);
}

bool IsEnglish(const QString& locale) {
    return locale == QLatin1String("en") || locale.startsWith(QLatin1String("en_")) ||
           locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

}  // namespace

QStringList PreferredLanguages(const QString& language, const QString& lcAll,
                               const QString& lcMessages, const QString& lang) {
    QStringList list;
    for (const QString& entry : language.split(u':', Qt::SkipEmptyParts))
        AddWithLanguage(list, entry);
    // The break after the first non-empty value means that LC_MESSAGES and LANG are ignored when
    // LC_ALL is set.
    for (const QString& messages : {lcAll, lcMessages, lang}) {
        if (messages.isEmpty()) continue;
        AddWithLanguage(list, messages);
        break;
    }
    return list;
}

QString ChooseTranslation(const QStringList& preferred, const QStringList& available) {
    for (const QString& locale : preferred) {
        // Example: preferred "en_GB", "en", "de" returns empty at once even when "de" is
        // available, while "de_AT", "de" with "de" available returns "de".
        if (IsEnglish(locale)) return {};
        if (available.contains(locale)) return locale;
    }
    return {};
}

QStringList AvailableTranslations() {
    QStringList languages;
    const QDir folder(QString::fromLatin1(kTranslationResources));
    for (const QString& name : folder.entryList({QStringLiteral("tarnwick_*.qm")}, QDir::Files)) {
        // Cuts off the 9 characters of "tarnwick_" and the 3 of ".qm": "tarnwick_ru.qm" gives
        // "ru".
        languages.append(name.mid(9, name.size() - 9 - 3));
    }
    return languages;
}

QString InstallTranslations(QCoreApplication& app) {
    const QString chosen = ChooseTranslation(
        PreferredLanguages(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                           qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")),
        AvailableTranslations());
    if (chosen.isEmpty()) return {};
    // Parented to `app`, so the application deletes it. A failed load deletes it at once and
    // leaves the window in English.
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral("tarnwick_") + chosen,
                   QString::fromLatin1(kTranslationResources))) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Qt's standard dialogs and buttons: where Debian installs them, when it does.
    auto* qt = new QTranslator(&app);
    // Qt's own translation is optional: when it is missing, the program's translation stays
    // installed and the chosen language is still returned.
    if (qt->load(QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return chosen;
}

}  // namespace tarnwick
