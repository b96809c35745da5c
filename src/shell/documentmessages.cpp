/*
 * Shows the English messages of the libraries in the window's language: a text equal to one of the
 * listed fixed messages is looked up by that text, and a "could not open" message is rebuilt
 * around its path. The static_asserts tie the list to the libraries' constants, so a changed
 * source text stops the build instead of going untranslated.
 */
#include "shell/documentmessages.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

#include "document/browsedialog.h"
#include "document/infofile.h"
#include "pud/pudmap.h"
#include "shell/savegifcommand.h"

namespace tarnwick {

namespace {

// Must match the context of every QT_TRANSLATE_NOOP below, or translate finds no entry.
constexpr char kContext[] = "DocumentMessages";

// The libraries' fixed messages, and the window's own that share their way.
constexpr std::array<const char*, 6> kFixedMessages = {
    QT_TRANSLATE_NOOP("DocumentMessages", "Too Many Files Selected"),
    QT_TRANSLATE_NOOP("DocumentMessages", "Not a Warcraft II PUD file"),
    QT_TRANSLATE_NOOP("DocumentMessages", "Could not open file"),
    QT_TRANSLATE_NOOP("DocumentMessages", "Error Making Picture"),
    QT_TRANSLATE_NOOP("DocumentMessages", "Error Creating Picture"),
    QT_TRANSLATE_NOOP("DocumentMessages", "Could not print"),
};
// A message changed at its source must be changed here too.
static_assert(std::string_view(kMsgTooManyFiles) == kFixedMessages[0]);
static_assert(std::string_view(kMsgNotAPud) == kFixedMessages[1]);
static_assert(std::string_view(kMsgCouldNotOpen) == kFixedMessages[2]);
static_assert(std::string_view(kMsgErrorMakingPicture) == kFixedMessages[3]);
static_assert(std::string_view(kMsgErrorCreatingPicture) == kFixedMessages[4]);

}  // namespace

// Compares against the English source text, so a text that is already translated falls through and
// is returned unchanged.
QString TranslatedMessage(const QString& text) {
    for (const char* fixed : kFixedMessages) {
        if (text == QLatin1String(fixed)) return QCoreApplication::translate(kContext, fixed);
    }
    // CouldNotOpenMessage puts the path after this start.
    const QString start = QString::fromStdString(CouldNotOpenMessage(std::string()));
    // The length check needs a non-empty path after the start; a bare start is returned as it
    // came.
    if (text.startsWith(start) && text.size() > start.size()) {
        return QCoreApplication::translate("DocumentMessages", "Could not open %1")
            .arg(text.mid(start.size()));
    }
    return text;
}

}  // namespace tarnwick
