// The small places (the houses, the wreckage cave, the crypts, the burrow) and the town's and the well's action
// menus, walked through their real windows with pointer events.
#include "atlas/locationwindow.h"
#include "placewalk.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace Atlas;

namespace {
// The separator the info text puts between a place's name and its monster line; each monster
// string below starts with it.
const QString kBreak = QStringLiteral("\r\n\r\n");
const QString kBandit = kBreak + QStringLiteral("Бандит (молодой) [15]");
const QString kRat = kBreak + QStringLiteral("Пещерный мутокрыс [4]");
const QString kDog = kBreak + QStringLiteral("Большая мутособака [9]");
using PlaceWalk::kWall;
// The text menu windows show when no item's description applies.
const QString kPrompt = QStringLiteral("Подведите указатель мыши к интересующему Вас действию.");
// The far vault of the big crypt is written with a Latin C.
const QString kFarVault = QLatin1Char('C') + QStringLiteral("клеп (-3,22)");

using PlaceWalk::Path;
using Descriptions = QMap<int, QString>; // a few item descriptions, by item number
} // namespace

// Drives the location windows with QTest pointer moves, help events and double clicks, and
// compares the info text, tooltips, message boxes and menu highlights against the data rows.
class SmallPlacesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaceWalk::Windows> m_windows;

    // Hands the form to the window set of the current test; callers check the result is not null
    // before using it.
    LocationWindow *openShown(const QString &form) { return m_windows->openShown(form); }
    // Every path and message point is given in twips and passes through this before it reaches a
    // widget.
    static QPoint px(QPoint twips) { return PlaceWalk::px(twips); }
    // Looks up a descendant by object name and gives null when it is absent; the type argument
    // narrows it, as for the QLabel menu items.
    template <typename T = QWidget> static T *child(QWidget *w, const QString &name)
    {
        return w->findChild<T *>(name);
    }
    static void doubleClick(QWidget *w, QPoint pos) { PlaceWalk::doubleClick(w, pos); }

    static QList<int> highlighted(LocationWindow *w) { return PlaceWalk::highlighted(w); }

