// How long one pointer move takes, label included: over the zone map, over a landmark that computes its cell,
// and over the bath house. Each measured batch is 1000 moves between two cells, so every move changes the text.
#include "atlas/locationwindow.h"
#include "map/mappage.h"
#include "platform/appearance.h"
#include "platform/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

namespace {

constexpr int kMoves = 1000;

void move(QWidget *target, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void report(const char *what, QWidget *target, QPoint a, QPoint b)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kMoves * 10; ++i)
        move(target, i % 2 ? a : b);
    qInfo("%s: %.2f µs a move", what, double(t.nsecsElapsed()) / 1000.0 / (kMoves * 10));
}

} // namespace

class PointerBench : public QObject
{
    Q_OBJECT

    std::unique_ptr<MapPage> m_page;
    QWidget *m_picture = nullptr;
    std::unique_ptr<LocationWindows> m_windows;
    QWidget *m_bana = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_page = std::make_unique<MapPage>();
        m_page->resize(Twips::size(8895, 9855));
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        m_picture = m_page->findChild<QWidget *>(QStringLiteral("Picture_Karta_Zona"));
        m_windows = std::make_unique<LocationWindows>(m_page.get());
        LocationWindow *bana = m_windows->open(QStringLiteral("Form_Bana"));
        QVERIFY(bana && QTest::qWaitForWindowExposed(bana));
        m_bana = bana->picture(0);
    }
    void cleanupTestCase()
    {
        m_windows.reset();
        m_page.reset();
    }

    void mapPicture()
    {
        // Two cells of the cemetery: area lookup, readout and label on every move.
        QBENCHMARK
        {
            for (int i = 0; i < kMoves; ++i)
                move(m_picture, i % 2 ? QPoint(360, 1100) : QPoint(394, 1134));
        }
    }
    void computedLandmark()
    {
        // Two cells of the bandits' farmstead (rule C1).
        QBENCHMARK
        {
            for (int i = 0; i < kMoves; ++i)
                move(m_picture, i % 2 ? QPoint(100, 550) : QPoint(170, 620));
        }
    }
    void bathHouse()
    {
        QBENCHMARK
        {
            for (int i = 0; i < kMoves; ++i)
                move(m_bana, i % 2 ? QPoint(46, 66) : QPoint(80, 40));
        }
    }
    // The same three as one figure each, in microseconds a move.
    void perMove()
    {
        report("map picture", m_picture, QPoint(360, 1100), QPoint(394, 1134));
        report("computed landmark", m_picture, QPoint(100, 550), QPoint(170, 620));
        report("bath house", m_bana, QPoint(46, 66), QPoint(80, 40));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Appearance::apply(app);
    PointerBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "pointerbench.moc"
