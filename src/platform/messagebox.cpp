/*
 * Sends each box to the process-wide handler when a test has set one; otherwise it builds a modal
 * QMessageBox that shows plain text.
 */
#include "platform/messagebox.h"

#include "platform/text.h"

#include <QMessageBox>

namespace {
// A function-local static, so the handler exists on first use and lasts for the whole process.
MessageBox::Handler &handler()
{
    static MessageBox::Handler h;
    return h;
}
} // namespace

void MessageBox::setHandler(Handler h)
{
    handler() = std::move(h);
}

MessageBox::Answer MessageBox::show(QWidget *parent, Icon icon, const QString &title, const QString &text,
                                    Buttons buttons)
{
    // An empty function counts as no handler, so setHandler with an empty function brings real
    // boxes back.
    if (handler())
        return handler()(Shown{title, text, icon, buttons});

    QMessageBox box(parent);
    switch (icon) {
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setWindowTitle(title);
    // Plain text, so no markup in the message is interpreted.
    box.setTextFormat(Qt::PlainText);
    box.setText(Text::forDisplay(text));
    if (buttons == YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result of exec other than Yes counts as AnswerNo.
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}
