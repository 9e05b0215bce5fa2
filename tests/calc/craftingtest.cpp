/*
 * Checks the crafting calculators against fixed expected values: the per-level formulas for
 * rating, chance, resource amount and effects, the resource name lists, whole upgrade and creation
 * calculations, and the weapon stat confirmation and prefill. The whole calculations take field
 * text, rewrite the fields and return Russian result lines. Each data slot builds rows that its
 * paired slot reads, through QFETCH or the local fetch helper. Most calculations run on a fresh
 * Calculator per row. One test reuses a Calculator across two calls to show that no item data
 * carries from the first into the second.
 */
#include "calc/crafting.h"

#include "calc/numberfield.h"
#include "calc/weaponstats.h"
#include "support/testregistry.h"

#include <QTest>

using namespace Crafting;

namespace {
// Russian formatting writes a comma as the decimal separator and English a point. The whole
// calculations run under Russian, so their lines show "5,6%" where the formula checks, which print
// in English, show "5.6".
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// A column of the current data row, read where it is used.
template <typename T> T fetch(const char *column)
{
    // Reads a column of the current row without the local variable that QFETCH declares. T must be
    // the exact type the column was added with, because qData is asked for that meta type id and
    // the cast assumes it.
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}

// Builds a fresh Calculator on each call, so nothing from an earlier row reaches the line, and
// formats in English, which is why the expected lines use a point.
QString upgradeLine(double mastery, double level)
{
    Calculator c;
    return c.UpgradeChance(Inputs{mastery, level}, kEnglish);
}
} // namespace

