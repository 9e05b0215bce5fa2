/*
 * Builds the professions page: two side-by-side frames, one for upgrading items and one for
 * creating them, above three result lines and a copy button. Each frame holds its profession
 * options, mastery field, item list, level field and Calculate button. A Calculate click reads the
 * fields through Crafting::calculateUpgrade or calculateCreation with the page's one Calculator,
 * writes the normalized texts back and fills the result lines from the Outcome. The weaponsmith's
 * effect instead comes from a separate Form_Oryzie window that writes into the effect line. An
 * event filter on each input tracks which side has focus, so Enter runs that side's calculation.
 */
#include "calc/professionspage.h"

#include "calc/form_oryzie.h"
#include "calc/numberedit.h"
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

// Word wrap lets long prompts and result lines break within their frame instead of widening it.
QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The limit goes through NumberEdit rather than setMaxLength alone, so a longer number written
// back later is shown whole.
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
    // No entry is chosen at first; the option handlers pick the first entry when a list with none
    // is enabled.
    list->setCurrentIndex(-1);
    // Every entry is shown without a scroll bar.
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
        // The group id i is cast straight to the Crafting profession enums on Calculate, so the
        // captions must follow their order: 0, 1, 2.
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
    // The tooltip text has padding spaces that the caption does not need.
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
    Label15 = makeLabel(QStringLiteral("Label15"),
                        QStringLiteral("Професии позволяют создавать или улучать различные вещи"), this);
    QFont heading = Label15->font();
    heading.setBold(true);
    heading.setPointSizeF(10);
    Label15->setFont(heading);
    Label63 = makeLabel(QStringLiteral("Label63"),
                        QStringLiteral("Здесь можно расчитать вероятность создания/улучшения, количество "
                                       "необходимых для этого ресурсов"),
                        this);

    // The groups must exist before the frames, since makeProfessionFrame adds each option to them.
    m_upgradeGroup = new QButtonGroup(this);
    m_creationGroup = new QButtonGroup(this);
    // Building the frames also creates Command1 and Command2, which the connections below need.
    Frame2 = buildUpgradeFrame();
    Frame3 = buildCreationFrame();

    Label65 = makeLabel(QStringLiteral("Label65"), QString(), this);
    Label66 = makeLabel(QStringLiteral("Label66"), QString(), this);
    Label104 = makeLabel(QStringLiteral("Label104"), QString(), this);
    for (QLabel *line : {Label65, Label66, Label104}) {
        QFont bold = line->font();
        bold.setBold(true);
        line->setFont(bold);
        // Result lines can be selected, so the player can copy part of one.
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont larger = Label65->font();
    larger.setPointSizeF(11);
    Label65->setFont(larger);
    // A one-line minimum height keeps an empty result line from collapsing, so the lines below do
    // not jump when it fills.
    Label65->setMinimumHeight(QFontMetrics(larger).height());
    for (QLabel *line : {Label66, Label104})
        line->setMinimumHeight(QFontMetrics(line->font()).height());

    Command3 = makeButton(QStringLiteral("Command3"), kCopy, this);
    // Wide enough for the word it shows for a moment after copying.
    Command3->setMinimumWidth(
        qMax(Command3->minimumWidth(), Command3->fontMetrics().horizontalAdvance(kCopied) + 24));
    m_copiedShown = new QTimer(this);
    m_copiedShown->setSingleShot(true);
    // Single-shot, 1.5 s: the caption goes back to kCopy once after each start.
    m_copiedShown->setInterval(1500);
    connect(m_copiedShown, &QTimer::timeout, this, [this] { Command3->setText(kCopy); });
    Command3->setToolTip(
        QStringLiteral(" Копировать в буфер обмена обмена информацию о необходимых ресурсах "));
    // Hidden until the first calculation; its place stays reserved so the page does not move when it appears.
    QSizePolicy keep = Command3->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Command3->setSizePolicy(keep);
    Command3->hide();

    auto *frames = new QHBoxLayout;
    frames->setSpacing(10);
    frames->addWidget(Frame2, 1);
    frames->addWidget(Frame3, 1);

    auto *results = new QVBoxLayout;
    results->setSpacing(8);
    results->addWidget(Label65);
    results->addWidget(Label66);
    results->addWidget(Label104);
    results->addWidget(Command3, 0, Qt::AlignLeft);

    auto *page = new QVBoxLayout(this);
    // The top margin adds kTabStripHeight so the heading starts below the tab strip.
    page->setContentsMargins(14, kTabStripHeight + 14, 14, 14);
    page->setSpacing(8);
    page->addWidget(Label15);
    page->addWidget(Label63);
    page->addSpacing(6);
    page->addLayout(frames);
    page->addSpacing(10);
    page->addLayout(results);
    page->addStretch(1);

    // idToggled fires for the button turned off as well as the one turned on; only the latter runs
    // its handler.
    connect(m_upgradeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Option1_Click(id);
    });
    connect(m_creationGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Option2_Click(id);
    });
    connect(Command1, &QPushButton::clicked, this, &ProfessionsPage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ProfessionsPage::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ProfessionsPage::Command3_Click);

    // Focus on an input of a side makes that side's Calculate button the one Enter presses.
    m_upgradeInputs = {Option1.at(0), Option1.at(1), Option1.at(2), Text1, Text2, Combo1};
    m_creationInputs = {Option2.at(0), Option2.at(1), Option2.at(2), Text3, Text4, Combo2, Combo3};
    // Each input is filtered for Enter and for focus; see eventFilter.
    for (QWidget *input : m_upgradeInputs + m_creationInputs)
        input->installEventFilter(this);
    // Before any input has focus, Enter runs the creation side.
    setDefaultButton(Command2);
}

