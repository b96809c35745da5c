/*
 * Formats amounts for the window. An English or C default locale keeps the program's own comma
 * grouping, and any other locale uses its own grouping.
 */
#include "shell/windownumbers.h"

#include <QCoreApplication>
#include <QLocale>

#include "mappicture/hovertext.h"
#include "pud/pudreport.h"

namespace tarnwick {

namespace {

bool KeepsOwnFormat(const QLocale& locale) {
    return locale.language() == QLocale::C || locale.language() == QLocale::English;
}

// The amount alone: the English read-out's own form ("0,500", "12,345"), or
// the locale's grouping.
QString AmountText(uint32_t amount) {
    const QLocale locale;
    if (KeepsOwnFormat(locale)) {
        // Thousands, a comma, then the remainder padded to three digits: 12345 gives "12,345" and
        // 500 gives "0,500".
        return QStringLiteral("%1,%2").arg(amount / 1000).arg(amount % 1000, 3, 10, QChar(u'0'));
    }
    return locale.toString(qulonglong{amount});
}

}  // namespace

QString WindowThousands(uint32_t value) {
    const QLocale locale;
    if (KeepsOwnFormat(locale)) return QString::fromStdString(FormatThousands(value));
    return locale.toString(qulonglong{value});
}

QString GoldMineText(uint32_t amount) {
    // The context is the view's class name, so the string is looked up among that class's
    // translations.
    return QCoreApplication::translate("tarnwick::CPudMapView", "Gold Mine: %1")
        .arg(AmountText(amount));
}

QString OilPatchText(uint32_t amount) {
    return QCoreApplication::translate("tarnwick::CPudMapView", "Oil Patch: %1")
        .arg(AmountText(amount));
}

}  // namespace tarnwick
