#include "calc/professionspage.h"

#include "calc/numberedit.h"
#include "calc/weaponstatwindow.h"
#include "platform/messagebox.h"
#include "platform/placement.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kLevelTip = QStringLiteral(" Уровень вещи ");
const QString kProfessionPrompt = QStringLiteral("Выберите вашу профессию ");
const QString kMasteryPrompt = QStringLiteral("Введите ваше профессиональное мастерство");
const QString kCalculate = QStringLiteral("Расчитать");
const QString kCopy = QStringLiteral("Копировать");
const QString kCopied = QStringLiteral("Скопировано");
// The tab strip lies over the top of the page.
constexpr int kTabStripHeight = 25;

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QLineEdit *makeField(const QString &name, const QString &text, int maxLength, int width, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    NumberEdit::limitTyping(field, maxLength);
    field->setText(text);
    field->setFixedWidth(width);
    return field;
}

QComboBox *makeList(const QString &name, const QStringList &entries, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(entries.size());
    return list;
}

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(90);
    return button;
}

// The profession frame of one side: three option buttons sharing one name, told apart by their index. Both
// sides' frames carry the same caption, so a screen reader hears which side each one serves.
QGroupBox *makeProfessionFrame(const QString &frameName, const QString &side, const QString &optionName,
                               const QStringList &captions, QButtonGroup *group,
                               QList<QRadioButton *> &options, QWidget *parent)
{
    auto *frame = new QGroupBox(kProfessionPrompt, parent);
    frame->setObjectName(frameName);
    frame->setAccessibleName(kProfessionPrompt.trimmed() + QStringLiteral(": ") + side);
    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(4);
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(optionName);
        option->setProperty("Index", i);
        group->addButton(option, i);
        options.append(option);
        layout->addWidget(option);
    }
    return frame;
}

// The level field with a caption beside it, so the field says what it is for without its tooltip.
QHBoxLayout *levelRow(const QString &captionName, QLineEdit *field, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(kLevelTip.trimmed(), parent);
    caption->setObjectName(captionName);
    caption->setBuddy(field);
    row->addWidget(caption);
    row->addWidget(field);
    row->addStretch();
    return row;
}

} // namespace

ProfessionsPage::ProfessionsPage(QWidget *parent) : QWidget(parent)
{
    m_heading = makeLabel(QStringLiteral("Label15"),
                          QStringLiteral("Професии позволяют создавать или улучать различные вещи"), this);
    QFont heading = m_heading->font();
    heading.setBold(true);
    heading.setPointSizeF(10);
    m_heading->setFont(heading);
    m_explanation =
        makeLabel(QStringLiteral("Label63"),
                  QStringLiteral("Здесь можно расчитать вероятность создания/улучшения, количество "
                                 "необходимых для этого ресурсов"),
                  this);

    m_upgradeGroup = new QButtonGroup(this);
    m_creationGroup = new QButtonGroup(this);
    m_upgradeFrame = buildUpgradeFrame();
    m_creationFrame = buildCreationFrame();

    m_chanceLine = makeLabel(QStringLiteral("Label65"), QString(), this);
    m_resourceLine = makeLabel(QStringLiteral("Label66"), QString(), this);
    m_effectLine = makeLabel(QStringLiteral("Label104"), QString(), this);
    for (QLabel *line : {m_chanceLine, m_resourceLine, m_effectLine}) {
        QFont bold = line->font();
        bold.setBold(true);
        line->setFont(bold);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont larger = m_chanceLine->font();
    larger.setPointSizeF(11);
    m_chanceLine->setFont(larger);
    m_chanceLine->setMinimumHeight(QFontMetrics(larger).height());
    for (QLabel *line : {m_resourceLine, m_effectLine})
        line->setMinimumHeight(QFontMetrics(line->font()).height());

    m_copyButton = makeButton(QStringLiteral("Command3"), kCopy, this);
    // Wide enough for the word it shows for a moment after copying.
    m_copyButton->setMinimumWidth(
        qMax(m_copyButton->minimumWidth(), m_copyButton->fontMetrics().horizontalAdvance(kCopied) + 24));
    m_copiedShown = new QTimer(this);
    m_copiedShown->setSingleShot(true);
    m_copiedShown->setInterval(1500);
    connect(m_copiedShown, &QTimer::timeout, this, [this] { m_copyButton->setText(kCopy); });
    m_copyButton->setToolTip(
        QStringLiteral(" Копировать в буфер обмена обмена информацию о необходимых ресурсах "));
    // Hidden until the first calculation; its place stays reserved so the page does not move when it appears.
    QSizePolicy keep = m_copyButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_copyButton->setSizePolicy(keep);
    m_copyButton->hide();

    auto *frames = new QHBoxLayout;
    frames->setSpacing(10);
    frames->addWidget(m_upgradeFrame, 1);
    frames->addWidget(m_creationFrame, 1);

    auto *results = new QVBoxLayout;
    results->setSpacing(8);
    results->addWidget(m_chanceLine);
    results->addWidget(m_resourceLine);
    results->addWidget(m_effectLine);
    results->addWidget(m_copyButton, 0, Qt::AlignLeft);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(14, kTabStripHeight + 14, 14, 14);
    page->setSpacing(8);
    page->addWidget(m_heading);
    page->addWidget(m_explanation);
    page->addSpacing(6);
    page->addLayout(frames);
    page->addSpacing(10);
    page->addLayout(results);
    page->addStretch(1);

    connect(m_upgradeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Option1_Click(id);
    });
    connect(m_creationGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Option2_Click(id);
    });
    connect(m_upgradeCalculate, &QPushButton::clicked, this, &ProfessionsPage::Command1_Click);
    connect(m_creationCalculate, &QPushButton::clicked, this, &ProfessionsPage::Command2_Click);
    connect(m_copyButton, &QPushButton::clicked, this, &ProfessionsPage::Command3_Click);

    // Focus on an input of a side makes that side's Calculate button the one Enter presses.
    m_upgradeInputs = {m_upgradeOptions.at(0), m_upgradeOptions.at(1), m_upgradeOptions.at(2),
                       m_upgradeMasteryField,  m_upgradeLevelField,    m_upgradeItemList};
    m_creationInputs = {m_creationOptions.at(0), m_creationOptions.at(1), m_creationOptions.at(2),
                        m_creationMasteryField,  m_creationLevelField,    m_creationItemList,
                        m_pharmacyItemList};
    for (QWidget *input : m_upgradeInputs + m_creationInputs)
        input->installEventFilter(this);
    setDefaultButton(m_creationCalculate);
}

