// Hostile manifests: a bounded run of broken, mutated and random ones (fixed seed, so a failure repeats). The
// reader must never crash or hang, and whatever it accepts must be a manifest the update window can show.
#include "support/testregistry.h"
#include "update/manifest.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

namespace {

// The one well-formed manifest every mutation starts from: twelve fields over four CRLF lines,
// with version 1.4, data version 17 and size 2100.
const QByteArray kValid = QByteArrayLiteral("\"Версия\", 1.4, 17\r\n\"Размер\", 2100, \"КБ\"\r\n"
                                            "\"Изменения\", \"новые окна, исправления\", \"бункер\"\r\n"
                                            "\"Пауза\", 0, 0\r\n");

// Applies one to six random edits, each at a random offset: removing one to eight bytes, inserting
// a token, overwriting a byte, or cutting off the rest.
QByteArray mutate(QByteArray data, QRandomGenerator &random)
{
    // Tokens aimed at the reader's separators, line ends, number edge cases, odd bytes and an
    // embedded NUL.
    static const QByteArray tokens[] = {",",
                                        "\"",
                                        "\r\n",
                                        "\n",
                                        " ",
                                        "1e308",
                                        "-1",
                                        "99999999999",
                                        "1.5.5",
                                        "\xff\xfe",
                                        QByteArray(1, '\0'),
                                        "NaN",
                                        "&HFFFF",
                                        "."};
    const int edits = 1 + random.bounded(6);
    // The loop stops once the data is empty, because an offset must lie below the size.
    for (int i = 0; i < edits && !data.isEmpty(); ++i) {
        const int at = random.bounded(int(data.size()));
        switch (random.bounded(4)) {
        case 0:
            data.remove(at, 1 + random.bounded(8));
            break;
        case 1:
            data.insert(at, tokens[random.bounded(int(std::size(tokens)))]);
            break;
        case 2:
            data[at] = char(random.bounded(256));
            break;
        default:
            // An offset of 0 empties the data, which ends the edits early.
            data.truncate(at);
            break;
        }
    }
    return data;
}

} // namespace

class ManifestRobustnessTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void brokenManifestsAreRefusedOrSafe()
    {
        // The unmutated manifest must parse, so a refusal below comes from a mutation and not from
        // the base text.
        QVERIFY(Manifest::parse(kValid).has_value());
        // The seed is fixed, so the same inputs come in the same order on every run, and a failure
        // message carries the input in hex.
        QRandomGenerator random(20261212);
        QElapsedTimer clock;
        clock.start();
        int runs = 0, accepted = 0;
        // The run ends at 100000 inputs or after three seconds, whichever comes first; a slow
        // machine still has to get past 1000 inputs.
        for (; runs < 100000 && clock.elapsed() < 3000; ++runs) {
            QByteArray data;
            // Every fifth input is 0 to 299 purely random bytes; the other four are mutations of
            // the valid manifest.
            if (runs % 5 == 0) {
                data.resize(random.bounded(300));
                for (char &c : data)
                    c = char(random.bounded(256));
            } else {
                data = mutate(kValid, random);
            }
            const std::optional<Manifest> m = Manifest::parse(data);
            if (!m)
                continue;
            ++accepted;
            QVERIFY2(std::isfinite(m->ServerVersion), data.toHex().constData());
            // A text field can hold no more characters than the input had bytes.
            QVERIFY2(m->unit.size() <= data.size() && m->programChanges.size() <= data.size() &&
                         m->dataChanges.size() <= data.size(),
                     data.toHex().constData());
        }
        QVERIFY(runs > 1000);
        QVERIFY(accepted > 0); // some mutations keep the manifest whole
    }

    void hugeManifestsAreRefusedAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        // Both a 10 MiB blob and a valid manifest padded by 10 MiB must be refused, and together
        // within one second.
        QVERIFY(!Manifest::parse(QByteArray(10 * 1024 * 1024, 'x')).has_value());
        QVERIFY(!Manifest::parse(kValid + QByteArray(10 * 1024 * 1024, ' ')).has_value());
        QVERIFY(clock.elapsed() < 1000);
    }
};

BRELK_TEST(ManifestRobustnessTest)
#include "manifestrobustnesstest.moc"
