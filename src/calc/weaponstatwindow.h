#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// "Сумма статов": asks the weaponsmith for the sum of the weapon's stats and writes the upgrade effect into the
// professions page's effect line. Not modal and owned by no window; it is deleted when closed.
class WeaponStatWindow : public QWidget
{
    Q_OBJECT
public:
    // levelText: the level field of the upgrade, read once when the window loads; effectLine: where the effect
    // goes on confirmation.
    WeaponStatWindow(const QString &levelText, QLabel *effectLine);

    void Command1_Click();

private:
    void Form_Load(const QString &levelText);

    QLabel *m_prompt;
    QLineEdit *m_sumField;
    QPushButton *m_okButton;

    QPointer<QLabel> m_effectLine;
};
