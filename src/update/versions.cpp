/*
 * Reads and writes the program version (a single-precision number) and the data version (a byte),
 * each as text. The read functions are lenient and return 0 on failure. The parse functions accept
 * only the strict written form and return no value otherwise. The text functions give the stored
 * form with a comma and the display form with the locale's separator.
 */
#include "update/versions.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace Versions {

namespace {

// Seven significant digits is what a single-precision number holds; 'g' drops the trailing zeros.
QString plainText(float version)
{
    return QLocale::c().toString(double(version), 'g', 7);
}

} // namespace

float readVersion(const QString &text)
{
    QString t = text.trimmed();
    // " 1,3 " reads as 1.3, while "1.2.3" has two separators and reads as 0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty() || t.count(QLatin1Char('.')) > 1)
        return 0;
    // Only plain decimal digits: the C locale would also take "1e3" or "inf".
    for (const QChar c : t) {
        // Signs are let through, so "-1" reads as -1; "1e3" stops at the 'e' and reads as 0.
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-') &&
            c != QLatin1Char('+'))
            return 0;
    }
    bool ok = false;
    const float v = QLocale::c().toFloat(t, &ok);
    // An overflowing text such as a long run of digits fails or is infinite, and reads as 0.
    return ok && std::isfinite(v) ? v : 0;
}

std::optional<float> parseVersion(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,3}([.,][0-9]{1,3})?$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float v = QLocale::c().toFloat(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<quint8> parseDataVersion(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,3}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // The pattern allows at most three digits, so "007" gives 7 and "256" is refused by the range
    // check below.
    const int v = text.toInt();
    if (v > 255)
        return std::nullopt;
    return quint8(v);
}

quint8 readDataVersion(const QString &text)
{
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok, 10);
    // A negative, non-decimal or out-of-range text (for example "300") reads as 0.
    return ok && v <= 255 ? quint8(v) : 0;
}

QString versionText(float version)
{
    // 1.3f widened to double is 1.2999999523...; seven significant digits in 'g' form round it
    // back to "1.3", which is stored as "1,3".
    QString t = plainText(version);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString versionForDisplay(float version)
{
    QString t = plainText(version);
    t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return t;
}

QString dataVersionText(quint8 version)
{
    return QString::number(version);
}

} // namespace Versions
