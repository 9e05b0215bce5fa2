#include "update/manifest.h"

#include "update/versions.h"

#include <QLocale>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The manifest is UTF-8; older ones were saved in the Windows Cyrillic code page.
std::optional<QString> decode(const QByteArray &data)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError()) {
        QStringDecoder cp1251("windows-1251");
        if (!cp1251.isValid())
            return std::nullopt;
        text = cp1251.decode(data);
        if (cp1251.hasError())
            return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Control characters other than the line breaks and tabs mean this is not a text file.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && !isLineBreak(c) && c != QLatin1Char('\t'))
            return std::nullopt;
    }
    return text;
}

// The number's value rounded half to even as a whole number in [lo, hi], or nothing when it lies outside.
template <typename T> std::optional<T> wholeNumber(double value, double lo, double hi)
{
    const double r = std::nearbyint(value);
    if (!(r >= lo && r <= hi))
        return std::nullopt;
    return T(r);
}

} // namespace

void ManifestReader::skipBlanks()
{
    while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
        ++m_pos;
}

bool ManifestReader::atDelimiter() const
{
    return atEnd() || m_text.at(m_pos) == QLatin1Char(',') || isLineBreak(m_text.at(m_pos));
}

void ManifestReader::skipDelimiter()
{
    m_afterComma = false;
    if (atEnd())
        return;
    const QChar c = m_text.at(m_pos);
    if (c == QLatin1Char(',')) {
        ++m_pos;
        m_afterComma = true;
    } else if (c == QLatin1Char('\r')) {
        ++m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (c == QLatin1Char('\n')) {
        ++m_pos;
    }
}

std::optional<QString> ManifestReader::readText()
{
    // The end of the file is a field only right after a comma ("a," holds two fields).
    if (atEnd() && !m_afterComma)
        return std::nullopt;
    skipBlanks();
    QString value;
    if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"')) {
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        if (close < 0)
            return std::nullopt; // a quote that never closes: the file was cut off
        value = m_text.mid(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        // Whatever stands between the closing quote and the delimiter is not part of the field.
        while (!atDelimiter())
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (!atDelimiter())
            ++m_pos;
        value = m_text.mid(start, m_pos - start);
    }
    skipDelimiter();
    return value;
}

std::optional<QString> ManifestReader::readToken()
{
    if (atEnd() && !m_afterComma)
        return std::nullopt;
    skipBlanks();
    if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"')) {
        // A number in quotes is still a number.
        const std::optional<QString> quoted = readText();
        if (!quoted)
            return std::nullopt;
        return quoted->trimmed();
    } else {
        const qsizetype start = m_pos;
        while (!atDelimiter() && !isBlank(m_text.at(m_pos)))
            ++m_pos;
        const QString token = m_text.mid(start, m_pos - start);
        // A blank ends the number; the delimiter after it, if any, belongs to this field.
        skipBlanks();
        if (atDelimiter())
            skipDelimiter();
        else
            m_afterComma = false;
        return token;
    }
}

std::optional<double> ManifestReader::readNumber()
{
    const std::optional<QString> read = readToken();
    if (!read)
        return std::nullopt;
    const QString &token = *read;
    if (token.isEmpty())
        return 0.0;
    for (const QChar c : token) {
        const bool allowed = (c.unicode() < 128 && c.isDigit()) || c == QLatin1Char('.') ||
                             c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('e') ||
                             c == QLatin1Char('E');
        if (!allowed)
            return std::nullopt;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(token, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<Manifest> Manifest::parse(const QByteArray &data)
{
    if (data.size() > kMaxBytes)
        return std::nullopt;
    const std::optional<QString> text = decode(data);
    if (!text)
        return std::nullopt;

    ManifestReader r(*text);
    Manifest m;
    std::optional<QString> t;
    std::optional<double> n;

    if (!(t = r.readText())) // 1 heading
        return std::nullopt;
    // The versions follow the one rule every version is written and read by; an empty field is 0.
    if (!(t = r.readToken())) // 2 program version
        return std::nullopt;
    m.versionText = *t;
    const std::optional<float> version = t->isEmpty() ? 0.0f : Versions::parseVersion(*t);
    if (!version || t->contains(QLatin1Char(',')))
        return std::nullopt;
    m.ServerVersion = *version;
    if (!(t = r.readToken())) // 3 data version
        return std::nullopt;
    m.dataText = *t;
    const std::optional<quint8> data3 = t->isEmpty() ? quint8(0) : Versions::parseDataVersion(*t);
    if (!data3)
        return std::nullopt;
    m.ServerDataVersion = *data3;
    if (!(t = r.readText())) // 4 heading
        return std::nullopt;
    if (!(n = r.readNumber())) // 5 size
        return std::nullopt;
    const auto size =
        wholeNumber<qint16>(*n, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    if (!size)
        return std::nullopt;
    m.size = *size;
    if (!(t = r.readText())) // 6 unit
        return std::nullopt;
    m.unit = *t;
    if (!(t = r.readText())) // 7 heading
        return std::nullopt;
    if (!(t = r.readText())) // 8 program changes
        return std::nullopt;
    m.programChanges = *t;
    if (!(t = r.readText())) // 9 data changes
        return std::nullopt;
    m.dataChanges = *t;
    if (!(t = r.readText())) // 10 heading
        return std::nullopt;
    for (quint8 *flag : {&m.pausedNotice, &m.finishedNotice}) { // 11, 12 notices
        if (!(n = r.readNumber()))
            return std::nullopt;
        const auto f = wholeNumber<quint8>(*n, 0, 255);
        if (!f)
            return std::nullopt;
        *flag = *f;
    }
    return m;
}
