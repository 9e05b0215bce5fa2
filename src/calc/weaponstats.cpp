/*
 * Turns a weapon's level text and stat sum into the weaponsmith's upgrade effect. prompt() and
 * WeaponStatPrefill() give the stat window its question and, for levels 1 to 15, a usual sum.
 * confirm() then normalizes the typed sum and yields the effect line, or resets the field to "1"
 * when the sum is "0" or its effect would not fit in 32 bits.
 */
#include "calc/weaponstats.h"

#include "calc/crafting.h"
#include "calc/numberfield.h"

#include <cmath>
#include <limits>

namespace WeaponStats {

QString prompt(const QString &levelText)
{
    return QStringLiteral("Пожалуйста, введите сумму статов у оружия ") + levelText +
           QStringLiteral(" уровня");
}

std::optional<QString> WeaponStatPrefill(const QString &levelText)
{
    // Sums for levels 1 to 15.
    static const char *const sums[] = {"1",  "2",  "4",  "6",  "10", "14", "18", "23",
                                       "29", "36", "41", "49", "58", "66", "75"};
    // Only the exact texts "1" to "15" match: "3" gives "4", while "03", "3.0" or "16" give none.
    for (int level = 1; level <= 15; ++level) {
        if (levelText == QString::number(level))
            return QString::fromLatin1(sums[level - 1]);
    }
    return std::nullopt;
}

qint32 effect(double sum)
{
    // Examples: 23 gives 3 and 9 gives 1; trunc rounds toward zero, so -5 also gives 1.
    return qint32(std::trunc(sum / 10)) + 1;
}

Confirmation confirm(const QString &sumText, const QLocale &locale)
{
    Confirmation result;
    result.sumText = sumText;
    const double sum = NormalizeNumberField(result.sumText, locale);
    // The range is checked on the double before effect() converts it to qint32; a NaN sum fails
    // both comparisons and counts as out of range.
    const double effectValue = std::trunc(sum / 10) + 1;
    const bool inRange = effectValue >= std::numeric_limits<qint32>::min() &&
                         effectValue <= std::numeric_limits<qint32>::max();
    if (result.sumText == QLatin1String("0") || !inRange) {
        result.sumText = QStringLiteral("1");
        return result;
    }
    result.effectLine = Crafting::upgradeEffectLine(effect(sum));
    return result;
}

} // namespace WeaponStats