ProfessionsPage::~ProfessionsPage()
{
    // The stat window is created without a parent, so no parent deletes it; the page does.
    delete m_oryzie;
}

Form_Oryzie *ProfessionsPage::weaponStatWindow() const
{
    return m_oryzie;
}

QGroupBox *ProfessionsPage::buildUpgradeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Улучшение вещей"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    Frame1 = makeProfessionFrame(
        QStringLiteral("Frame1"), QStringLiteral("улучшение вещей"), QStringLiteral("Option1"),
        {QStringLiteral("Оружейник"), QStringLiteral("Портной"), QStringLiteral("Инженер")}, m_upgradeGroup,
        Option1, frame);
    Label11 = makeLabel(QStringLiteral("Label11"), kMasteryPrompt, frame);
    Text1 = makeField(QStringLiteral("Text1"), QStringLiteral("50"), Crafting::kMasteryLength, 90, frame);
    Label10 = makeLabel(QStringLiteral("Label10"), QStringLiteral("Улучшаемая вещь"), frame);
    Combo1 = makeList(QStringLiteral("Combo1"), Crafting::clothingItems(), frame);
    Text2 = makeField(QStringLiteral("Text2"), QStringLiteral("1"), Crafting::kLevelLength, 40, frame);
    Text2->setToolTip(kLevelTip);
    Command1 = makeButton(QStringLiteral("Command1"), kCalculate, frame);
    // A screen reader names each field after its prompt.
    Label11->setBuddy(Text1);
    Label10->setBuddy(Combo1);

    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->addWidget(Frame1);
    layout->addSpacing(4);
    layout->addWidget(Label11);
    layout->addWidget(Text1);
    layout->addSpacing(4);
    layout->addWidget(Label10);
    layout->addWidget(Combo1);
    layout->addSpacing(4);
    layout->addLayout(levelRow(QStringLiteral("Label_Uroven1"), Text2, frame));
    layout->addSpacing(6);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    return frame;
}