// Qt Test runs each slot once, except a slot with a matching _data slot, which runs once for each
// row of that table.
class CraftingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected values for levels 1 to 15, 20, 100 and 999. The chance columns are strings because
    // the test compares the printed single-precision form, not the raw number.
    void workedValues_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("chance50");
        QTest::addColumn<QString>("chance100");
        QTest::addColumn<int>("amount3");
        QTest::addColumn<int>("amount6");
        QTest::addColumn<int>("upgrade");
        QTest::addColumn<int>("stimulant");
        QTest::addColumn<int>("skillStimulant");
        QTest::addColumn<int>("greenery");
        QTest::addColumn<int>("antirad");

        // clang-format off
        QTest::newRow("1")   << 1   << 0      << "50"   << "100"  << 1     << 1     << 1     << 1      << 10      << 20    << 5;
        // Reading a row: at level 2 the rating is 2, and chance with mastery 50 prints 20.8 while
        // with 100 it prints 41.7. resourceAmount with 3 and with 6 both give 1, and greenery and
        // antirad give 40 and 10.
        QTest::newRow("2")   << 2   << 2      << "20.8" << "41.7" << 1     << 1     << 1     << 1      << 10      << 40    << 10;
        QTest::newRow("3")   << 3   << 3      << "12.8" << "25.6" << 2     << 1     << 1     << 2      << 20      << 60    << 15;
        QTest::newRow("4")   << 4   << 5      << "8.3"  << "16.7" << 2     << 1     << 1     << 3      << 30      << 80    << 20;
        QTest::newRow("5")   << 5   << 8      << "5.6"  << "11.1" << 3     << 2     << 1     << 4      << 40      << 100   << 25;
        QTest::newRow("6")   << 6   << 10     << "4.2"  << "8.3"  << 4     << 2     << 2     << 6      << 60      << 120   << 30;
        QTest::newRow("7")   << 7   << 14     << "3"    << "6"    << 5     << 3     << 2     << 8      << 80      << 140   << 35;
        QTest::newRow("8")   << 8   << 18     << "2.2"  << "4.5"  << 7     << 4     << 2     << 10     << 100     << 160   << 40;
        QTest::newRow("9")   << 9   << 22     << "1.7"  << "3.5"  << 8     << 4     << 3     << 12     << 120     << 180   << 45;
        QTest::newRow("10")  << 10  << 28     << "1.3"  << "2.6"  << 10    << 5     << 3     << 14     << 140     << 200   << 50;
        QTest::newRow("11")  << 11  << 33     << "1.1"  << "2.1"  << 12    << 6     << 4     << 17     << 170     << 220   << 55;
        QTest::newRow("12")  << 12  << 39     << "0.9"  << "1.7"  << 14    << 7     << 4     << 20     << 200     << 240   << 60;
        QTest::newRow("13")  << 13  << 46     << "0.7"  << "1.4"  << 16    << 8     << 5     << 23     << 230     << 260   << 65;
        QTest::newRow("14")  << 14  << 52     << "0.6"  << "1.2"  << 18    << 9     << 6     << 27     << 270     << 280   << 70;
        QTest::newRow("15")  << 15  << 60     << "0.5"  << "1"    << 21    << 11    << 7     << 31     << 310     << 300   << 75;
        QTest::newRow("20")  << 20  << 105    << "0.2"  << "0.4"  << 36    << 18    << 11    << 53     << 530     << 400   << 100;
        // At levels 100 and 999 both chance columns print as 0, while the amounts and effects keep
        // growing with the rating.
        QTest::newRow("100") << 100 << 2525   << "0"    << "0"    << 842   << 421   << 253   << 1263   << 12630   << 2000  << 500;
        QTest::newRow("999") << 999 << 249750 << "0"    << "0"    << 83251 << 41626 << 24976 << 124876 << 1248760 << 19980 << 4995;
        // clang-format on
    }
    void workedValues()
    {
        QFETCH(int, level);
        QFETCH(int, rating);
        // The table's rating, not itemRating's result, is passed on to chance, resourceAmount and
        // upgradeEffect, so each check below fails on its own. pharmacyEffect takes the level
        // instead.
        QCOMPARE(itemRating(level), rating);
        QCOMPARE(NumberField::singleForm(chance(50, level, rating), kEnglish), fetch<QString>("chance50"));
        QCOMPARE(NumberField::singleForm(chance(100, level, rating), kEnglish), fetch<QString>("chance100"));
        QCOMPARE(resourceAmount(rating, 3), fetch<int>("amount3"));
        QCOMPARE(resourceAmount(rating, 6), fetch<int>("amount6"));
        QCOMPARE(upgradeEffect(rating), fetch<int>("upgrade"));
        // Pharmacy entries 2, 3, 4 and 9 share one effect column and entries 5 to 8 another, which
        // is ten times larger in every row. Entries 0 and 1 each have their own column.
        for (int entry : {2, 3, 4, 9})
            QCOMPARE(pharmacyEffect(entry, level), fetch<int>("stimulant"));
        for (int entry : {5, 6, 7, 8})
            QCOMPARE(pharmacyEffect(entry, level), fetch<int>("skillStimulant"));
        // Greenery is 20 times the level and antirad 5 times in every row; level 999, for example,
        // gives 19980 and 4995.
        QCOMPARE(pharmacyEffect(0, level), fetch<int>("greenery"));
        QCOMPARE(pharmacyEffect(1, level), fetch<int>("antirad"));
    }

    // Builds chance lines through upgradeLine. The percent is rounded to one decimal with ties
    // going to the even digit, and a whole result drops its fraction.
    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("mastery");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("line");
        // 50.25 and 62.75 are exact in binary, so they are true ties. 50.25 falls to 50.2 and
        // 62.75 rises to 62.8, both ending on an even digit.
        QTest::newRow("tie down") << 50.25 << 1.0 << "Вероятность улучшить эту вещь составляет 50.2%";
        QTest::newRow("tie up") << 62.75 << 1.0 << "Вероятность улучшить эту вещь составляет 62.8%";
        // At level 7, mastery 50 gives the 3 of the level 7 row, printed without a fractional
        // part.
        QTest::newRow("rounds to whole") << 50.0 << 7.0 << "Вероятность улучшить эту вещь составляет 3%";
        // A huge mastery still yields 100%, never more.
        QTest::newRow("capped") << 1e7 << 1.0 << "Вероятность улучшить эту вещь составляет 100%";
        // Level 1.5 is used as it is, not rounded to a whole level: its 30.3% lies between the 50%
        // of level 1 and the 20.8% of level 2.
        QTest::newRow("fractional level") << 50.0 << 1.5 << "Вероятность улучшить эту вещь составляет 30.3%";
    }
    void roundsHalfToEven()
    {
        QFETCH(double, mastery);
        QFETCH(double, level);
        QCOMPARE(upgradeLine(mastery, level), fetch<QString>("line"));
    }

    // Checks that itemRating and pharmacyEffect take a fractional level as well as a whole one.
    void ratesFractionalLevels_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("greenery");
        QTest::addColumn<int>("antirad");
        // The expected antirad values are 5 times the level with a half going to the even integer:
        // 7.5 to 8, 12.5 to 12, 6.5 to 6 and 49.5 to 50. Greenery, at 20 times the level, stays
        // whole.
        QTest::newRow("1.5") << 1.5 << 1 << 30 << 8;
        QTest::newRow("2.5") << 2.5 << 2 << 50 << 12;
        QTest::newRow("1.3") << 1.3 << 1 << 26 << 6;
        // Level 9.9 rates 27, just under the 28 of level 10 and above the 22 of level 9.
        QTest::newRow("9.9") << 9.9 << 27 << 198 << 50;
    }
    void ratesFractionalLevels()
    {
        QFETCH(double, level);
        QCOMPARE(itemRating(level), fetch<int>("rating"));
        QCOMPARE(pharmacyEffect(0, level), fetch<int>("greenery"));
        QCOMPARE(pharmacyEffect(1, level), fetch<int>("antirad"));
    }

    void listsTheResources()
    {
        QCOMPARE(baseResources(), QStringLiteral("Железо, Медь, Углерод, Кремний, Свинец, Кожа"));
        // Each clothing entry takes three names that are neighbours when the baseResources list is
        // read as a ring, printed in list order. Entries 4 and 5 therefore wrap round to the first
        // names.
        const QStringList expected{
            QStringLiteral("Железо, Медь, Углерод"),    QStringLiteral("Медь, Углерод, Кремний"),
            QStringLiteral("Углерод, Кремний, Свинец"), QStringLiteral("Кремний, Свинец, Кожа"),
            QStringLiteral("Железо, Свинец, Кожа"),     QStringLiteral("Железо, Медь, Кожа"),
        };
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(clothingResources(i), expected.at(i));
        // There are six clothing items, as many as the resource triples above, and ten pharmacy
        // items, the entries 0 to 9 that workedValues covers.
        QCOMPARE(clothingItems().size(), 6);
        QCOMPARE(pharmacyItems().size(), 10);
    }

    // Whole calculations: fields in, lines out.
    void upgrades_data()
    {
        // The columns after level hold the field texts as the calculation leaves them, in Russian
        // form, then the three output lines. Profession and item are raw integers, with -1 for no
        // item.
        QTest::addColumn<int>("profession");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("mastery");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("masteryAfter");
        QTest::addColumn<QString>("levelAfter");
        QTest::addColumn<QString>("chance");
        QTest::addColumn<QString>("resources");
        QTest::addColumn<QString>("effect"); // "-": left as it was

        // A mastery of 30 is written back as 50, and the chance is that of mastery 50 at level 1.
        QTest::newRow("mastery below minimum")
            << 2 << -1 << "30"
            << "1"
            << "50"
            << "1"
            << "Вероятность улучшить эту вещь составляет 50%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // Profession 0 gets no effect line, and upgrades expects askWeaponStats set for it and for
        // no other profession.
        QTest::newRow("weaponsmith")
            << 0 << -1 << "50"
            << "1"
            << "50"
            << "1"
            << "Вероятность улучшить эту вещь составляет 50%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "-";
        // Item 5 gives the three names of clothingResources(5). At level 5, the chance 5,6 and the
        // 3 units match the chance50 and resourceAmount(rating, 3) values of the level 5 row.
        QTest::newRow("tailor, gloves") << 1 << 5 << "50"
                                        << "5"
                                        << "50"
                                        << "5"
                                        << "Вероятность улучшить эту вещь составляет 5,6%"
                                        << "Ресурсы: Железо, Медь, Кожа в количестве 3 единиц"
                                        << "Эффект: улучшаемая характеристика увеличится на 1";
        // With no item the tailor still gets a resource line. Its name list is empty, which leaves
        // two spaces after the colon.
        QTest::newRow("tailor without an item") << 1 << -1 << "50"
                                                << "1"
                                                << "50"
                                                << "1"
                                                << "Вероятность улучшить эту вещь составляет 50%"
                                                << "Ресурсы:  в количестве 1 единиц"
                                                << "Эффект: улучшаемая характеристика увеличится на 1";
        // Level 15 with mastery 100 takes all three values from the level 15 row: the 1 of
        // chance100, 11 units from resourceAmount(rating, 6) and the upgrade effect 7.
        QTest::newRow("engineer, level 15")
            << 2 << -1 << "100"
            << "15"
            << "100"
            << "15"
            << "Вероятность улучшить эту вещь составляет 1%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 11 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 7";
        // Blanks are dropped and trailing letters ignored, so "1 2 0abc" reads as 120. The level
        // -3 is raised to 1, and mastery 120 at level 1 caps the chance at 100%.
        QTest::newRow("words and blanks")
            << 2 << -1 << "1 2 0abc"
            << "-3"
            << "120"
            << "1"
            << "Вероятность улучшить эту вещь составляет 100%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // Text with no number reads as 0 and is then raised to the minimums: mastery to 50 and
        // level to 1.
        QTest::newRow("no numbers")
            << 2 << -1 << "abc"
            << "0"
            << "50"
            << "1"
            << "Вероятность улучшить эту вещь составляет 50%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // A point is accepted in Russian input and rewritten as a comma. The 30,3% matches the
        // "fractional level" row of roundsHalfToEven.
        QTest::newRow("fractional level")
            << 2 << -1 << "50"
            << "1.5"
            << "50"
            << "1,5"
            << "Вероятность улучшить эту вещь составляет 30,3%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // Level 999 uses the values of the 999 row, 41626 units and an effect of 24976, with the
        // chance printed as 0.
        QTest::newRow("level 999")
            << 2 << -1 << "50"
            << "999"
            << "50"
            << "999"
            << "Вероятность улучшить эту вещь составляет 0%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 41626 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 24976";
        // This is the same level as the row above, written with the Russian comma, and it gives
        // the same results.
        QTest::newRow("comma level")
            << 2 << -1 << "50"
            << "1,5"
            << "50"
            << "1,5"
            << "Вероятность улучшить эту вещь составляет 30,3%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // A number is written back whole, longer than the field's typing limit.
        QTest::newRow("exponent level")
            << 2 << -1 << "50"
            << "1e3"
            << "50"
            << "1000"
            << "Вероятность улучшить эту вещь составляет 0%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 41709 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 25026";
        // Only a level whose working values would leave 32 bits, or a number no double holds, counts as too
        // small.
        QTest::newRow("level beyond 32 bits")
            << 2 << -1 << "50"
            << "1e9"
            << "50"
            << "1"
            << "Вероятность улучшить эту вещь составляет 50%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // A mastery beyond the double range reads as 0 and is raised to 50, so the chance is that
        // of the level 2 row, 20,8%.
        QTest::newRow("exponent mastery")
            << 2 << -1 << "1e999999"
            << "2"
            << "50"
            << "2"
            << "Вероятность улучшить эту вещь составляет 20,8%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // 1e8 is written back as the nine digits 100000000 and caps the chance at 100%.
        QTest::newRow("nine-digit mastery")
            << 2 << -1 << "1e8"
            << "2"
            << "100000000"
            << "2"
            << "Вероятность улучшить эту вещь составляет 100%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 1 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 1";
        // At level 999, even a mastery of 99 million gives only 4%.
        QTest::newRow("eight-digit mastery")
            << 2 << -1 << "99e6"
            << "999"
            << "99000000"
            << "999"
            << "Вероятность улучшить эту вещь составляет 4%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 41626 единиц"
            << "Эффект: улучшаемая характеристика увеличится на 24976";
    }
    // The QString columns are read through fetch, so none of them needs its own QFETCH local.
    void upgrades()
    {
        QFETCH(int, profession);
        QFETCH(int, item);
        QFETCH(QString, effect);
        Calculator calculator;
        // UpgradeProfession is made by casting the table's integer, so the rows depend on the
        // enum's numbering; 0 is the case that asks for weapon stats.
        const Outcome out = calculateUpgrade(calculator, UpgradeProfession(profession), item,
                                             fetch<QString>("mastery"), fetch<QString>("level"), kRussian);
        QCOMPARE(out.masteryText, fetch<QString>("masteryAfter"));
        QCOMPARE(out.levelText, fetch<QString>("levelAfter"));
        QCOMPARE(out.chanceLine, fetch<QString>("chance"));
        // value_or("-") turns an absent line into the table's "-" marker, while a present but
        // empty line would compare against an empty cell.
        QCOMPARE(out.resourceLine.value_or(QStringLiteral("-")), fetch<QString>("resources"));
        QCOMPARE(out.effectLine.value_or(QStringLiteral("-")), effect);
        QCOMPARE(out.askWeaponStats, profession == 0);
        QCOMPARE(out.missingItem, false);
        // Once calculateUpgrade returns, the test expects ItemRating to read 0 and ResourceList to
        // be empty on the Calculator it was given.
        QCOMPARE(calculator.ItemRating, 0);
        QCOMPARE(calculator.ResourceList, QString());
    }

    // Every creation row uses mastery 50. Clothing and pharmacy are item indices for the tailor
    // and the pharmacist, with -1 meaning none was picked.
    void creations_data()
    {
        QTest::addColumn<int>("profession");
        QTest::addColumn<int>("clothing");
        QTest::addColumn<int>("pharmacy");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("chance");
        QTest::addColumn<QString>("resources"); // "-": left as it was
        QTest::addColumn<QString>("effect");

        QTest::newRow("smith")
            << 0 << -1 << 0 << "3"
            << "Вероятность создать эту вещь составляет 12,8%"
            << "Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 2 единиц"
            << "";
        // The shirt, clothing index 1, takes the names of clothingResources(1).
        QTest::newRow("master tailor, shirt") << 1 << 1 << 0 << "3"
                                              << "Вероятность создать эту вещь составляет 12,8%"
                                              << "Ресурсы: Медь, Углерод, Кремний в количестве 2 единиц"
                                              << "";
        // Unlike an upgrade, a tailor creation without an item returns no resource line at all.
        QTest::newRow("master tailor without an item") << 1 << -1 << 0 << "3"
                                                       << "Вероятность создать эту вещь составляет 12,8%"
                                                       << "-"
                                                       << "";
        // Pharmacy entry 1 at level 3 takes the effect 15 from the antirad column.
        QTest::newRow("antirad, level 3") << 2 << -1 << 1 << "3"
                                          << "Вероятность создать эту вещь составляет 12,8%"
                                          << "Ресурсы: Желчь, Сухожилия в количестве 1 единиц"
                                          << "Эффект: радиация уменьшится на 15";
        // At level 1.5 the effect 8 is 7.5 rounded the same way as in ratesFractionalLevels.
        QTest::newRow("antirad, level 1.5") << 2 << -1 << 1 << "1.5"
                                            << "Вероятность создать эту вещь составляет 30,3%"
                                            << "Ресурсы: Желчь, Сухожилия в количестве 1 единиц"
                                            << "Эффект: радиация уменьшится на 8";
        // Entry 5 belongs to the group of entries 5 to 8, so level 4 gives the 30 of the
        // skillStimulant column.
        QTest::newRow("Ivanushka, level 4") << 2 << -1 << 5 << "4"
                                            << "Вероятность создать эту вещь составляет 8,3%"
                                            << "Ресурсы: Хрящ, Желчь в количестве 1 единиц"
                                            << "Эффект: владение рукопашным боем увеличится на 30";
        // Entry 9 belongs with entries 2, 3 and 4, so level 4 gives the 3 of the stimulant column.
        QTest::newRow("stone skin, level 4") << 2 << -1 << 9 << "4"
                                             << "Вероятность создать эту вещь составляет 8,3%"
                                             << "Ресурсы: Кость, Йод в количестве 1 единиц"
                                             << "Эффект: защита увеличится на 3";
        // A pharmacist without an item still gets both lines, with empty names and an effect of 0,
        // and is not marked as missing an item.
        QTest::newRow("pharmacist without an item") << 2 << -1 << -1 << "1"
                                                    << "Вероятность создать эту вещь составляет 50%"
                                                    << "Ресурсы:  в количестве 1 единиц"
                                                    << "Эффект:  увеличится на 0";
    }
    void creations()
    {
        QFETCH(int, profession);
        Calculator calculator;
        const Outcome out = calculateCreation(calculator, CreationProfession(profession),
                                              fetch<int>("clothing"), fetch<int>("pharmacy"),
                                              QStringLiteral("50"), fetch<QString>("level"), kRussian);
        QCOMPARE(out.chanceLine, fetch<QString>("chance"));
        QCOMPARE(out.resourceLine.value_or(QStringLiteral("-")), fetch<QString>("resources"));
        // missingItem must be true exactly when no resource line comes back.
        QCOMPARE(out.missingItem, !out.resourceLine.has_value());
        QCOMPARE(out.effectLine.value_or(QStringLiteral("-")), fetch<QString>("effect"));
        QCOMPARE(out.askWeaponStats, false);
    }

    // The first call picks pharmacy entry 5 on a Calculator that the second call reuses. The
    // second call, with no item, must print the same empty lines as the "pharmacist without an
    // item" row, which runs on a fresh Calculator.
    void nothingCarriesOverToTheNextCalculation()
    {
        // A pharmacist's stat must not reach a later calculation that finds no item.
        Calculator calculator;
        calculateCreation(calculator, CreationProfession::Pharmacist, -1, 5, QStringLiteral("50"),
                          QStringLiteral("4"), kRussian);
        const Outcome out = calculateCreation(calculator, CreationProfession::Pharmacist, -1, -1,
                                              QStringLiteral("50"), QStringLiteral("4"), kRussian);
        // value() throws std::bad_optional_access on an absent line, so both lines must also be
        // present.
        QCOMPARE(out.effectLine.value(), QStringLiteral("Эффект:  увеличится на 0"));
        QCOMPARE(out.resourceLine.value(), QStringLiteral("Ресурсы:  в количестве 1 единиц"));
    }

    // Each row passes a stat sum as field text; sumAfter is the Russian-form text the field is
    // rewritten to.
    void weaponStats_data()
    {
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("sumAfter");
        QTest::addColumn<QString>("effect"); // "-": none written
        // Sums 9 and 10 sit on either side of a step: the effect goes from 1 to 2.
        QTest::newRow("9") << "9"
                           << "9"
                           << "Эффект: улучшаемая характеристика увеличится на 1";
        QTest::newRow("10") << "10"
                            << "10"
                            << "Эффект: улучшаемая характеристика увеличится на 2";
        QTest::newRow("75") << "75"
                            << "75"
                            << "Эффект: улучшаемая характеристика увеличится на 8";
        QTest::newRow("999") << "999"
                             << "999"
                             << "Эффект: улучшаемая характеристика увеличится на 100";
        // No number, zero and an empty field all become 1 and give no effect line.
        QTest::newRow("abc") << "abc"
                             << "1"
                             << "-";
        QTest::newRow("0") << "0"
                           << "1"
                           << "-";
        QTest::newRow("empty") << ""
                               << "1"
                               << "-";
        QTest::newRow("12x") << "12x"
                             << "12"
                             << "Эффект: улучшаемая характеристика увеличится на 2";
        // Negative sums are kept as they are, with effects of 1 at -5 and 0 at -15.
        QTest::newRow("-5") << "-5"
                            << "-5"
                            << "Эффект: улучшаемая характеристика увеличится на 1";
        QTest::newRow("-15") << "-15"
                             << "-15"
                             << "Эффект: улучшаемая характеристика увеличится на 0";
        // 0.5 is kept as 0,5, not raised to 1, and gives an effect of 1.
        QTest::newRow("fraction") << "0.5"
                                  << "0,5"
                                  << "Эффект: улучшаемая характеристика увеличится на 1";
        // 1e3 is written back as 1000 and gives an effect of 101.
        QTest::newRow("longer than the field") << "1e3"
                                               << "1000"
                                               << "Эффект: улучшаемая характеристика увеличится на 101";
        QTest::newRow("comma") << "15,5"
                               << "15,5"
                               << "Эффект: улучшаемая характеристика увеличится на 2";
        // 1e11 is treated like text with no number: the field becomes 1 and no effect line is
        // written.
        QTest::newRow("effect beyond 32 bits") << "1e11"
                                               << "1"
                                               << "-";
    }
    void weaponStats()
    {
        // The result depends only on the sum text and the locale; no Calculator is involved.
        const WeaponStats::Confirmation c = WeaponStats::confirm(fetch<QString>("sum"), kRussian);
        QCOMPARE(c.sumText, fetch<QString>("sumAfter"));
        QCOMPARE(c.effectLine.value_or(QStringLiteral("-")), fetch<QString>("effect"));
    }

    // Levels 1 to 15 each have a prefilled sum; the rows after the loop show that 16, a fraction
    // and a leading zero give none.
    void prefillsTheStatSum_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("sum"); // "-": none
        // sums[level - 1] is the expected text for each level, so the array must keep exactly 15
        // entries in level order.
        const char *sums[] = {"1",  "2",  "4",  "6",  "10", "14", "18", "23",
                              "29", "36", "41", "49", "58", "66", "75"};
        for (int level = 1; level <= 15; ++level)
            QTest::newRow(qPrintable(QString::number(level)))
                << QString::number(level) << QString::fromLatin1(sums[level - 1]);
        QTest::newRow("16") << "16"
                            << "-";
        QTest::newRow("fraction") << "1,5"
                                  << "-";
        // "05" gets no sum even though it reads as 5 and "5" gets 6, so the level text is matched
        // as written, not by its value.
        QTest::newRow("leading zero") << "05"
                                      << "-";
    }
    void prefillsTheStatSum()
    {
        QCOMPARE(WeaponStats::WeaponStatPrefill(fetch<QString>("level")).value_or(QStringLiteral("-")),
                 fetch<QString>("sum"));
    }
};

BRELK_TEST(CraftingTest)
#include "craftingtest.moc"
