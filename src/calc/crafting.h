#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The game's crafting arithmetic: what an upgrade or a creation needs and gives, from the player's mastery M,
// the item's level L and the kind of item. No windows here.
namespace Crafting {

enum class UpgradeProfession
{
    Weaponsmith = 0,
    Tailor = 1,
    Engineer = 2
};
enum class CreationProfession
{
    Smith = 0,
    MasterTailor = 1,
    Pharmacist = 2
};

// Lowest mastery and level; anything below counts as these.
constexpr double kMinMastery = 50;
constexpr double kMinLevel = 1;
// How many characters a player can type into the mastery and level fields; a number written back may be longer.
constexpr int kMasteryLength = 8;
constexpr int kLevelLength = 3;

// The six base resources in their fixed order; professions without an item list need them all.
QString baseResources();

// Clothing list of the tailors: six entries, each needing three base resources.
QStringList clothingItems();
QString clothingResources(int index);

// The pharmacist's list.
struct PharmacyItem
{
    enum Formula
    {
        TwentyPerLevel, // L × 20, rounded
        FivePerLevel,   // L × 5, rounded
        Stimulant,      // floor(L(L + 1) / 8) + 1
        SkillStimulant, // that × 10
    };
    QString name;
    QString resources;
    QString stat;
    QString verb;
    Formula formula;
};
const QList<PharmacyItem> &pharmacyItems();
QStringList pharmacyItemNames();

// N: L(L + 1)/4, rounded to one decimal and then to a whole number, ties to even.
qint32 itemRating(double level);
// P: M / (L(N/10 + 1)) as a single, 100 at most, rounded to one decimal with ties to even.
float chance(double mastery, double level, qint32 rating);
// K: floor(N / d) + 1.
qint32 resourceAmount(qint32 rating, int divisor);
// The tailor's and engineer's upgrade: floor(N / 10) + 1.
qint32 upgradeEffect(qint32 rating);
// E of a pharmacy entry at level L.
qint32 pharmacyEffect(int index, double level);

// The amount divisor of each profession.
int divisor(UpgradeProfession profession);
int divisor(CreationProfession profession);

QString upgradeChanceLine(float chance, const QLocale &locale = QLocale());
QString creationChanceLine(float chance, const QLocale &locale = QLocale());
QString resourceLine(const QString &resources, qint32 amount);
QString upgradeEffectLine(qint32 value);

// Whether every working value of a calculation at this level, on either side, fits its 32 bits.
bool levelInRange(double level);

// Mastery and level as a calculation reads them from their fields: each field normalized, the mastery first,
// then a value below its minimum (or no number at all), or a level too high to be worked with, replaced by the
// minimum, in the field too.
struct Inputs
{
    double mastery = kMinMastery;
    double level = kMinLevel;
};
Inputs readFields(QString &masteryText, QString &levelText, const QLocale &locale = QLocale());

// The working values of one calculation and the steps that fill them. Each step returns the line it writes;
// after every calculation the values are set back, so nothing carries over to the next one.
class Calculator
{
public:
    qint32 ItemRating = 0;
    float Chance = 0;
    qint32 ResourceAmount = 0;
    QString ResourceList;
    qint32 EffectValue = 0;
    QString EffectStat;
    QString EffectVerb;

    QString UpgradeChance(const Inputs &inputs, const QLocale &locale = QLocale());
    // item: the entry chosen in the tailor's list, -1 for none.
    QString UpgradeResources(UpgradeProfession profession, int item);
    // The effect line of the tailor and the engineer; none for the weaponsmith, whose effect depends on the
    // weapon's stats.
    std::optional<QString> UpgradeEffect(UpgradeProfession profession) const;

    QString CreationChance(const Inputs &inputs, const QLocale &locale = QLocale());
    // item: the entry chosen in the profession's list, -1 for none. No line when the master tailor has not
    // chosen an item: that is an error the user is told about.
    std::optional<QString> CreationResources(CreationProfession profession, int item);
    // The pharmacist's effect line; none for the other professions.
    std::optional<QString> CreationEffect(CreationProfession profession, int item, double level);

    void resetWorkingValues();
};

// What a whole calculation does to the page.
struct Outcome
{
    QString masteryText;
    QString levelText;
    QString chanceLine;
    std::optional<QString> resourceLine; // none: the line keeps its text
    std::optional<QString> effectLine;   // none: the line keeps its text
    bool askWeaponStats = false;         // the weaponsmith's stat sum is to be asked for
    bool missingItem = false;            // the master tailor chose no item
};

Outcome calculateUpgrade(Calculator &calculator, UpgradeProfession profession, int item,
                         const QString &masteryText, const QString &levelText,
                         const QLocale &locale = QLocale());
Outcome calculateCreation(Calculator &calculator, CreationProfession profession, int clothingItem,
                          int pharmacyItem, const QString &masteryText, const QString &levelText,
                          const QLocale &locale = QLocale());

} // namespace Crafting
