#pragma once

#include <QLocale>
#include <QString>

// Numbers typed into the calculators' text fields. A field is read by its leading number, the way the game's
// own forms read them, and the number is written back in its general text form.
namespace NumberField {

// The number at the start of a text. Blanks, tabs and line feeds anywhere in it are ignored; then an optional
// sign, digits with an optional fraction and an optional E or D exponent are taken, up to the first character
// that does not fit. The fraction follows a "." or a ",": the comma is the separator a Russian player types and
// the one the field itself writes back, so a number written back reads as itself. "&H" and "&O" start a hexadecimal or octal integer: signed 16-bit while the
// digits fit in 16 bits (so "&HFFFF" is -1), signed 32-bit otherwise.
// A text without a leading number reads 0, and so does a number no double holds (1e999) or an integer wider
// than 32 bits: such a number cannot be worked with and would only print as garbage.
double leadingNumber(const QString &text);

// The general text form: up to 15 significant digits, no trailing zeros, no grouping, the locale's decimal
// separator, and the E form ("1E+15", "1E-05") for very large and very small numbers.
QString generalForm(double value, const QLocale &locale = QLocale());

// The form of a single-precision result: up to 7 significant digits, otherwise as generalForm.
QString singleForm(float value, const QLocale &locale = QLocale());

} // namespace NumberField

// Reads a field by its leading number and writes the number back into it in its whole general text form, however
// long (a field's length limit is for typing only); returns the number read.
double NormalizeNumberField(QString &text, const QLocale &locale = QLocale());
