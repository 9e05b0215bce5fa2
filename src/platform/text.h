#pragma once

#include <QString>

namespace Text {

// Texts of the program break their lines with CR LF, as the game writes them. Qt's text layout breaks on the
// LF alone and would draw the CR as a stray glyph, so widgets show this form and keep the original as data.
inline QString forDisplay(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

inline const QString kCrLf = QStringLiteral("\r\n");

} // namespace Text
