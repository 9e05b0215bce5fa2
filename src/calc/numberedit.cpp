#include "calc/numberedit.h"

#include <QLineEdit>

namespace NumberEdit {

namespace {
const char *const kTypingLimit = "typingLimit";

int typingLimitOf(const QLineEdit *field)
{
    const QVariant limit = field->property(kTypingLimit);
    return limit.isValid() ? limit.toInt() : field->maxLength();
}
} // namespace

void limitTyping(QLineEdit *field, int typingLimit)
{
    field->setProperty(kTypingLimit, typingLimit);
    field->setMaxLength(typingLimit);
    QObject::connect(field, &QLineEdit::textEdited, field, [field] {
        const int limit = typingLimitOf(field);
        // Lowering the limit below the text would cut it, so it waits until the text fits.
        if (field->maxLength() > limit && field->text().size() <= limit)
            field->setMaxLength(limit);
    });
}

void writeBack(QLineEdit *field, const QString &text)
{
    const int limit = typingLimitOf(field);
    field->setMaxLength(qMax(limit, int(text.size())));
    field->setText(text);
}

} // namespace NumberEdit
