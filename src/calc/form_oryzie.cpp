/*
 * Asks the player for the sum of a weapon's stats in a window of its own and, once the sum is
 * accepted, writes the weaponsmith's effect line into the label it was handed. The constructor
 * builds the prompt, field and button, then loads the prompt and any prefilled sum for the item
 * level. The button's handler passes the typed text to WeaponStats::confirm and closes the window
 * only when an effect line comes back, so a rejected sum leaves it open for another try.
 */
#include "calc/form_oryzie.h"

#include "calc/numberedit.h"
#include "calc/weaponstats.h"
#include "platform/closekeys.h"
#include "platform/companions.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form_Oryzie::Form_Oryzie(const QString &levelText, QLabel *effectLine)
    // A small fixed-size question: a dialog's frame, with a close button and nothing to minimise or maximise.
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_effectLine(effectLine)
{
    setObjectName(QStringLiteral("Form_Oryzie"));
    // Each close deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Сумма статов"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brelk.png")));

    Label1 = new QLabel(QStringLiteral("Пожалуйста, введите сумму статов у оружия."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    NumberEdit::limitTyping(Text1, WeaponStats::kSumLength);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedWidth(60);
    // A screen reader names the field by the prompt above it.
    Label1->setBuddy(Text1);

    // "ОК" in Cyrillic letters. Not a default button: Enter in the field confirms nothing.
    Command1 = new QPushButton(QStringLiteral("ОК"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFixedWidth(80);
    connect(Command1, &QPushButton::clicked, this, &Form_Oryzie::Command1_Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(Label1);
    layout->addWidget(Text1, 0, Qt::AlignHCenter);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    setFixedSize(340, 130);

    closeOnEscapeAndCtrlW(this);
    TrayCompanions::add(this);
    // Runs once the label and the field exist, since it writes into both.
    Form_Load(levelText);
    Text1->setFocus();
}

void Form_Oryzie::Form_Load(const QString &levelText)
{
    Label1->setText(WeaponStats::prompt(levelText));
    if (const std::optional<QString> sum = WeaponStats::WeaponStatPrefill(levelText))
        Text1->setText(*sum);
}

void Form_Oryzie::Command1_Click()
{
    const WeaponStats::Confirmation result = WeaponStats::confirm(Text1->text());
    // The field shows the normalized sum even when the sum is rejected.
    NumberEdit::writeBack(Text1, result.sumText);
    if (!result.effectLine)
        return;
    // With no label given the line goes nowhere, but the window still closes.
    if (m_effectLine)
        m_effectLine->setText(*result.effectLine);
    close();
}
