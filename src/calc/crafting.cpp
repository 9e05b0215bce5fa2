/*
 * Computes the lines of a crafting calculator: the chance to upgrade or create an item, the
 * resources and amount needed, and the effect, for several professions. Free functions hold the
 * formulas and the fixed lists of resources, clothing and pharmacy items. Calculator keeps working
 * values that its chance methods set and its resource and effect methods read, so a chance method
 * has to run first. calculateUpgrade and calculateCreation validate the typed mastery and level,
 * call the methods in that order, and reset the working values afterwards.
 */
#include "calc/crafting.h"

#include "calc/numberfield.h"

#include <cmath>
#include <limits>

namespace Crafting {

namespace {

// The order matters: clothingResources picks entries by position, and baseResources lists them in
// this order.
const QStringList &baseList()
{
    static const QStringList list{
        QStringLiteral("Железо"),  QStringLiteral("Медь"),   QStringLiteral("Углерод"),
        QStringLiteral("Кремний"), QStringLiteral("Свинец"), QStringLiteral("Кожа"),
    };
    return list;
}

double roundHalfEven(double value)
{
    // Under the default rounding mode nearbyint sends halves to the even neighbour: 0.5 → 0, 1.5 →
    // 2, 2.5 → 2.
    return std::nearbyint(value);
}

double roundToTenths(double value)
{
    // E.g. 20.8333 → 208.333 → 208 → 20.8.
    return std::nearbyint(value * 10) / 10;
}

} // namespace

QString baseResources()
{
    return baseList().join(QStringLiteral(", "));
}

QStringList clothingItems()
{
    // Six items, whose indexes are the ones clothingResources takes.
    return {
        QStringLiteral("Головной убор"), QStringLiteral("Рубаха"), QStringLiteral("Куртка"),
        QStringLiteral("Штаны"),         QStringLiteral("Обувь"),  QStringLiteral("Перчатки"),
    };
}

QString clothingResources(int index)
{
    const QStringList &base = baseList();
    // The index is checked against the six base resources, the same count as the clothing items.
    if (index < 0 || index >= base.size())
        return QString();
    // Entry i needs the base resources i, i+1 and i+2, counted round the list and named in its order.
    QStringList needed;
    for (int b = 0; b < base.size(); ++b) {
        // Offset is the distance from index forward, wrapping around; e.g. index 4 takes the base
        // entries at 4, 5 and 0, named in list order as entries 0, 4 and 5.
        const int offset = (b - index + int(base.size())) % int(base.size());
        if (offset < 3)
            needed.append(base.at(b));
    }
    return needed.join(QStringLiteral(", "));
}

const QList<PharmacyItem> &pharmacyItems()
{
    // Only the first call uses these to build the static list; later calls build them for nothing.
    const QString up = QStringLiteral(" увеличится");
    const QString down = QStringLiteral(" уменьшится");
    static const QList<PharmacyItem> items{
        {QStringLiteral("Зелёнка"), QStringLiteral("Йод, Хрящ"), QStringLiteral("здоровье"), up,
         PharmacyItem::TwentyPerLevel},
        {QStringLiteral("Антирад"), QStringLiteral("Желчь, Сухожилия"), QStringLiteral("радиация"), down,
         PharmacyItem::FivePerLevel},
        {QStringLiteral("Стимулятор силы"), QStringLiteral("Кость, Йод"), QStringLiteral("сила"), up,
         PharmacyItem::Stimulant},
        {QStringLiteral("Стимулятор ловкости"), QStringLiteral("Желчь, Сухожилия"),
         QStringLiteral("ловкость"), up, PharmacyItem::Stimulant},
        {QStringLiteral("Стимулятор удачи"), QStringLiteral("Радий, Кость"), QStringLiteral("удача"), up,
         PharmacyItem::Stimulant},
        {QStringLiteral("Стимулятор Иванушка"), QStringLiteral("Хрящ, Желчь"),
         QStringLiteral("владение рукопашным боем"), up, PharmacyItem::SkillStimulant},
        {QStringLiteral("Стимулятор Пёрышко"), QStringLiteral("Мозг, Радий"),
         QStringLiteral("владение ножами"), up, PharmacyItem::SkillStimulant},
        {QStringLiteral("Стимулятор Раскольник"), QStringLiteral("Йод, Хрящ"),
         QStringLiteral("владение топором"), up, PharmacyItem::SkillStimulant},
        {QStringLiteral("Стимулятор Дубинушка"), QStringLiteral("Сухожилия, Мозг"),
         QStringLiteral("владение дубинами"), up, PharmacyItem::SkillStimulant},
        {QStringLiteral("Стимулятор Камнекожа"), QStringLiteral("Кость, Йод"), QStringLiteral("защита"), up,
         PharmacyItem::Stimulant},
    };
    return items;
}

QStringList pharmacyItemNames()
{
    QStringList names;
    for (const PharmacyItem &item : pharmacyItems())
        names.append(item.name);
    return names;
}

qint32 itemRating(double level)
{
    // Level 1 gives 0.5, which rounds to 0; level 2 gives 1.5, which rounds to 2; level 5 gives
    // 7.5, which rounds to 8.
    return qint32(roundHalfEven(roundToTenths(level * (level + 1) * 0.25)));
}

float chance(double mastery, double level, qint32 rating)
{
    // E.g. mastery 50, level 2, rating 2: 50 / (2 × 1.2) = 20.83, shown as 20.8; anything from 100
    // up is returned as exactly 100.
    const float p = float(mastery / (level * (rating * 0.1 + 1)));
    if (p >= 100)
        return 100;
    return float(roundToTenths(double(p)));
}

qint32 resourceAmount(qint32 rating, int divisor)
{
    // E.g. rating 8 with divisor 3: floor(2.67) + 1 = 3 units.
    return qint32(std::floor(double(rating) / divisor)) + 1;
}

qint32 upgradeEffect(qint32 rating)
{
    // E.g. rating 8 gives 1, rating 25 gives 3.
    return qint32(std::floor(double(rating) / 10)) + 1;
}

qint32 pharmacyEffect(int index, double level)
{
    if (index < 0 || index >= pharmacyItems().size())
        return 0;
    // E.g. level 3: floor(12 / 8) + 1 = 2, so a stimulant gives 2 and a skill stimulant 20.
    const double stimulant = std::floor(level * (level + 1) / 8) + 1;
    switch (pharmacyItems().at(index).formula) {
    case PharmacyItem::TwentyPerLevel:
        // Level 3 gives 60 and 15 in the next case; level 2.5 gives 50 here and 12.5 there, which
        // rounds half-even to 12.
        return qint32(roundHalfEven(level * 20));
    case PharmacyItem::FivePerLevel:
        return qint32(roundHalfEven(level * 5));
    case PharmacyItem::Stimulant:
        return qint32(stimulant);
    case PharmacyItem::SkillStimulant:
        return qint32(stimulant * 10);
    }
    return 0;
}

int divisor(UpgradeProfession profession)
{
    // Engineers need one unit per 6 rating points, everyone else one per 3.
    return profession == UpgradeProfession::Engineer ? 6 : 3;
}

int divisor(CreationProfession profession)
{
    return profession == CreationProfession::Pharmacist ? 6 : 3;
}

QString upgradeChanceLine(float chance, const QLocale &locale)
{
    return QStringLiteral("Вероятность улучшить эту вещь составляет ") +
           NumberField::singleForm(chance, locale) + QStringLiteral("%");
}

QString creationChanceLine(float chance, const QLocale &locale)
{
    return QStringLiteral("Вероятность создать эту вещь составляет ") +
           NumberField::singleForm(chance, locale) + QStringLiteral("%");
}

QString resourceLine(const QString &resources, qint32 amount)
{
    return QStringLiteral("Ресурсы: ") + resources + QStringLiteral(" в количестве ") +
           QString::number(amount) + QStringLiteral(" единиц");
}

QString upgradeEffectLine(qint32 value)
{
    return QStringLiteral("Эффект: улучшаемая характеристика увеличится на ") + QString::number(value);
}

bool levelInRange(double level)
{
    // The item rating, the resource amounts and the pharmacist's effects all grow with the level; the largest of
    // them, the skill stimulants' tenfold effect, is the first to leave 32 bits.
    const double limit = std::numeric_limits<qint32>::max();
    // The same product as itemRating, taken before rounding, so the check bounds the rating either
    // way.
    const double rating = level * (level + 1) * 0.25;
    const double skillStimulant = (std::floor(level * (level + 1) / 8) + 1) * 10;
    return std::abs(rating) <= limit && std::abs(skillStimulant) <= limit && std::abs(level * 20) <= limit;
}

Inputs readFields(QString &masteryText, QString &levelText, const QLocale &locale)
{
    // Any mastery a double holds can be worked with: the chance is capped at 100. A level is, while every value
    // it leads to fits in 32 bits.
    Inputs in;
    // Each field is read as a number in the given locale before the minimums are applied.
    in.mastery = NormalizeNumberField(masteryText, locale);
    in.level = NormalizeNumberField(levelText, locale);
    // A mastery below the minimum is replaced, both in the field text and in the value.
    if (in.mastery < kMinMastery) {
        masteryText = QStringLiteral("50");
        in.mastery = kMinMastery;
    }
    // A level below the minimum, or one whose results would overflow 32 bits, falls back to "1".
    if (in.level < kMinLevel || !levelInRange(in.level)) {
        levelText = QStringLiteral("1");
        in.level = kMinLevel;
    }
    return in;
}

QString Calculator::UpgradeChance(const Inputs &inputs, const QLocale &locale)
{
    // ItemRating set here is what UpgradeResources and UpgradeEffect read, so this call must come
    // first.
    ItemRating = itemRating(inputs.level);
    Chance = chance(inputs.mastery, inputs.level, ItemRating);
    return upgradeChanceLine(Chance, locale);
}

QString Calculator::UpgradeResources(UpgradeProfession profession, int item)
{
    ResourceAmount = resourceAmount(ItemRating, divisor(profession));
    // A Tailor with no item chosen leaves ResourceList as it was, which is empty after
    // resetWorkingValues.
    if (profession != UpgradeProfession::Tailor)
        ResourceList = baseResources();
    else if (item >= 0)
        ResourceList = clothingResources(item);
    return resourceLine(ResourceList, ResourceAmount);
}

std::optional<QString> Calculator::UpgradeEffect(UpgradeProfession profession) const
{
    // A weaponsmith gets no effect line; calculateUpgrade asks for weapon stats instead.
    if (profession == UpgradeProfession::Weaponsmith)
        return std::nullopt;
    return upgradeEffectLine(upgradeEffect(ItemRating));
}

QString Calculator::CreationChance(const Inputs &inputs, const QLocale &locale)
{
    ItemRating = itemRating(inputs.level);
    Chance = chance(inputs.mastery, inputs.level, ItemRating);
    return creationChanceLine(Chance, locale);
}

std::optional<QString> Calculator::CreationResources(CreationProfession profession, int item)
{
    switch (profession) {
    case CreationProfession::Smith:
        ResourceList = baseResources();
        break;
    case CreationProfession::MasterTailor:
        // A master tailor with no item chosen gives no resource line, which calculateCreation
        // reports as a missing item.
        if (item < 0)
            return std::nullopt;
        ResourceList = clothingResources(item);
        break;
    case CreationProfession::Pharmacist:
        // A pharmacy index out of range leaves ResourceList as it was.
        if (item >= 0 && item < pharmacyItems().size())
            ResourceList = pharmacyItems().at(item).resources;
        break;
    }
    // Uses the ItemRating that CreationChance set.
    ResourceAmount = resourceAmount(ItemRating, divisor(profession));
    return resourceLine(ResourceList, ResourceAmount);
}

std::optional<QString> Calculator::CreationEffect(CreationProfession profession, int item, double level)
{
    if (profession != CreationProfession::Pharmacist)
        return std::nullopt;
    // The verb falls back to " увеличится"; with an item out of range, the stat and value keep
    // what they held, an empty stat and 0 after a reset.
    EffectVerb = QStringLiteral(" увеличится");
    if (item >= 0 && item < pharmacyItems().size()) {
        const PharmacyItem &entry = pharmacyItems().at(item);
        EffectStat = entry.stat;
        EffectVerb = entry.verb;
        EffectValue = pharmacyEffect(item, level);
    }
    return QStringLiteral("Эффект: ") + EffectStat + EffectVerb + QStringLiteral(" на ") +
           QString::number(EffectValue);
}

void Calculator::resetWorkingValues()
{
    // EffectVerb is not cleared here; CreationEffect sets it afresh on each call.
    ItemRating = 0;
    Chance = 0;
    ResourceAmount = 0;
    ResourceList.clear();
    EffectValue = 0;
    EffectStat.clear();
}

Outcome calculateUpgrade(Calculator &calculator, UpgradeProfession profession, int item,
                         const QString &masteryText, const QString &levelText, const QLocale &locale)
{
    Outcome out;
    out.masteryText = masteryText;
    out.levelText = levelText;
    // readFields may rewrite the copied texts, so the Outcome carries the corrected field values
    // back.
    const Inputs inputs = readFields(out.masteryText, out.levelText, locale);
    out.chanceLine = calculator.UpgradeChance(inputs, locale);
    out.resourceLine = calculator.UpgradeResources(profession, item);
    out.effectLine = calculator.UpgradeEffect(profession);
    out.askWeaponStats = profession == UpgradeProfession::Weaponsmith;
    // Resetting after each run keeps values from one calculation out of the next.
    calculator.resetWorkingValues();
    return out;
}

Outcome calculateCreation(Calculator &calculator, CreationProfession profession, int clothingItem,
                          int pharmacyItem, const QString &masteryText, const QString &levelText,
                          const QLocale &locale)
{
    Outcome out;
    out.masteryText = masteryText;
    out.levelText = levelText;
    const Inputs inputs = readFields(out.masteryText, out.levelText, locale);
    out.effectLine = QString(); // emptied before anything is computed
    out.chanceLine = calculator.CreationChance(inputs, locale);
    // Only a pharmacist's resources come from the pharmacy list; the other professions use the
    // clothing index.
    const int item = profession == CreationProfession::Pharmacist ? pharmacyItem : clothingItem;
    out.resourceLine = calculator.CreationResources(profession, item);
    out.missingItem = !out.resourceLine.has_value();
    if (const std::optional<QString> effect =
            calculator.CreationEffect(profession, pharmacyItem, inputs.level))
        out.effectLine = effect;
    calculator.resetWorkingValues();
    return out;
}

} // namespace Crafting
