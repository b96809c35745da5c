#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tarnwick {

// The languages the user asks for, most wanted first, as the C library reads
// them: LANGUAGE (a colon-separated list) first, then the first set of
// LC_ALL, LC_MESSAGES and LANG. Each entry is given as set and then by its
// language alone ("ru_RU.UTF-8" gives "ru_RU", "ru"); codesets and modifiers
// are dropped.
QStringList PreferredLanguages(const QString& language, const QString& lcAll,
                               const QString& lcMessages, const QString& lang);

// The first language of `preferred` the window has a translation for, or an
// empty string for English: English wanted before any translated language
// ("en", "C", "POSIX") keeps the window English.
QString ChooseTranslation(const QStringList& preferred, const QStringList& available);

// The languages the program ships translations for ("de", "ru").
QStringList AvailableTranslations();

// Loads the window's translation and Qt's own (standard dialogs and buttons)
// for the language the environment asks for, and installs both in `app`.
// Returns the language chosen, empty for English.
QString InstallTranslations(QCoreApplication& app);

}  // namespace tarnwick