ProfessionsPage::~ProfessionsPage()
{
    delete m_weaponStatWindow;
}

WeaponStatWindow *ProfessionsPage::weaponStatWindow() const
{
    return m_weaponStatWindow;
}

QGroupBox *ProfessionsPage::buildUpgradeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Улучшение вещей"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    m_upgradeProfessions = makeProfessionFrame(
        QStringLiteral("Frame1"), QStringLiteral("улучшение вещей"), QStringLiteral("Option1"),
        {QStringLiteral("Оружейник"), QStringLiteral("Портной"), QStringLiteral("Инженер")}, m_upgradeGroup,
        m_upgradeOptions, frame);
    m_upgradeMasteryPrompt = makeLabel(QStringLiteral("Label11"), kMasteryPrompt, frame);
    m_upgradeMasteryField =
        makeField(QStringLiteral("Text1"), QStringLiteral("50"), Crafting::kMasteryLength, 90, frame);
    m_upgradeItemPrompt = makeLabel(QStringLiteral("Label10"), QStringLiteral("Улучшаемая вещь"), frame);
    m_upgradeItemList = makeList(QStringLiteral("Combo1"), Crafting::clothingItems(), frame);
    m_upgradeLevelField =
        makeField(QStringLiteral("Text2"), QStringLiteral("1"), Crafting::kLevelLength, 40, frame);
    m_upgradeLevelField->setToolTip(kLevelTip);
    m_upgradeCalculate = makeButton(QStringLiteral("Command1"), kCalculate, frame);
    // A screen reader names each field after its prompt.
    m_upgradeMasteryPrompt->setBuddy(m_upgradeMasteryField);
    m_upgradeItemPrompt->setBuddy(m_upgradeItemList);

    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->addWidget(m_upgradeProfessions);
    layout->addSpacing(4);
    layout->addWidget(m_upgradeMasteryPrompt);
    layout->addWidget(m_upgradeMasteryField);
    layout->addSpacing(4);
    layout->addWidget(m_upgradeItemPrompt);
    layout->addWidget(m_upgradeItemList);
    layout->addSpacing(4);
    layout->addLayout(levelRow(QStringLiteral("Label_Uroven1"), m_upgradeLevelField, frame));
    layout->addSpacing(6);
    layout->addWidget(m_upgradeCalculate, 0, Qt::AlignRight);
    return frame;
}

