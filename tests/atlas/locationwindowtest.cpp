/*
 * Drives real LocationWindow widgets through a LocationWindows registry rebuilt for every test.
 * The registry's lookup resolves a form name to a built-in spec first and to the testPlaces
 * fixtures otherwise. Tests open windows with openShown, send pointer moves, tooltip events and
 * double-clicks, and read back infoText, the info label, CellState, highlighted menu items and
 * recorded message boxes. cleanup destroys the registry before the owner widget its windows are
 * parented to. The last test checks every built-in spec for asset sizes, unique hotspot names,
 * resolvable message links and well-formed cell ranges.
 */
#include "atlas/locationwindow.h"

#include "atlas/registry.h"
#include "placewalk.h"
#include "platform/twips.h"
#include "support/gui.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace Atlas;

namespace {
const QString kSpider = QStringLiteral("\r\n\r\nЗдоровый паук [5]");
// Text a menu window shows while no item reacts; it matches reactionText(Reaction::Prompt) in the
// model tests.
const QString kPrompt = QStringLiteral("Подведите указатель мыши к интересующему Вас действию.");

// A small well-like menu, a house that borrows its neighbour's picture, and a room with a box.
std::map<QString, LocationSpec> testPlaces()
{
    std::map<QString, LocationSpec> places;

    LocationSpec menu = menuWindow("Form_Menu", "Колодец (1,1)", 6000, 3000);
    menu.labels = {label("Label1", "Колодец", 120, 120, 3000, 255)};
    // Each item's second string is the text shown on hover, as actionMenu checks.
    menu.items = {
        item("Label2", "Первое", "Описание первого", 120, 480, 2400, 255),
        item("Label3", "Второе", "Описание второго", 120, 840, 2400, 255),
        item("Label4", "Третье", "Описание третьего", 120, 1200, 2400, 255),
    };
    info(menu, 3000, 120, 2880, 2700);
    places[menu.formName] = menu;

    LocationSpec room = mapWindow("Form_Room", "Комната (1,1)", 6000, 3000);
    // Uses the "bana" asset. Image3 carries a tooltip and a box message, Image5 runs Image3's
    // message, and the wall beneath covers the rest.
    room.pictures = {picture("Picture1", "bana", 240, 240, 161, 162,
                             {
                                 spot("Image3", 480, 480, 495, 495, "Зона (1,1)", {"Бандит (молодой) [15]"})
                                     .tip(" Тут находится ящик ")
                                     .box("Ящик", "В этом ящике находится смарт-карта"),
                                 spot("Image5", 960, 480, 495, 495, "Зона (2,1)", {}).runs("Image3"),
                                 wall("Image4", 0, 0, 2415, 2415),
                             })};
    info(room, 2880, 120, 3000, 2550);
    places[room.formName] = room;

    LocationSpec borrower = mapWindow("Form_Borrower", "Дом (2,2)", 6000, 3000);
    // Its only hotspot is a wall starting 240 twips above the picture; pictureOf makes the window
    // show Form_Room's image.
    borrower.pictures = {picture("Picture1", "", 240, 240, 161, 162, {wall("Image4", 0, -240, 2415, 2415)})};
    borrower.pictureOf = QStringLiteral("Form_Room");
    info(borrower, 2880, 120, 3000, 2550);
    places[borrower.formName] = borrower;
    return places;
}
} // namespace

class LocationWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<LocationWindows> m_windows;
    // The registry's lookup hands out addresses of these entries, which stay valid while the test
    // object lives.
    std::map<QString, LocationSpec> m_places = testPlaces();

    // Returns nullptr both for an unknown form and for a window that never gets exposed, so one
    // QVERIFY covers both.
    LocationWindow *openShown(const QString &form)
    {
        LocationWindow *w = m_windows->open(form);
        if (w && !QTest::qWaitForWindowExposed(w))
            return nullptr;
        return w;
    }
    static QPoint px(int twipsX, int twipsY) { return Gui::px(twipsX, twipsY); }
    // findChild returns nullptr when no child has the name or the cast to T fails.
    template <typename T = QWidget> static T *child(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QString::fromLatin1(name));
    }

    static void doubleClick(QWidget *w, QPoint pos) { Gui::doubleClick(w, pos); }

