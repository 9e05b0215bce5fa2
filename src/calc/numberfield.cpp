#include "calc/numberfield.h"

#include <cmath>

namespace NumberField {

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of an ASCII digit in the given radix, or -1.
int digitValue(QChar c, int radix)
{
    int value = -1;
    if (isDecimalDigit(c))
        value = c.unicode() - '0';
    else if (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
        value = 10 + c.toLower().unicode() - 'a';
    // An 8 or 9 in an octal number reaches the radix and gives -1, like any non-digit.
    return value < radix ? value : -1;
}

// The digits of a "&H" or "&O" number after its prefix, as a 16-bit or 32-bit signed integer.
double radixNumber(QStringView digits, int radix)
{
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, radix);
        // Reading stops at the first non-digit, so '&H1G' reads 1 and '&H' alone reads 0.
        if (digit < 0)
            break;
        value = value * quint64(radix) + quint64(digit);
        if (value > 0xFFFFFFFFull)
            return 0; // wider than 32 bits: no number
    }
    // Example: '&HFFFF' is 65535, which fits 16 bits and becomes -1; '&H10000' is 65536 and, past
    // 16 bits, stays 65536 as a 32-bit value.
    if (value <= 0xFFFFull)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

} // namespace

double leadingNumber(const QString &raw)
{
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            text.append(c);
    }

    if (text.size() >= 2 && text.at(0) == QLatin1Char('&')) {
        const QChar kind = text.at(1).toUpper();
        if (kind == QLatin1Char('H'))
            return radixNumber(QStringView(text).mid(2), 16);
        if (kind == QLatin1Char('O'))
            return radixNumber(QStringView(text).mid(2), 8);
        return 0;
    }

    // Collect the longest prefix that forms a number, in the C form the converter reads.
    QByteArray number;
    int i = 0;
    const int n = int(text.size());
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number.append(char(text.at(i++).unicode()));
    int mantissaDigits = 0;
    while (i < n && isDecimalDigit(text.at(i))) {
        number.append(char(text.at(i++).unicode()));
        ++mantissaDigits;
    }
    if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        number.append('.');
        ++i;
        while (i < n && isDecimalDigit(text.at(i))) {
            number.append(char(text.at(i++).unicode()));
            ++mantissaDigits;
        }
    }
    // A lone sign or separator, such as '-' or ',', is no number.
    if (mantissaDigits == 0)
        return 0;
    if (i < n && (text.at(i).toUpper() == QLatin1Char('E') || text.at(i).toUpper() == QLatin1Char('D'))) {
        int j = i + 1;
        QByteArray exponent("e");
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            exponent.append(char(text.at(j++).unicode()));
        int exponentDigits = 0;
        while (j < n && isDecimalDigit(text.at(j))) {
            exponent.append(char(text.at(j++).unicode()));
            ++exponentDigits;
        }
        // An E with no digits after it is left out, so '12E' reads 12.
        if (exponentDigits > 0)
            number.append(exponent);
    }

    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!std::isfinite(value))
        return 0;
    // A number too small for a double underflows to zero, which is what it is worth here.
    if (!ok)
        return 0;
    return value + 0.0; // no "-0"
}

namespace {

QString localized(QString cForm, const QLocale &locale)
{
    // QString::number writes the exponent with a lowercase e, as in 1e+15; only that letter is
    // raised.
    const qsizetype e = cForm.indexOf(QLatin1Char('e'));
    if (e >= 0)
        cForm[e] = QLatin1Char('E');
    // The C form has a single '.', the decimal point, since no grouping is written.
    cForm.replace(QLatin1Char('.'), locale.decimalPoint());
    return cForm;
}

} // namespace

QString generalForm(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        value = 0;
    return localized(QString::number(value + 0.0, 'g', 15), locale);
}

QString singleForm(float value, const QLocale &locale)
{
    if (!std::isfinite(value))
        value = 0;
    return localized(QString::number(double(value) + 0.0, 'g', 7), locale);
}

} // namespace NumberField

double NormalizeNumberField(QString &text, const QLocale &locale)
{
    const double value = NumberField::leadingNumber(text);
    text = NumberField::generalForm(value, locale);
    return value;
}