QGroupBox *ProfessionsPage::buildCreationFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Создание вещей"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    m_creationProfessions = makeProfessionFrame(
        QStringLiteral("Frame4"), QStringLiteral("создание вещей"), QStringLiteral("Option2"),
        {QStringLiteral("Кузнец"), QStringLiteral("Портной (мастер)"), QStringLiteral("Фармацевт")},
        m_creationGroup, m_creationOptions, frame);
    m_creationMasteryPrompt = makeLabel(QStringLiteral("Label64"), kMasteryPrompt, frame);
    m_creationMasteryField =
        makeField(QStringLiteral("Text3"), QStringLiteral("50"), Crafting::kMasteryLength, 90, frame);
    // The first letter of this caption is a Latin "C", as the game spells it.
    m_creationItemPrompt = makeLabel(QStringLiteral("Label9"), QStringLiteral("Cоздаваемая вещь"), frame);
    m_creationItemList = makeList(QStringLiteral("Combo2"), Crafting::clothingItems(), frame);
    m_pharmacyItemList = makeList(QStringLiteral("Combo3"), Crafting::pharmacyItemNames(), frame);
    m_pharmacyItemList->hide();
    m_creationLevelField =
        makeField(QStringLiteral("Text4"), QStringLiteral("1"), Crafting::kLevelLength, 40, frame);
    m_creationLevelField->setToolTip(kLevelTip);
    m_creationCalculate = makeButton(QStringLiteral("Command2"), kCalculate, frame);
    m_creationMasteryPrompt->setBuddy(m_creationMasteryField);
    m_creationItemPrompt->setBuddy(m_creationItemList);
    m_pharmacyItemList->setAccessibleName(m_creationItemPrompt->text());

    // The two lists take turns in one place.
    auto *lists = new QGridLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(m_creationItemList, 0, 0);
    lists->addWidget(m_pharmacyItemList, 0, 0);

    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->addWidget(m_creationProfessions);
    layout->addSpacing(4);
    layout->addWidget(m_creationMasteryPrompt);
    layout->addWidget(m_creationMasteryField);
    layout->addSpacing(4);
    layout->addWidget(m_creationItemPrompt);
    layout->addLayout(lists);
    layout->addSpacing(4);
    layout->addLayout(levelRow(QStringLiteral("Label_Uroven2"), m_creationLevelField, frame));
    layout->addSpacing(6);
    layout->addWidget(m_creationCalculate, 0, Qt::AlignRight);
    return frame;
}

void ProfessionsPage::selectFirstProfessions()
{
    m_upgradeOptions.at(0)->setChecked(true);
    Option1_Click(0);
    m_creationOptions.at(0)->setChecked(true);
    Option2_Click(0);
}

void ProfessionsPage::selectOption(QButtonGroup *group, int index)
{
    // Checking a button that was not checked runs its click rule through the group's signal.
    group->button(index)->setChecked(true);
}

void ProfessionsPage::CalculatorReset()
{
    m_chanceLine->clear();
    m_resourceLine->clear();
    m_effectLine->clear();
    m_copyButton->hide();
    m_upgradeItemList->setCurrentIndex(-1);
    m_creationItemList->setCurrentIndex(-1);
    selectOption(m_upgradeGroup, 0);
    selectOption(m_creationGroup, 0);
}

void ProfessionsPage::Option1_Click(int index)
{
    if (index != 1) {
        m_upgradeItemList->setEnabled(false);
        return;
    }
    m_upgradeItemList->setEnabled(true);
    if (m_upgradeItemList->currentIndex() < 0)
        m_upgradeItemList->setCurrentIndex(0);
}

void ProfessionsPage::Option2_Click(int index)
{
    switch (index) {
    case 0:
        m_creationItemList->setEnabled(false);
        m_pharmacyItemList->setEnabled(false);
        break;
    case 1:
        m_creationItemList->show();
        m_creationItemList->setEnabled(true);
        m_pharmacyItemList->hide();
        if (m_creationItemList->currentIndex() < 0)
            m_creationItemList->setCurrentIndex(0);
        break;
    case 2:
        m_creationItemList->hide();
        m_pharmacyItemList->setEnabled(true);
        m_pharmacyItemList->show();
        if (m_pharmacyItemList->currentIndex() < 0)
            m_pharmacyItemList->setCurrentIndex(0);
        break;
    }
}

void ProfessionsPage::showCopyButtonOnFirstCalculation()
{
    // The first calculation since the page was entered finds the chance line empty.
    if (m_chanceLine->text().isEmpty())
        m_copyButton->show();
}

