#pragma once

#include <QString>

// The program version is a single-precision number stored as text with a decimal comma ("1,3"); the data version
// is a whole number 0 to 255. Both were written under different locales over the years, so reading accepts a
// comma or a period, and anything that is not a number reads as 0, which any real version is newer than.
namespace Versions {

float readVersion(const QString &text);
quint8 readDataVersion(const QString &text);

// The stored form: shortest text that reads back as the same single-precision value, decimal comma.
QString versionText(float version);
// The form the user sees, with the user's decimal separator.
QString versionForDisplay(float version);
QString dataVersionText(quint8 version);

} // namespace Versions
