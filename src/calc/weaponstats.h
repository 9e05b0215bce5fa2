#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The weaponsmith's upgrade effect comes from the sum of the weapon's stats.
namespace WeaponStats {

// How many characters a player can type into the stat sum field; a number written back may be longer.
constexpr int kSumLength = 3;

// The prompt of the stat window for a weapon of the given level text.
QString prompt(const QString &levelText);

// A usual stat sum for a weapon level, keyed by the exact text of the level field; none from level 16 on and
// for fractional levels.
std::optional<QString> WeaponStatPrefill(const QString &levelText);

// E = trunc(S / 10) + 1.
qint32 effect(double sum);

// What confirming the stat sum does: the field is normalized; a sum of "0", or one whose effect would not fit in
// 32 bits, becomes "1" and is not accepted (the window waits for another confirmation); otherwise the effect line
// to write.
struct Confirmation
{
    QString sumText;
    std::optional<QString> effectLine;
};
Confirmation confirm(const QString &sumText, const QLocale &locale = QLocale());

} // namespace WeaponStats
