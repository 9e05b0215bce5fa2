#pragma once

class QLineEdit;
class QString;

// The calculators' number fields: a player types at most a few characters, but the number the field writes back
// is shown whole, however long its text form is.
namespace NumberEdit {

// Limits what the player can type into the field.
void limitTyping(QLineEdit *field, int typingLimit);

// Puts the text into the field without cutting it: the limit stretches to hold it and returns to the typing
// limit once the player's edits bring the text back within it.
void writeBack(QLineEdit *field, const QString &text);

} // namespace NumberEdit
