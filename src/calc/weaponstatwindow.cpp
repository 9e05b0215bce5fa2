/*
 * A free-standing stat-sum dialog. The constructor builds the prompt, the sum field and the ОК
 * button, then Form_Load puts in the level-specific prompt and a usual sum for that level. Each ОК
 * click passes the sum through WeaponStats::confirm and writes the normalized text back into the
 * field. Only an accepted sum writes the effect into the page's label and closes the window, which
 * then deletes itself.
 */
#include "calc/weaponstatwindow.h"

#include "calc/numberedit.h"
#include "calc/weaponstats.h"
#include "platform/closekeys.h"
#include "platform/companions.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WeaponStatWindow::WeaponStatWindow(const QString &levelText, QLabel *effectLine)
    // A small fixed-size question: a dialog's frame, with a close button and nothing to minimise or maximise.
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_effectLine(effectLine)
{
    setObjectName(QStringLiteral("Form_Oryzie"));
    // The window has no parent, so this attribute is what frees it once it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Сумма статов"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brelk.png")));

    // A placeholder: Form_Load replaces it with the level-specific prompt at the end of the
    // constructor.
    m_prompt = new QLabel(QStringLiteral("Пожалуйста, введите сумму статов у оружия."), this);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setWordWrap(true);

    m_sumField = new QLineEdit(this);
    m_sumField->setObjectName(QStringLiteral("Text1"));
    // Typing is capped at three characters, but a number written back by confirm may be longer.
    NumberEdit::limitTyping(m_sumField, WeaponStats::kSumLength);
    m_sumField->setAlignment(Qt::AlignCenter);
    m_sumField->setFixedWidth(60);
    // A screen reader names the field by the prompt above it.
    m_prompt->setBuddy(m_sumField);

    // "ОК" in Cyrillic letters. Not a default button: Enter in the field confirms nothing.
    m_okButton = new QPushButton(QStringLiteral("ОК"), this);
    m_okButton->setObjectName(QStringLiteral("Command1"));
    m_okButton->setFixedWidth(80);
    connect(m_okButton, &QPushButton::clicked, this, &WeaponStatWindow::Command1_Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(m_prompt);
    layout->addWidget(m_sumField, 0, Qt::AlignHCenter);
    layout->addWidget(m_okButton, 0, Qt::AlignHCenter);
    setFixedSize(340, 130);

    closeOnEscapeAndCtrlW(this);
    TrayCompanions::add(this);
    Form_Load(levelText);
    m_sumField->setFocus();
}

void WeaponStatWindow::Form_Load(const QString &levelText)
{
    m_prompt->setText(WeaponStats::prompt(levelText));
    // No prefill from level 16 on or for a level text that is not an exact whole number, so the
    // field then starts empty.
    if (const std::optional<QString> sum = WeaponStats::WeaponStatPrefill(levelText))
        m_sumField->setText(*sum);
}

void WeaponStatWindow::Command1_Click()
{
    const WeaponStats::Confirmation result = WeaponStats::confirm(m_sumField->text());
    // The normalized text is written back even when the sum is rejected, so a "0" shows as "1"
    // while the window stays open for another try.
    NumberEdit::writeBack(m_sumField, result.sumText);
    if (!result.effectLine)
        return;
    // m_effectLine is a QPointer: if the page's label has been destroyed meanwhile, the effect is
    // dropped but the window still closes.
    if (m_effectLine)
        m_effectLine->setText(*result.effectLine);
    close();
}