private Q_SLOTS:
    // QtTest calls init and cleanup around every test function and every data row, so each row
    // opens its windows from scratch, and no text, highlight or hidden first house carries over.
    void init() { m_windows = std::make_unique<PlaceWalk::Windows>(); }
    void cleanup() { m_windows.reset(); }

    void walk_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Path>("path");
        // The text expected after the last point of the path; earlier points only set up state
        // that the last one may keep.
        QTest::addColumn<QString>("text");

        QTest::newRow("house 1: box over the range")
            << "Form_Dom1" << Path{{600, 600}} << "Зона (-22,-7)" + kBandit;
        QTest::newRow("house 1: middle room")
            << "Form_Dom1" << Path{{1140, 1140}} << "Зона (-21,-6)" + kBandit;
        // The second point lies on a strip between cells, where the first cell's text stays.
        QTest::newRow("house 1: dead strips keep the cell")
            << "Form_Dom1" << Path{{1140, 1140}, {1425, 1425}} << "Зона (-21,-6)" + kBandit;
        QTest::newRow("house 1: exit")
            << "Form_Dom1" << Path{{1600, 1600}} << "Выход из дома (-20,-5)" + kBandit;
        QTest::newRow("house 1: wall") << "Form_Dom1" << Path{{105, 105}} << kWall;

        QTest::newRow("house 2: exit")
            << "Form_Dom2" << Path{{600, 600}} << "Выход из дома (-19,-3)" + kBandit;
        QTest::newRow("house 2: box") << "Form_Dom2" << Path{{1600, 1600}} << "Зона (-17,-1)" + kBandit;
        QTest::newRow("house 2: top row") << "Form_Dom2" << Path{{1140, 600}} << "Зона (-18,-3)" + kBandit;
        QTest::newRow("house 2: raised wall covers the top edge") << "Form_Dom2" << Path{{105, 15}} << kWall;
        // The raised wall stops 255 twips short of the picture's bottom: there the text stays.
        QTest::newRow("house 2: below the wall")
            << "Form_Dom2" << Path{{600, 600}, {105, 2250}} << "Выход из дома (-19,-3)" + kBandit;

        QTest::newRow("wreckage: exit")
            << "Form_Oblomki" << Path{{600, 600}} << "Выход из пещеры (6,-3)" + kRat;
        QTest::newRow("wreckage: dark nook")
            << "Form_Oblomki" << Path{{1600, 1600}}
            << "Темный закоулок пещеры (8,-1)" + kBreak + "Большой пещерный мутокрыс [5]";
        QTest::newRow("wreckage: cave") << "Form_Oblomki" << Path{{1140, 600}} << "Пещера (7,-3)" + kRat;
        QTest::newRow("wreckage: wall") << "Form_Oblomki" << Path{{2300, 2300}} << kWall;

        QTest::newRow("crypt 1: exit bottom left")
            << "Form_Sklep1" << Path{{600, 1600}} << "Выход из склепа (-8,13)" + kBreak + "Мертвяк [8]";
        QTest::newRow("crypt 1: far vault")
            << "Form_Sklep1" << Path{{1600, 600}} << "Склеп (-6,11)" + kBreak + "Мертвяк [8]";
        QTest::newRow("crypt 1: wall") << "Form_Sklep1" << Path{{2300, 105}} << kWall;

        QTest::newRow("crypt 2: far vault, Latin C")
            << "Form_Sklep2" << Path{{3000, 3000}} << kFarVault + kBreak + "Мертвяк [10]";
        QTest::newRow("crypt 2: exit")
            << "Form_Sklep2" << Path{{600, 600}} << "Выход из склепа (-8,17)" + kBreak + "Мертвяк [9]";
        QTest::newRow("crypt 2: hall")
            << "Form_Sklep2" << Path{{2010, 1500}} << "Склеп (-5,19)" + kBreak + "Мертвяк [9]";
        QTest::newRow("crypt 2: lower vault")
            << "Form_Sklep2" << Path{{2415, 2415}} << "Склеп (-4,21)" + kBreak + "Мертвяк [9]";
        // On a band bound as the very first move, the coordinates read (0,0), while a point 15
        // twips further in reads (-4,21).
        QTest::newRow("crypt 2: first move on a band bound")
            << "Form_Sklep2" << Path{{2400, 2400}} << "Склеп (0,0)" + kBreak + "Мертвяк [9]";
        QTest::newRow("crypt 2: wall") << "Form_Sklep2" << Path{{3600, 3600}} << kWall;

        QTest::newRow("burrow: passage end")
            << "Form_Nora" << Path{{2460, 2980}} << "Нора мутособак (0,16)" + kDog;
        QTest::newRow("burrow: side chamber")
            << "Form_Nora" << Path{{2500, 2500}} << "Нора мутособак (0,15)" + kDog;
        QTest::newRow("burrow: fixed column")
            << "Form_Nora" << Path{{600, 2600}} << "Нора мутособак (-4,15)" + kDog;
        // A fixed row stores nothing: the dead strip shows the row last named by a band.
        QTest::newRow("burrow: fixed row, then a dead strip")
            << "Form_Nora" << Path{{1100, 1100}, {2460, 2980}, {600, 2390}}
            << "Нора мутособак (-4,12)" + kDog;
        // A place without monsters ends the text at its coordinates, with no break.
        QTest::newRow("burrow: exit without monsters") << "Form_Nora" << Path{{1100, 600}} << "Выход (-3,11)";
        QTest::newRow("burrow: wall") << "Form_Nora" << Path{{3000, 600}} << kWall;
    }
    void walk()
    {
        QFETCH(QString, form);
        QFETCH(Path, path);
        QFETCH(QString, text);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QWidget *picture = child(w, QStringLiteral("Picture1"));
        // From the background: a move to where the pointer already is would not be delivered.
        QTest::mouseMove(w, QPoint(w->width() - 2, w->height() - 2));
        // The points are visited in order, and only the text after the last one is compared.
        for (const QPoint &pt : path)
            QTest::mouseMove(picture, px(pt));
        QCOMPARE(w->infoText(), text);
    }

    // What the window around the picture does: the frame keeps the text, decorations, Label_Info and the
    // background empty it.
    void surroundings_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("decorations");
        QTest::newRow("house 1") << "Form_Dom1"
                                 << "Дом (-20,-5)" << QStringList();
        QTest::newRow("house 2") << "Form_Dom2"
                                 << "Дом (-19,-3)" << QStringList();
        QTest::newRow("wreckage") << "Form_Oblomki"
                                  << "Обломки (6,-3)" << QStringList{"Label1"};
        QTest::newRow("crypt 1") << "Form_Sklep1"
                                 << "Склеп (-8,13)" << QStringList();
        QTest::newRow("crypt 2") << "Form_Sklep2"
                                 << "Склеп (-8,17)" << QStringList{"Label1(0)", "Label1(1)"};
        QTest::newRow("burrow") << "Form_Nora"
                                << "Нора мутособак (-3,11)" << QStringList{"Label1(0)", "Label1(1)"};
    }
    void surroundings()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QStringList, decorations);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QWidget *picture = child(w, QStringLiteral("Picture1"));
        QWidget *frame = child(w, QStringLiteral("Frame1"));
        // Label_Info is tried first, then the form's own decoration labels.
        const QStringList controls = QStringList{QStringLiteral("Label_Info")} + decorations;
        for (const QString &name : controls) {
            // Each round starts over the picture's wall at (5, 5), so the text is non-empty before
            // the control is tried.
            QTest::mouseMove(picture, QPoint(5, 5));
            QCOMPARE(w->infoText(), kWall);
            // The frame's inner corner must leave the wall text in place.
            QTest::mouseMove(frame, QPoint(frame->width() - 3, frame->height() - 3));
            QCOMPARE(w->infoText(), kWall);
            QWidget *control = child(w, name);
            QVERIFY2(control && control->isVisible(), qPrintable(name));
            QTest::mouseMove(control, QPoint(3, 3));
            // Over Label_Info or a decoration the text must become empty.
            QVERIFY2(w->infoText().isEmpty(), qPrintable(name));
        }
        // After the loop, the wall text is set once more, and then the window background must
        // clear it.
        QTest::mouseMove(picture, QPoint(5, 5));
        QTest::mouseMove(w, QPoint(w->width() - 3, w->height() - 3));
        QCOMPARE(w->infoText(), QString());
    }

    void messages_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // An empty tooltip means none may show, and empty title and text go with the rows whose
        // spots say nothing.
        QTest::newRow("house 1 box") << "Form_Dom1" << QPoint(600, 600) << " Тут находится ящик "
                                     << "Ящик"
                                     << "В этом ящике находится смарт-карта";
        QTest::newRow("house 2 box") << "Form_Dom2" << QPoint(1600, 1600) << " Тут находится ящик "
                                     << "Ящик"
                                     << "Попробуйте открыть ящик... Нашли зелёнку?";
        QTest::newRow("wreckage nook")
            << "Form_Oblomki" << QPoint(1600, 1600) << QString() << "Темный закоулок пещеры"
            << "Убив мутокрыса, можно пошарить в темноте.\r\n"
               "Возможно, Вы найдёте шкуру убитого животного!";
        QTest::newRow("house 2 exit says nothing")
            << "Form_Dom2" << QPoint(600, 600) << QString() << QString() << QString();
        QTest::newRow("crypt 2 far vault says nothing")
            << "Form_Sklep2" << QPoint(3000, 3000) << QString() << QString() << QString();
    }
    void messages()
    {
        QFETCH(QString, form);
        QFETCH(QPoint, point);
        QFETCH(QString, tooltip);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The spy exists before the window opens, so it is already in place when the double click
        // below raises a box.
        MessageBoxSpy spy;
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QWidget *picture = child(w, QStringLiteral("Picture1"));
        // Hides any earlier tooltip so a stale one cannot pass for the one this event brings up.
        QToolTip::hideText();
        // A ToolTip help event with local and global positions goes straight to the picture, as
        // hovering would produce.
        QHelpEvent help(QEvent::ToolTip, px(point), picture->mapToGlobal(px(point)));
        QApplication::sendEvent(picture, &help);
        if (tooltip.isEmpty())
            QVERIFY(!QToolTip::isVisible());
        else
            QTRY_COMPARE(QToolTip::text(), tooltip);
        QToolTip::hideText();

        // As in walk, the pointer first goes to the background so that the move to the point is
        // delivered.
        QTest::mouseMove(w, QPoint(w->width() - 2, w->height() - 2));
        QTest::mouseMove(picture, px(point));
        const QString before = w->infoText();
        doubleClick(picture, px(point));
        // The double click must leave the info text as the hover set it.
        QCOMPARE(w->infoText(), before);
        // The box the spy recorded must match the row's title and text.
        PlaceWalk::checkBox(spy, title, text);
    }

    // The second house has no picture of its own: opening it loads the first one hidden and shows its picture.
    void housesShareOnePicture()
    {
        LocationWindow *second = openShown(QStringLiteral("Form_Dom2"));
        QVERIFY(second);
        // The first house is looked up with existing rather than open, so finding it in this fresh
        // window set shows the second house created it.
        LocationWindow *first = m_windows->all().existing(QStringLiteral("Form_Dom1"));
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QVERIFY(!second->picture(0)->pixmap().isNull());
        QCOMPARE(second->picture(0)->pixmap().toImage(), first->picture(0)->pixmap().toImage());
        QCOMPARE(second->picture(0)->size(), QSize(161, 162));
        // Opening the first house afterwards hands back the same window, not a second one.
        QCOMPARE(m_windows->all().open(QStringLiteral("Form_Dom1")), first);
    }

    void menus_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("titlePrompts");
        QTest::addColumn<QStringList>("captions"); // of Label2 … LabelN, in order
        // Keys are label numbers, so entry n matches Label n; only a few items are checked word
        // for word.
        QTest::addColumn<Descriptions>("descriptions");

        QTest::newRow("town")
            << "Form_Gorod"
            << "Город (0,0)"
            << "Город - это основная локация, в которой можно:" << true
            << QStringList{"Пойти в больницу \"Счастливый путь\" ",
                           "Пойти в сторону выхода в зону",
                           "Пойти в оружейную лавку \"Капут\"",
                           "Пойти в магазин \"1000 мелочей\"",
                           "Пойти в комиссионный магазин",
                           "Пойти в институт",
                           "Пойти в мастерскую",
                           "Пойти в Гос. хран",
                           "Пойти в справочное бюро \"Гуголплекс\"",
                           "Пойти в бар \"Зона отдыха\"",
                           "Пойти на улицу Боя",
                           "Телепорт"}
            << Descriptions{{3, "Ты оказываешься на клетке города, с координатами (0,0). Можешь направить "
                                "свои стопы, куда глаза глядят..."},
                            {4, "Предназначается для покупки большинства вещей за гос цену и для продажи за "
                                "одну десятую госа. Обдиралово жуткое, но чаще всего нужные вещи продаются "
                                "именно тут. "},
                            {9, "Ну тут всё просто - здесь Вы можете сдать свои вещи на хранение. При приеме "
                                "вещи на хранение с Вас берется плата в размере 5% от гос. стоимости вещи"},
                            {13,
                             "Телепорт - хорошее средство быстро попасть в любую точку на Зоне (не считая "
                             "подземелий). Стоит это удовольствие - 10 мн. за клетку."}};
        QTest::newRow("well")
            << "Form_Kolodec"
            << "Одинокий колодец (3,4)"
            << "Одинокий колодец" << false
            << QStringList{"Искать артефакты в воде", "Попить воды из колодца", "Бросить монетку в колодец"}
            << Descriptions{{2, "Вы можете попытать удачу и попробовать поискать артефакты."},
                            {3, "Вы устали? Нет сил? Тогда выпейте этой водицы, и жизненные силы вернутся к "
                                "вам!"},
                            {4, "Бросьте монетку на удачу, и, возможно, в следующий раз Вы найдёте здесь "
                                "артефакт!"}};
    }
    void menus()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(bool, titlePrompts);
        QFETCH(QStringList, captions);
        QFETCH(Descriptions, descriptions);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        // Before any hover the text is the prompt and no item is highlighted.
        QCOMPARE(w->infoText(), kPrompt);
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label1"))->text(), title);
        QCOMPARE(w->menuItemCount(), captions.size());
        QCOMPARE(highlighted(w), QList<int>());

        // Down the list and back up: always the item under the pointer alone, with its description.
        QList<int> order;
        // Builds the visiting order from Label2 up to the last label and back down to Label2
        // without repeating the last one; for the well's three items this gives 2, 3, 4, 3, 2.
        for (int n = 2; n < captions.size() + 2; ++n)
            order << n;
        for (int n = captions.size(); n >= 2; --n)
            order << n;
        for (const int n : order) {
            auto *item = child<QLabel>(w, QStringLiteral("Label%1").arg(n));
            QVERIFY(item && item->isVisible());
            QCOMPARE(item->text(), captions[n - 2]);
            QTest::mouseMove(item, QPoint(4, item->height() / 2));
            // The highlight follows the pointer alone, so the previous item loses it on each move.
            QCOMPARE(highlighted(w), QList<int>{n});
            // Label n shows items[n − 2] of the form's spec, so the text must match the spec; the
            // literal descriptions check a few items as well.
            QCOMPARE(w->infoText(), w->spec().items[n - 2].description);
            if (descriptions.contains(n))
                QCOMPARE(w->infoText(), descriptions[n]);
        }

        // The frame and Label_Info show the prompt and keep the highlight; the title only in the town.
        const int last = captions.size() + 1;
        QWidget *lastItem = child(w, QStringLiteral("Label%1").arg(last));
        // The last item is hovered again before each move below, so every check starts with it
        // highlighted.
        QTest::mouseMove(lastItem, QPoint(4, 4));
        QWidget *frame = child(w, QStringLiteral("Frame1"));
        QTest::mouseMove(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(w->infoText(), kPrompt);
        // Leaving an item for the frame keeps its highlight.
        QCOMPARE(highlighted(w), QList<int>{last});
        QTest::mouseMove(lastItem, QPoint(4, 4));
        QTest::mouseMove(child(w, QStringLiteral("Label_Info")), QPoint(5, 5));
        QCOMPARE(w->infoText(), kPrompt);
        QTest::mouseMove(lastItem, QPoint(4, 4));
        QTest::mouseMove(child(w, QStringLiteral("Label1")), QPoint(5, 5));
        // Over Label1 the town shows the prompt, while the well keeps the last item's description.
        QCOMPARE(w->infoText(), titlePrompts ? kPrompt : w->spec().items.last().description);
        QCOMPARE(highlighted(w), QList<int>{last});

        // The background empties the text and puts every item back.
        QTest::mouseMove(w, QPoint(w->width() - 3, w->height() - 3));
        QCOMPARE(w->infoText(), QString());
        QCOMPARE(highlighted(w), QList<int>());
    }
};

BRELK_TEST(SmallPlacesTest)
#include "smallplacestest.moc"
