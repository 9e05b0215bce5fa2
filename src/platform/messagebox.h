#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message box of the program goes through here, so that a test can answer it instead of a person.
class MessageBox
{
public:
    enum Icon
    {
        Information,
        Exclamation,
        Critical,
        Question
    };
    enum Buttons
    {
        Ok,
        YesNo
    };
    enum Answer
    {
        AnswerOk,
        AnswerYes,
        AnswerNo
    };

    struct Shown
    {
        QString title;
        QString text;
        Icon icon = Information;
        Buttons buttons = Ok;
    };

    // Shows a modal box and returns the button chosen. CR LF in the text is an ordinary line break.
    static Answer show(QWidget *parent, Icon icon, const QString &title, const QString &text,
                       Buttons buttons);

    // Test seam: while a handler is set, show() hands it the box instead of showing one.
    using Handler = std::function<Answer(const Shown &)>;
    static void setHandler(Handler handler);
};
