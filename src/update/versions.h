#pragma once

#include <QString>
#include <optional>

// The program version is a single-precision number stored as text with a decimal comma ("1,3"); the data version
// is a whole number 0 to 255. Both were written under different locales over the years, so reading accepts a
// comma or a period, and anything that is not a number reads as 0, which any real version is newer than.
namespace Versions {

float readVersion(const QString &text);

// The one form a version takes wherever it is written: one to three digits, then optionally a decimal separator
// (period or comma) and one to three digits ("1.4", "1,4", "12.125"). Every such text reads back exactly from its
// stored form; anything else ("1e7", "12345678", "-1", "inf") is no version the program can hold.
std::optional<float> parseVersion(const QString &text);
// A data version: one to three digits, 0 to 255.
std::optional<quint8> parseDataVersion(const QString &text);
quint8 readDataVersion(const QString &text);

// The stored form: shortest text that reads back as the same single-precision value, decimal comma.
QString versionText(float version);
// The form the user sees, with the user's decimal separator.
QString versionForDisplay(float version);
QString dataVersionText(quint8 version);

} // namespace Versions
