/*
 * Data-driven test of the four link labels on the main window's first page. Each row gives the
 * label's object name, its expected target and whether its text is pure blue. The test shows the
 * main window, clicks the label under a shell spy, and checks that exactly one link call went out
 * with the main window as owner. It then checks that copying the address from the context menu
 * gives the same target without a second call, and finally checks the label's cursor and text
 * colour.
 */
#include "app/mainwindow.h"
#include "platform/clicklabel.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QTest>

// The four links of the "Об игре" page open their sites from the main window.
class GamePageLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("blue");
        // Only the first link is drawn in pure blue; the other three have different text colours.
        QTest::newRow("game site") << "Label1"
                                   << "https://www.dremmar.example/" << true;
        QTest::newRow("news forum") << "Label62"
                                    << "https://www.dremmar.example/viewforum.php?f=9" << false;
        QTest::newRow("author") << "Label80"
                                << "https://www.dremmar.example/inf.php?login=Vossik" << false;
        QTest::newRow("merchandise") << "Label81"
                                     << "https://www.zona-shop.example/?c=Brelk" << false;
    }
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, blue);
        TempEnvironment tmp;
        MainWindow w(tmp.env);
        w.show();
        // The label must be exposed and visible, or the mouse click would not reach it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *label = w.findChild<ClickLabel *>(name);
        QVERIFY(label);
        QVERIFY(label->isVisible());

        ShellSpy shell;
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls.front().kind, Shell::Call::Link);
        QCOMPARE(shell.calls.front().target, url);
        QCOMPARE(shell.calls.front().window, &w);
        QCOMPARE(copyAddressFromContextMenu(label), url);
        // Still one call, so copying the address did not open the link.
        QCOMPARE(shell.calls.size(), 1);

        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        // A custom bitmap cursor whose hot spot lies 7 pixels right and 1 down from its top-left
        // corner.
        QCOMPARE(label->cursor().hotSpot(), QPoint(7, 1));
        const QColor text = label->palette().color(QPalette::WindowText);
        QCOMPARE(text == QColor(0, 0, 255), blue);
    }
};

BRELK_TEST(GamePageLinksTest)
#include "gamepagelinks.moc"
