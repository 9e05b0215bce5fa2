#pragma once

#include "calc/crafting.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class Form_Oryzie;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The "Профессии" page: two crafting calculators side by side, upgrading an item on the left and creating one on
// the right, with the result lines across the page below them.
class ProfessionsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProfessionsPage(QWidget *parent = nullptr);
    ~ProfessionsPage() override;

    // Selects the first profession of each side (the start-up's first step).
    void selectFirstProfessions();
    // Empties the results after every change of page.
    void CalculatorReset();

    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The button Enter presses: the Calculate button of the side last worked in.
    QPushButton *defaultButton() const { return m_default; }
    // The weapon stat window while it is loaded (open, or hidden with the main window).
    Form_Oryzie *weaponStatWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QGroupBox *buildUpgradeFrame();
    QGroupBox *buildCreationFrame();
    void setDefaultButton(QPushButton *button);
    void pressDefaultButton();
    void selectOption(QButtonGroup *group, int index);
    void showCopyButtonOnFirstCalculation();
    void openWeaponStatWindow();

    QLabel *Label15;
    QLabel *Label63;
    QGroupBox *Frame2;
    QGroupBox *Frame1;
    QList<QRadioButton *> Option1;
    QLabel *Label11;
    QLineEdit *Text1;
    QLabel *Label10;
    QComboBox *Combo1;
    QLineEdit *Text2;
    QPushButton *Command1;
    QGroupBox *Frame3;
    QGroupBox *Frame4;
    QList<QRadioButton *> Option2;
    QLabel *Label64;
    QLineEdit *Text3;
    QLabel *Label9;
    QComboBox *Combo2;
    QComboBox *Combo3;
    QLineEdit *Text4;
    QPushButton *Command2;
    QLabel *Label65;
    QLabel *Label66;
    QLabel *Label104;
    QPushButton *Command3;

    QButtonGroup *m_upgradeGroup;
    QButtonGroup *m_creationGroup;
    QPushButton *m_default = nullptr;
    QList<QWidget *> m_upgradeInputs;
    QList<QWidget *> m_creationInputs;
    Crafting::Calculator m_calculator;
    QPointer<Form_Oryzie> m_oryzie;
    QTimer *m_copiedShown;
};