QGroupBox *ProfessionsPage::buildCreationFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Создание вещей"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    Frame4 = makeProfessionFrame(
        QStringLiteral("Frame4"), QStringLiteral("создание вещей"), QStringLiteral("Option2"),
        {QStringLiteral("Кузнец"), QStringLiteral("Портной (мастер)"), QStringLiteral("Фармацевт")},
        m_creationGroup, Option2, frame);
    Label64 = makeLabel(QStringLiteral("Label64"), kMasteryPrompt, frame);
    Text3 = makeField(QStringLiteral("Text3"), QStringLiteral("50"), Crafting::kMasteryLength, 90, frame);
    // The first letter of this caption is a Latin "C", as the game spells it.
    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("Cоздаваемая вещь"), frame);
    Combo2 = makeList(QStringLiteral("Combo2"), Crafting::clothingItems(), frame);
    Combo3 = makeList(QStringLiteral("Combo3"), Crafting::pharmacyItemNames(), frame);
    // Hidden until the pharmacist is chosen.
    Combo3->hide();
    Text4 = makeField(QStringLiteral("Text4"), QStringLiteral("1"), Crafting::kLevelLength, 40, frame);
    Text4->setToolTip(kLevelTip);
    Command2 = makeButton(QStringLiteral("Command2"), kCalculate, frame);
    Label64->setBuddy(Text3);
    Label9->setBuddy(Combo2);
    // The pharmacy list has no buddy label, so it takes the caption's text as its name for a
    // screen reader.
    Combo3->setAccessibleName(Label9->text());

    // The two lists take turns in one place.
    auto *lists = new QGridLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(Combo2, 0, 0);
    lists->addWidget(Combo3, 0, 0);

    auto *layout = new QVBoxLayout(frame);
    layout->setSpacing(6);
    layout->addWidget(Frame4);
    layout->addSpacing(4);
    layout->addWidget(Label64);
    layout->addWidget(Text3);
    layout->addSpacing(4);
    layout->addWidget(Label9);
    layout->addLayout(lists);
    layout->addSpacing(4);
    layout->addLayout(levelRow(QStringLiteral("Label_Uroven2"), Text4, frame));
    layout->addSpacing(6);
    layout->addWidget(Command2, 0, Qt::AlignRight);
    return frame;
}

// Calls the handlers directly as well: when option 0 is already checked, setChecked changes
// nothing, idToggled stays silent and the lists would keep their state.
void ProfessionsPage::selectFirstProfessions()
{
    Option1.at(0)->setChecked(true);
    Option1_Click(0);
    Option2.at(0)->setChecked(true);
    Option2_Click(0);
}

void ProfessionsPage::selectOption(QButtonGroup *group, int index)
{
    // Checking a button that was not checked runs its click rule through the group's signal.
    group->button(index)->setChecked(true);
}

void ProfessionsPage::CalculatorReset()
{
    // An empty chance line also makes the next calculation show the copy button again.
    Label65->clear();
    Label66->clear();
    Label104->clear();
    Command3->hide();
    // Lists are emptied before the options are reset, so the tailor options, when chosen later,
    // fill in the first entry.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    selectOption(m_upgradeGroup, 0);
    selectOption(m_creationGroup, 0);
}

void ProfessionsPage::Option1_Click(int index)
{
    // Only the tailor (index 1) uses the clothing list; the others disable it but keep its entry.
    if (index != 1) {
        Combo1->setEnabled(false);
        return;
    }
    Combo1->setEnabled(true);
    // Enabling with nothing chosen picks the first entry, so a tailor calculation starts with an
    // item.
    if (Combo1->currentIndex() < 0)
        Combo1->setCurrentIndex(0);
}

void ProfessionsPage::Option2_Click(int index)
{
    // The smith disables both lists without hiding either, so whichever list was last shown stays
    // in place, greyed; for example, pharmacist then smith leaves the pharmacy list visible but
    // disabled.
    switch (index) {
    case 0:
        Combo2->setEnabled(false);
        Combo3->setEnabled(false);
        break;
    case 1:
        // The master tailor shows the clothing list in the shared cell and hides the pharmacy one.
        Combo2->show();
        Combo2->setEnabled(true);
        Combo3->hide();
        if (Combo2->currentIndex() < 0)
            Combo2->setCurrentIndex(0);
        break;
    case 2:
        Combo2->hide();
        Combo3->setEnabled(true);
        Combo3->show();
        if (Combo3->currentIndex() < 0)
            Combo3->setCurrentIndex(0);
        break;
    }
}

void ProfessionsPage::showCopyButtonOnFirstCalculation()
{
    // The first calculation since the page was entered finds the chance line empty.
    if (Label65->text().isEmpty())
        Command3->show();
}

void ProfessionsPage::Command1_Click()
{
    showCopyButtonOnFirstCalculation();
    // checkedId is -1 when no option is checked; qMax turns that into 0, the first profession.
    const auto profession = Crafting::UpgradeProfession(qMax(0, m_upgradeGroup->checkedId()));
    // The index is passed even when the list is disabled; the profession decides whether it is
    // read.
    const Crafting::Outcome out = Crafting::calculateUpgrade(m_calculator, profession, Combo1->currentIndex(),
                                                             Text1->text(), Text2->text());
    // Written back through NumberEdit, so a normalized number longer than the typing limit shows
    // whole.
    NumberEdit::writeBack(Text1, out.masteryText);
    NumberEdit::writeBack(Text2, out.levelText);
    Label65->setText(out.chanceLine);
    if (out.resourceLine)
        Label66->setText(*out.resourceLine);
    // For the weaponsmith the effect line is left as it is; the stat window writes it when a sum
    // is accepted.
    if (out.askWeaponStats)
        openWeaponStatWindow();
    else if (out.effectLine)
        Label104->setText(*out.effectLine);
}

