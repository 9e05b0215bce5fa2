// Any bytes, read as a field's UTF-8 text, under both decimal separators: the field always holds a finite number
// that reads back as itself.
#include "calc/numberfield.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString original = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QLocale locales[] = {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()};
    for (const QLocale &locale : locales) {
        QString text = original;
        const double value = NormalizeNumberField(text, locale);
        if (!std::isfinite(value) || text.isEmpty())
            std::abort();
        const QString shown = text;
        const double again = NormalizeNumberField(text, locale);
        if (text != shown || again != NumberField::leadingNumber(shown))
            std::abort();
    }
    return 0;
}
