#pragma once

#include "calc/crafting.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class WeaponStatWindow;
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
    WeaponStatWindow *weaponStatWindow() const;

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

    QLabel *m_heading;
    QLabel *m_explanation;
    QGroupBox *m_upgradeFrame;
    QGroupBox *m_upgradeProfessions;
    QList<QRadioButton *> m_upgradeOptions;
    QLabel *m_upgradeMasteryPrompt;
    QLineEdit *m_upgradeMasteryField;
    QLabel *m_upgradeItemPrompt;
    QComboBox *m_upgradeItemList;
    QLineEdit *m_upgradeLevelField;
    QPushButton *m_upgradeCalculate;
    QGroupBox *m_creationFrame;
    QGroupBox *m_creationProfessions;
    QList<QRadioButton *> m_creationOptions;
    QLabel *m_creationMasteryPrompt;
    QLineEdit *m_creationMasteryField;
    QLabel *m_creationItemPrompt;
    QComboBox *m_creationItemList;
    QComboBox *m_pharmacyItemList;
    QLineEdit *m_creationLevelField;
    QPushButton *m_creationCalculate;
    QLabel *m_chanceLine;
    QLabel *m_resourceLine;
    QLabel *m_effectLine;
    QPushButton *m_copyButton;

    QButtonGroup *m_upgradeGroup;
    QButtonGroup *m_creationGroup;
    QPushButton *m_default = nullptr;
    QList<QWidget *> m_upgradeInputs;
    QList<QWidget *> m_creationInputs;
    Crafting::Calculator m_calculator;
    QPointer<WeaponStatWindow> m_weaponStatWindow;
    QTimer *m_copiedShown;
};
