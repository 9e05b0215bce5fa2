/*
 * Checks that each form listed by Atlas::builtInForms is opened by exactly one landmark, by
 * collecting the name of every OpenWindow landmark under its form name.
 */
#include "atlas/registry.h"
#include "map/landmarks.h"
#include "support/testregistry.h"

#include <QTest>

// Every place of the atlas is reached from the zone map, by exactly one landmark.
class PlacesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyPlaceHasExactlyOneLandmark()
    {
        QMap<QString, QStringList> openers;
        for (const Landmarks::Landmark &l : Landmarks::all()) {
            if (l.action == Landmarks::Action::OpenWindow)
                openers[l.formName] << l.name();
        }
        // A failure lists every landmark that opens that form, or none when the form has no
        // opener.
        for (const QString &form : Atlas::builtInForms())
            QVERIFY2(openers.value(form).size() == 1, qPrintable(form + QStringLiteral(" is opened by: ") +
                                                                 openers.value(form).join(QLatin1Char(' '))));
    }
};

BRELK_TEST(PlacesTest)
#include "placestest.moc"