void ProfessionsPage::Command2_Click()
{
    showCopyButtonOnFirstCalculation();
    const auto profession = Crafting::CreationProfession(qMax(0, m_creationGroup->checkedId()));
    const Crafting::Outcome out =
        Crafting::calculateCreation(m_calculator, profession, Combo2->currentIndex(), Combo3->currentIndex(),
                                    Text3->text(), Text4->text());
    NumberEdit::writeBack(Text3, out.masteryText);
    NumberEdit::writeBack(Text4, out.levelText);
    // Cleared first because only the pharmacist gets an effect line; an upgrade's or an earlier
    // effect must not stay.
    Label104->clear();
    Label65->setText(out.chanceLine);
    if (out.resourceLine)
        Label66->setText(*out.resourceLine);
    if (out.missingItem)
        MessageBox::show(window(), MessageBox::Critical, QStringLiteral("Ошибка"),
                         QStringLiteral("Вы не выбрали вещь!"), MessageBox::Ok);
    if (out.effectLine)
        Label104->setText(*out.effectLine);
}

void ProfessionsPage::Command3_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Only the resource line is copied.
    clipboard->setText(Label66->text());
    // The button says for a moment that it copied.
    Command3->setText(kCopied);
    // start restarts a running timer, so repeated clicks keep the word for 1.5 s after the last
    // one.
    m_copiedShown->start();
}

void ProfessionsPage::openWeaponStatWindow()
{
    // Created once while m_oryzie holds it; later calls only bring it forward, and the level text
    // it was given is read only now.
    if (!m_oryzie) {
        m_oryzie = new Form_Oryzie(Text2->text(), Label104);
        // Beside the main window, where the player is looking, and never over the fields and buttons it is about.
        const QWidget *main = window();
        // The outer size adds the main window's frame border to the dialog's client size: 340 by
        // 130 plus a border of 16 by 39 gives 356 by 169.
        const QSize frame = m_oryzie->size() + (main->frameGeometry().size() - main->size());
        QList<QRect> keepClear;
        // Each rectangle is in global coordinates, the same space as the frame geometry it is
        // placed against.
        for (const QWidget *w : {static_cast<QWidget *>(Frame2), static_cast<QWidget *>(Frame3),
                                 static_cast<QWidget *>(Command3)})
            keepClear << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QScreen *screen = main->screen();
        // Without a screen the window is placed within the main window's own frame.
        const QRect area = screen ? screen->availableGeometry() : main->frameGeometry();
        m_oryzie->move(Placement::beside(frame, main->frameGeometry(), keepClear, area));
    }
    m_oryzie->show();
    m_oryzie->raise();
    m_oryzie->activateWindow();
}

void ProfessionsPage::setDefaultButton(QPushButton *button)
{
    if (m_default == button)
        return;
    // Only one button is default at a time; the old one loses the flag first.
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
        // Enter counts only in a listed input of either side; it presses whichever button is
        // default, which focus has already set to that side.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (m_upgradeInputs.contains(input) || m_creationInputs.contains(input))) {
            pressDefaultButton();
            // Returning true stops the key here, so the input does not also handle it.
            return true;
        }
    }
    // Focus is only watched: it still reaches the input.
    if (event->type() == QEvent::FocusIn) {
        auto *widget = static_cast<QWidget *>(watched);
        if (m_upgradeInputs.contains(widget))
            setDefaultButton(Command1);
        else if (m_creationInputs.contains(widget))
            setDefaultButton(Command2);
    }
    return QWidget::eventFilter(watched, event);
}

// Enter that reaches the page itself, from a widget without the filter, is handled the same way;
// other keys go to the base class.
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
    // isAncestorOf limits this to a button within the page.
    QPushButton *target = focused && isAncestorOf(focused) ? focused : m_default;
    // A hidden button, such as the copy button before the first calculation, or a disabled one is
    // not clicked.
    if (target && target->isVisible() && target->isEnabled())
        target->click();
}
