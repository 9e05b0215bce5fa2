/*
 * Checks the clan list page against tables of expected addresses, positions given in twips and
 * scroll values. Each init builds a fresh ClanPage sized through Twips::size, and each test finds
 * controls by object name and compares them after converting twips to pixels with the Twips
 * helpers. Clicks on emblems and site labels are observed through the calls a ShellSpy collects,
 * and the context-menu copy through copyAddressFromContextMenu. The scroll tests move VScroll1 and
 * read where Frame_Klans lands in its viewport. The Label26 tests set its tooltip with mouse
 * buttons, both through QTest events and by calling its MouseUp handler directly.
 */
#include "clans/clanpage.h"

#include "clans/clantable.h"
#include "platform/clicklabel.h"
#include "platform/twips.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QFrame>
#include <QScrollBar>
#include <QTest>

namespace {

// Shared start of every emblem's expected address. Each row appends the clan part, which need not
// match the control name, as with Image_Elites and elites, or Image_PI and PIclan.
const QString kGame = QStringLiteral("https://www.dremmar.example/clanenc.php?name=");

// One step of a mouse sequence: press is true for a press of button and false for its release.
struct Press
{
    bool press;
    Qt::MouseButton button;
};

} // namespace

// Lets QList<Press> serve as a test-data column type, which addColumn and QFETCH need in
// stalkerzToolTip.
Q_DECLARE_METATYPE(QList<Press>)

class ClanPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClanPage> m_page;

    // A missing name only logs a warning and returns null. A caller that uses the result
    // unchecked, as entriesFitTheirRows does for site controls, needs the name to exist.
    template <typename T = QWidget> T *control(const QString &name)
    {
        T *w = m_page->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    QFrame *frame() { return control<QFrame>(QStringLiteral("Frame_Klans")); }
    QScrollBar *scrollBar() { return control<QScrollBar>(QStringLiteral("VScroll1")); }

private Q_SLOTS:
    void init()
    {
        m_page = std::make_unique<ClanPage>();
        m_page->resize(Twips::size(8895, 9855));
        m_page->show();
        // Exposure is waited for, not activation, as no test here uses keyboard focus.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanup() { m_page.reset(); }

    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        const char *emblems[][2] = {
            {"Image_dozor", "dozor"},
            {"Image_Stalkerz", "Stalkerz"},
            {"Image_Ligers", "Ligers"},
            {"Image_Bersercers", "Bersercers"},
            {"Image_Black_Palmira", "Black_Palmira"},
            {"Image_Darkness", "Darkness"},
            {"Image_Elites", "elites"},
            {"Image_Doomed", "Doomed"},
            {"Image_Explorers", "Explorers"},
            {"Image_BIOHAZARD", "BIOHAZARD"},
            {"Image_ToxicGuards", "ToxicGuards"},
            {"Image_roza", "roza"},
            {"Image_Apocalipsys", "Apocalipsys"},
            {"Image_Piratez", "Piratez"},
            {"Image_medveds", "medveds"},
            {"Image_DarkSpiders", "DarkSpiders"},
            {"Image_PI", "PIclan"},
            {"Image_Inquisition", "Inquisition"},
            {"Image_SWDep", "Swdep"},
            {"Image_UnitedNations", "UnitedNations"},
        };
        // In each emblem row the name is its control and the URL is the shared start plus the clan
        // part.
        for (const auto &e : emblems)
            QTest::newRow(e[0]) << QString::fromLatin1(e[0]) << kGame + QLatin1String(e[1]);
        // Site labels carry their full address, and there are 17 of them against 20 emblems.
        const char *sites[][2] = {
            {"Label13", "https://stalkerz.example.org/"},
            {"Label23", "https://ligers-clan.example.net/"},
            {"Label18", "https://bersercers.example.com/"},
            {"Label24", "https://elites.example.org/"},
            {"Label30", "https://doomed.example/"},
            {"Label33", "https://explorers.example.net/"},
            {"Label40", "https://biohazard-clan.example/"},
            {"Label44", "https://toxicguards.example.com/"},
            {"Label48", "https://bratstvo-rozy.example.org/"},
            {"Label52", "https://apocalipsys.example.net/"},
            {"Label56", "https://piratez.example/"},
            {"Label144", "https://medveds.example.com/"},
            {"Label149", "https://darkspiders.example.org/"},
            {"Label71", "https://piclan.example.net/"},
            {"Label68", "https://inquisition.example/"},
            {"Label74", "https://swdep.example.com/"},
            {"Label77", "https://unitednations.example.org/"},
        };
        for (const auto &s : sites)
            QTest::newRow(s[0]) << QString::fromLatin1(s[0]) << QString::fromLatin1(s[1]);
    }
    // Every emblem opens the clan's encyclopedia page, every site label the address it shows, in blue, with the
    // link cursor.
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        auto *label = control<ClickLabel>(name);
        QVERIFY(label);
        // The spy is made per row, so its list of calls starts empty.
        ShellSpy shell;
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls.front().kind, Shell::Call::Link);
        QCOMPARE(shell.calls.front().target, url);
        // The page itself is passed as the window for the call.
        QCOMPARE(shell.calls.front().window, m_page.get());

        // The right button opens nothing; its menu copies the address instead.
        QCOMPARE(copyAddressFromContextMenu(label), url);
        QCOMPARE(shell.calls.size(), 1);

        // Emblems show a 25 by 15 pixmap and no text, so the text, colour and cursor checks apply
        // to site labels only.
        if (name.startsWith(QLatin1String("Image_"))) {
            QCOMPARE(label->pixmap().size(), QSize(25, 15));
            return;
        }
        QCOMPARE(label->text(), url);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // A bitmap cursor with its hot spot at 7,1, not one of Qt's standard shapes.
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label->cursor().hotSpot(), QPoint(7, 1));
    }

    void positions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips"); // a width of 0: as wide as the caption
        QTest::newRow("viewport") << "Frame5_forFrameKlans" << QRect(120, 720, 8175, 9015);
        QTest::newRow("scroll bar") << "VScroll1" << QRect(8280, 720, 375, 9015);
        QTest::newRow("frame") << "Frame_Klans" << QRect(0, 0, 8145, 40515);
        QTest::newRow("first emblem") << "Image_dozor" << QRect(240, 240, 375, 225);
        QTest::newRow("first title") << "Label4" << QRect(720, 240, 0, 195);
        QTest::newRow("narrow emblem") << "Image_Elites" << QRect(240, 7440, 330, 225);
        QTest::newRow("emblem after a long text") << "Image_BIOHAZARD" << QRect(240, 13440, 375, 225);
        QTest::newRow("site caption after a long text") << "Label34" << QRect(720, 12960, 2175, 255);
        QTest::newRow("site after a long text") << "Label33" << QRect(2880, 12960, 0, 195);
        QTest::newRow("site after the longest text") << "Label74" << QRect(2880, 36600, 0, 195);
        QTest::newRow("last emblem") << "Image_UnitedNations" << QRect(240, 37080, 375, 225);
        QTest::newRow("last description") << "Label79" << QRect(720, 37320, 7335, 0);
        QTest::newRow("last site caption") << "Label78" << QRect(720, 39840, 2175, 255);
        QTest::newRow("last site") << "Label77" << QRect(2880, 39840, 0, 195);
    }
    void positions()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QWidget *w = control(name);
        QVERIFY(w);
        // The whole rectangle is converted at once. The position is compared in every row, and
        // each dimension only when it is non-zero.
        const QRect expected = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
        QCOMPARE(w->pos(), expected.topLeft());
        if (twips.width())
            QCOMPARE(w->width(), expected.width());
        // A height of 0 likewise skips the height check, as in the last description's row.
        if (twips.height())
            QCOMPARE(w->height(), expected.height());
    }

    // Each description shows its whole text and ends above its site row, each row above the next entry, and
    // nothing runs past the frame's right edge or bottom.
    void entriesFitTheirRows()
    {
        // The 20 entries match the 20 emblems in links_data.
        const QList<Clans::Entry> &entries = Clans::entries();
        QCOMPARE(entries.size(), 20);
        for (int i = 0; i < entries.size(); ++i) {
            const Clans::Entry &e = entries[i];
            // next is the pixel top of the following entry, or the frame height for the last one.
            // geometry().bottom() is the last pixel row, so < next lets rows touch but not
            // overlap.
            const int next = i + 1 < entries.size() ? Twips::toPixels(entries[i + 1].top) : frame()->height();
            auto *description = control<QLabel>(e.descriptionLabel);
            QVERIFY(description);
            // heightForWidth gives the height the text needs at the label's width; any less would
            // cut off lines.
            QVERIFY2(description->height() >= description->heightForWidth(description->width()),
                     qPrintable(e.descriptionLabel));
            // A description with a site row must end above that row, and one without must end
            // above the next entry.
            const int below = e.hasSite() ? Twips::toPixels(e.siteTop) : next;
            QVERIFY2(description->geometry().bottom() < below, qPrintable(e.descriptionLabel));
            QStringList row = {e.emblem, e.titleLabel, e.descriptionLabel};
            if (e.hasSite()) {
                row << e.siteCaptionLabel << e.siteLabel;
                QVERIFY2(control(e.siteCaptionLabel)->geometry().bottom() < next,
                         qPrintable(e.siteCaptionLabel));
            }
            // right() is the last pixel column, so every control must end inside the frame's
            // width.
            for (const QString &name : row)
                QVERIFY2(control(name)->geometry().right() < frame()->width(), qPrintable(name));
        }
    }

    void titles()
    {
        auto *label = control<QLabel>(QStringLiteral("Label146"));
        QCOMPARE(label->toolTip(), QStringLiteral(" Глава клана: *Не известно* "));
        QVERIFY(label->font().bold());
        QVERIFY(label->font().underline());
        QCOMPARE(label->text(), QStringLiteral("DarkSpiders"));
        // The label is at least as wide as its size hint, so its text is not clipped.
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    void scrolling_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("frameTop");
        // The range starts at 1, where the frame sits at the top. One arrow step is 251 and the
        // maximum is 31450, and the frame moves up by that many twips.
        QTest::newRow("min") << 1 << 0;
        QTest::newRow("one arrow step") << 251 << Twips::toPixels(-251);
        QTest::newRow("max") << 31450 << Twips::toPixels(-31450);
    }
    void scrolling()
    {
        QFETCH(int, value);
        QFETCH(int, frameTop);
        QCOMPARE(scrollBar()->value(), 1);
        QCOMPARE(frame()->y(), 0);

        // The bar goes to the maximum first so that every row changes its value: setting a
        // QScrollBar to the value it already holds emits no change, and the min row would then
        // test nothing.
        scrollBar()->setValue(31450);
        scrollBar()->setValue(value);
        QCOMPARE(frame()->y(), frameTop);

        // At the bottom the last site row lies inside the viewport.
        scrollBar()->setValue(31450);
        QWidget *viewport = control(QStringLiteral("Frame5_forFrameKlans"));
        for (const char *name : {"Label77", "Label78"}) {
            QWidget *w = control(QString::fromLatin1(name));
            // The label's rectangle in viewport coordinates must lie wholly inside the viewport's
            // own rectangle.
            const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
            QVERIFY2(viewport->rect().contains(shown), name);
        }
    }

    void arrowsAndTrough()
    {
        scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // One arrow step adds 251 and one page step adds 2500, reaching 2751, so the frame moves
        // up by 2751 twips.
        QCOMPARE(scrollBar()->value(), 251);
        scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(scrollBar()->value(), 2751);
        QCOMPARE(frame()->y(), Twips::toPixels(-2751));
    }

    void stalkerzToolTip_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<bool>("set");
        // Only a right press and release with no other button held sets the tip; a second button
        // pressed during the pair leaves it empty.
        QTest::newRow("right") << QList<Press>{{true, Qt::RightButton}, {false, Qt::RightButton}} << true;
        QTest::newRow("left") << QList<Press>{{true, Qt::LeftButton}, {false, Qt::LeftButton}} << false;
        QTest::newRow("middle") << QList<Press>{{true, Qt::MiddleButton}, {false, Qt::MiddleButton}} << false;
        QTest::newRow("right released while left is held")
            << QList<Press>{{true, Qt::LeftButton}, {true, Qt::RightButton}, {false, Qt::RightButton}}
            << false;
        QTest::newRow("left released while right is held")
            << QList<Press>{{true, Qt::RightButton}, {true, Qt::LeftButton}, {false, Qt::LeftButton}}
            << false;
    }
    void stalkerzToolTip()
    {
        QFETCH(QList<Press>, presses);
        QFETCH(bool, set);
        auto *label = control<QLabel>(QStringLiteral("Label26"));
        QVERIFY(label->toolTip().isEmpty());
        // Presses and releases reach the label in order, so QGuiApplication's button state follows
        // them.
        for (const Press &p : presses) {
            if (p.press)
                QTest::mousePress(label, p.button);
            else
                QTest::mouseRelease(label, p.button);
        }
        QCOMPARE(
            label->toolTip(),
            set ? QStringLiteral(" Stalkerz - это самый лучший клан! Мы FOREVER! Вступайте в Stalkerz, и вы "
                                 "не ошибётесь! ")
                : QString());
        // Release whatever is still held, so the next row starts with no button down.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (QGuiApplication::mouseButtons() & b)
                QTest::mouseRelease(label, b);
        }
    }

    void stalkerzToolTipByButtonCode_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("set");
        // Raw button codes go straight to the handler. Only 2 sets the tip, just as only the right
        // button does in stalkerzToolTip.
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << false;
        QTest::newRow("4") << 4 << false;
        QTest::newRow("6") << 6 << false;
    }
    void stalkerzToolTipByButtonCode()
    {
        QFETCH(int, button);
        QFETCH(bool, set);
        // The handler is called directly, with zeros for its other three arguments and no QTest
        // events. Each row starts from init's new page, so the tip is empty before the call.
        m_page->Label26_MouseUp(button, 0, 0, 0);
        QCOMPARE(control(QStringLiteral("Label26"))->toolTip().isEmpty(), !set);
    }
};

BRELK_TEST(ClanPageTest)
#include "clanpagetest.moc"
