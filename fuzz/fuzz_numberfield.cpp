// Any bytes, read as a field's UTF-8 text, under both decimal separators and the three field lengths.
#include "calc/numberfield.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString original = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QLocale locales[] = {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()};
    for (const QLocale &locale : locales) {
        for (int maxLength : {3, 8, NumberField::kUnlimited}) {
            QString text = original;
            const double value = NormalizeNumberField(text, maxLength, locale);
            if (!std::isfinite(value) || text.isEmpty() || text.size() > maxLength)
                std::abort();
        }
    }
    return 0;
}