private Q_SLOTS:
    // A closed window is kept by its registry, so a fresh owner and registry per test stop windows
    // and their cells leaking between tests.
    void init()
    {
        m_owner = std::make_unique<QWidget>();
        // Built-in specs are looked up before the fixtures, so a fixture named like a built-in
        // form would never be used.
        m_windows = std::make_unique<LocationWindows>(m_owner.get(),
                                                      [this](const QString &form) -> const LocationSpec * {
                                                          if (const LocationSpec *builtIn = builtInSpec(form))
                                                              return builtIn;
                                                          const auto it = m_places.find(form);
                                                          return it == m_places.end() ? nullptr : &it->second;
                                                      });
    }
    void cleanup()
    {
        // The registry goes first so it never holds windows whose parent has already been
        // destroyed.
        m_windows.reset();
        m_owner.reset();
    }

    // The bath house, walked with real pointer moves; picture points are pixels of its 161 × 162 picture.
    void bathHouseWalk()
    {
        LocationWindow *w = openShown(QStringLiteral("Form_Bana"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Деревянная банька (-7,-1)"));
        QWidget *picture = child(w, "Picture1");
        // 161 × 162 pixels; the point comments below multiply by 15, e.g. (46,66) becomes
        // (690,990) twips.
        QCOMPARE(picture->size(), QSize(161, 162));
        auto *info = child<QLabel>(w, "Label_Info");
        QCOMPARE(w->infoText(), QString());

        QTest::mouseMove(picture, QPoint(46, 66)); // (690, 990): offset (210, 510)
        QCOMPARE(w->infoText(), QStringLiteral("Баня (-9,-2)") + kSpider);
        // The label shows the text with LF line ends, while infoText keeps CRLF.
        QCOMPARE(info->text(), QStringLiteral("Баня (-9,-2)\n\nЗдоровый паук [5]"));
        QTest::mouseMove(picture,
                         QPoint(63, 46)); // (945, 690): offset (465, 210), a dead strip for the column
        QCOMPARE(w->infoText(), QStringLiteral("Баня (-9,-3)") + kSpider);
        // (1605,1605) twips falls on the exit spot, whose text leaves the stored cell alone.
        QTest::mouseMove(picture, QPoint(107, 107));
        QCOMPARE(w->infoText(), QStringLiteral("Выход на улицу (-7,-1)") + kSpider);
        QTest::mouseMove(picture, QPoint(7, 7));
        QCOMPARE(w->infoText(), QStringLiteral("Здесь нельзя пройти"));
        // The stored cell is still (-9,-3) from the dead-strip move; the exit and the wall did not
        // change it.
        QCOMPARE(w->state().column, qint16(-9));
        QCOMPARE(w->state().row, qint16(-3));

        // Frame1 does not react; Label_Info and the background empty the text.
        QGroupBox *frame = child<QGroupBox>(w, "Frame1");
        QCOMPARE(frame->title(), QStringLiteral("Информация"));
        // The frame has no reaction, so the previous wall text stays.
        QTest::mouseMove(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(w->infoText(), QStringLiteral("Здесь нельзя пройти"));
        QTest::mouseMove(info, QPoint(5, 5));
        QCOMPARE(w->infoText(), QString());
        QTest::mouseMove(picture, QPoint(107, 107));
        QTest::mouseMove(w, QPoint(3, w->height() - 3));
        QCOMPARE(w->infoText(), QString());

        // Closing keeps the window and its cell; the first move into a dead strip shows the stored column.
        w->close();
        QVERIFY(!w->isVisible());
        // Reopening returns the same window object, with its CellState still holding column -9.
        QCOMPARE(openShown(QStringLiteral("Form_Bana")), w);
        QTest::mouseMove(picture, QPoint(63, 100)); // offset (465, 1020): row -1
        QCOMPARE(w->infoText(), QStringLiteral("Баня (-9,-1)") + kSpider);
        // Only one window was ever created for the form.
        QCOMPARE(m_owner->findChildren<LocationWindow *>().size(), 1);
    }

    void unknownPlaceOpensNothing()
    {
        QVERIFY(!m_windows->open(QStringLiteral("Form_Nowhere")));
        // A failed open leaves no half-built window under the owner.
        QVERIFY(m_owner->findChildren<LocationWindow *>().isEmpty());
    }

    // A screen reader meets a place's window as a window named by its caption, not as a filler.
    void aPlaceIsAWindowToAScreenReader()
    {
        LocationWindow *w = openShown(QStringLiteral("Form_Bana"));
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Деревянная банька (-7,-1)"));
    }

    void boxTooltipAndMessages()
    {
        // Collects each message box the window shows, so the test can count and inspect them.
        MessageBoxSpy spy;
        LocationWindow *w = openShown(QStringLiteral("Form_Room"));
        QWidget *picture = child(w, "Picture1");
        const QPoint box = px(600, 600);
        // Sends the tooltip help event directly instead of waiting for a hover delay.
        QHelpEvent help(QEvent::ToolTip, box, picture->mapToGlobal(box));
        QApplication::sendEvent(picture, &help);
        // The tooltip appears asynchronously, hence the retrying compare.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral(" Тут находится ящик "));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        doubleClick(picture, box);
        doubleClick(picture, px(1000, 600)); // runs the box's message
        doubleClick(picture, px(100, 100));  // a wall says nothing
        // The box and the hotspot that runs it each show the box message; the wall shows nothing,
        // so two in all.
        QCOMPARE(spy.shown.size(), 2);
        for (const MessageBox::Shown &s : spy.shown) {
            QCOMPARE(s.title, QStringLiteral("Ящик"));
            QCOMPARE(s.text, QStringLiteral("В этом ящике находится смарт-карта"));
            QCOMPARE(s.icon, MessageBox::Information);
            QCOMPARE(s.buttons, MessageBox::Ok);
        }
        // Neither the tooltip event nor the double-clicks set the information text.
        QCOMPARE(w->infoText(), QString());
    }

    // A house without a picture of its own loads its neighbour hidden and shows that picture.
    void borrowedPicture()
    {
        LocationWindow *w = openShown(QStringLiteral("Form_Borrower"));
        // existing returns an already loaded window without opening it; here it was loaded only to
        // supply the picture.
        LocationWindow *room = m_windows->existing(QStringLiteral("Form_Room"));
        QVERIFY(room);
        QVERIFY(!room->isVisible());
        QVERIFY(!w->picture(0)->pixmap().isNull());
        // The borrowed pixmap must be the neighbour's image, compared pixel by pixel.
        QCOMPARE(w->picture(0)->pixmap().toImage(), room->picture(0)->pixmap().toImage());
        // The wall hotspot starts above the picture; its top row still reads as a wall.
        QTest::mouseMove(w->picture(0), QPoint(5, 1));
        QCOMPARE(w->infoText(), QStringLiteral("Здесь нельзя пройти"));
    }

    void actionMenu()
    {
        LocationWindow *w = openShown(QStringLiteral("Form_Menu"));
        QCOMPARE(w->infoText(), kPrompt);
        // Item numbers follow the labels' name suffixes: hovering Label2 gives 2.
        const auto highlighted = [w] { return PlaceWalk::highlighted(w); };
        QCOMPARE(highlighted(), QList<int>());

        QTest::mouseMove(child(w, "Label2"), QPoint(5, 5));
        QCOMPARE(w->infoText(), QStringLiteral("Описание первого"));
        QCOMPARE(highlighted(), QList<int>{2});
        QTest::mouseMove(child(w, "Label4"), QPoint(5, 5));
        QCOMPARE(w->infoText(), QStringLiteral("Описание третьего"));
        QCOMPARE(highlighted(), QList<int>{4});

        // The frame and the information label show the prompt and keep the highlight.
        QWidget *frame = child(w, "Frame1");
        QTest::mouseMove(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(w->infoText(), kPrompt);
        QTest::mouseMove(child(w, "Label3"), QPoint(5, 5));
        QTest::mouseMove(child(w, "Label_Info"), QPoint(5, 5));
        QCOMPARE(w->infoText(), kPrompt);
        // Moving from Label3 onto the info label shows the prompt but keeps item 3 highlighted.
        QCOMPARE(highlighted(), QList<int>{3});
        // The title has no reaction of its own here.
        QTest::mouseMove(child(w, "Label1"), QPoint(5, 5));
        QCOMPARE(w->infoText(), kPrompt);

        // The background empties the text and resets every item.
        QTest::mouseMove(w, QPoint(5, w->height() - 5));
        QCOMPARE(w->infoText(), QString());
        QCOMPARE(highlighted(), QList<int>());
    }

    // Every built-in place: its pictures exist in the program at their sizes, its hotspot names are unique and
    // every double-click it passes on reaches a message.
    void builtInPlaces()
    {
        const QStringList forms = builtInForms();
        QVERIFY(forms.contains(QStringLiteral("Form_Bana")));
        for (const QString &form : forms) {
            const LocationSpec *s = builtInSpec(form);
            QVERIFY2(s, qPrintable(form));
            QCOMPARE(s->formName, form);
            QSet<QString> names;
            for (const PictureSpec &p : s->pictures) {
                if (!p.asset.isEmpty()) {
                    const QImage image(assetPath(p.asset));
                    QVERIFY2(!image.isNull(), qPrintable(form + QLatin1Char(' ') + p.asset));
                    // The image's pixel size times 15 must fit the picture rect in twips, e.g. a
                    // 161-pixel-wide image needs at least 2415 twips.
                    QVERIFY2(image.width() * 15 <= p.rect.width() && image.height() * 15 <= p.rect.height(),
                             qPrintable(form + QLatin1Char(' ') + p.asset));
                }
                QVERIFY2(QRect(QPoint(), s->size).contains(p.rect),
                         qPrintable(form + QLatin1Char(' ') + p.name));
                for (const Hotspot &h : p.hotspots) {
                    // The set is per form and spans all its pictures, so names must be unique
                    // across pictures too.
                    QVERIFY2(!names.contains(h.name), qPrintable(form + QLatin1Char(' ') + h.name));
                    names.insert(h.name);
                    // A runs link must resolve to a message, otherwise a double-click on that
                    // hotspot would show nothing.
                    if (!h.messageOf.isEmpty())
                        QVERIFY2(messageFor(*s, h), qPrintable(form + QLatin1Char(' ') + h.name));
                    if (h.kind == HotspotKind::CellRange) {
                        // Each axis of a cell range needs a fixed value or at least one band to
                        // yield a number.
                        QVERIFY(h.column.isFixed || !h.column.bands.isEmpty());
                        QVERIFY(h.row.isFixed || !h.row.bands.isEmpty());
                        // The text appends the coordinates after the head, e.g. "Коридор (" plus
                        // "2,7)" gives "Коридор (2,7)", so the head must end with the opening
                        // bracket.
                        QVERIFY(h.head.endsWith(QLatin1Char('(')));
                    }
                }
            }
            // The information frame, like every picture, must lie inside the window's size.
            QVERIFY2(QRect(QPoint(), s->size).contains(s->frame), qPrintable(form));
        }
    }
};

BRELK_TEST(LocationWindowTest)
#include "locationwindowtest.moc"