void ProfessionsPage::Command1_Click()
{
    showCopyButtonOnFirstCalculation();
    const auto profession = Crafting::UpgradeProfession(qMax(0, m_upgradeGroup->checkedId()));
    const Crafting::Outcome out =
        Crafting::calculateUpgrade(m_calculator, profession, m_upgradeItemList->currentIndex(),
                                   m_upgradeMasteryField->text(), m_upgradeLevelField->text());
    NumberEdit::writeBack(m_upgradeMasteryField, out.masteryText);
    NumberEdit::writeBack(m_upgradeLevelField, out.levelText);
    m_chanceLine->setText(out.chanceLine);
    if (out.resourceLine)
        m_resourceLine->setText(*out.resourceLine);
    if (out.askWeaponStats)
        openWeaponStatWindow();
    else if (out.effectLine)
        m_effectLine->setText(*out.effectLine);
}

void ProfessionsPage::Command2_Click()
{
    showCopyButtonOnFirstCalculation();
    const auto profession = Crafting::CreationProfession(qMax(0, m_creationGroup->checkedId()));
    const Crafting::Outcome out = Crafting::calculateCreation(
        m_calculator, profession, m_creationItemList->currentIndex(), m_pharmacyItemList->currentIndex(),
        m_creationMasteryField->text(), m_creationLevelField->text());
    NumberEdit::writeBack(m_creationMasteryField, out.masteryText);
    NumberEdit::writeBack(m_creationLevelField, out.levelText);
    m_effectLine->clear();
    m_chanceLine->setText(out.chanceLine);
    if (out.resourceLine)
        m_resourceLine->setText(*out.resourceLine);
    if (out.missingItem)
        MessageBox::show(window(), MessageBox::Critical, QStringLiteral("Ошибка"),
                         QStringLiteral("Вы не выбрали вещь!"), MessageBox::Ok);
    if (out.effectLine)
        m_effectLine->setText(*out.effectLine);
}

void ProfessionsPage::Command3_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_resourceLine->text());
    // The button says for a moment that it copied.
    m_copyButton->setText(kCopied);
    m_copiedShown->start();
}

void ProfessionsPage::openWeaponStatWindow()
{
    if (!m_weaponStatWindow) {
        m_weaponStatWindow = new WeaponStatWindow(m_upgradeLevelField->text(), m_effectLine);
        // Beside the main window, where the player is looking, and never over the fields and buttons it is about.
        const QWidget *main = window();
        const QSize frame = m_weaponStatWindow->size() + (main->frameGeometry().size() - main->size());
        QList<QRect> keepClear;
        for (const QWidget *w :
             {static_cast<QWidget *>(m_upgradeFrame), static_cast<QWidget *>(m_creationFrame),
              static_cast<QWidget *>(m_copyButton)})
            keepClear << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QScreen *screen = main->screen();
        const QRect area = screen ? screen->availableGeometry() : main->frameGeometry();
        m_weaponStatWindow->move(Placement::beside(frame, main->frameGeometry(), keepClear, area));
    }
    m_weaponStatWindow->show();
    m_weaponStatWindow->raise();
    m_weaponStatWindow->activateWindow();
}

void ProfessionsPage::setDefaultButton(QPushButton *button)
{
    if (m_default == button)
        return;
    if (m_default)
        m_default->setDefault(false);
    m_default = button;
    m_default->setDefault(true);
}

bool ProfessionsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in an input runs its side's calculation. It is taken here, at the input, rather than when it reaches
    // the page: under some platform themes (GTK's among them) the frames around the inputs keep the key from
    // ever getting to the page.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *input = static_cast<QWidget *>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (m_upgradeInputs.contains(input) || m_creationInputs.contains(input))) {
            pressDefaultButton();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        auto *widget = static_cast<QWidget *>(watched);
        if (m_upgradeInputs.contains(widget))
            setDefaultButton(m_upgradeCalculate);
        else if (m_creationInputs.contains(widget))
            setDefaultButton(m_creationCalculate);
    }
    return QWidget::eventFilter(watched, event);
}

void ProfessionsPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    pressDefaultButton();
    event->accept();
}

void ProfessionsPage::pressDefaultButton()
{
    // A focused button takes Enter itself, as buttons do on the desktop; elsewhere the default button does.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *target = focused && isAncestorOf(focused) ? focused : m_default;
    if (target && target->isVisible() && target->isEnabled())
        target->click();
}
