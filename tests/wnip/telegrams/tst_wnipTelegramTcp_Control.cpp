/*
 * Pins down the TCP control envelope as both wrapper classes write and read it: a two-byte length,
 * high byte first, that counts itself, then the package bytes. Tables of rows feed the serialising
 * and the parsing test, and each row runs through both classes with the same expected result. A
 * last test cuts random streams at each size, so that parse() is seen answering -2 for data still
 * too short and 0 once the envelope is whole.
 */
#include "wnip/telegrams/wnipResponseTcp_Control.h"
#include "wnip/telegrams/wnipTelegramTcp_Control.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Vek;

namespace {

QByteArray hex(const char* text)
{
    // fromHex() skips characters that are not hex digits, so a mistyped digit shortens the bytes
    // instead of failing here.
    return QByteArray::fromHex(text);
}

} // namespace

class tst_wnipTelegramTcp_Control : public QObject
{
    Q_OBJECT
private slots:
    void serialize_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<QByteArray>("envelope");
        QTest::newRow("device status request") << hex("AA022E2E") << hex("0006AA022E2E");
        QTest::newRow("empty package") << QByteArray() << hex("0002");
        // 300 package bytes and the 2 of the length make 302, which is 0x012E: a swapped byte
        // order would show here.
        QTest::newRow("length high byte used") << QByteArray(300, 'x') << hex("012E") + QByteArray(300, 'x');
    }
    void serialize()
    {
        QFETCH(QByteArray, package);
        QFETCH(QByteArray, envelope);
        wnipTelegramTcp_Control sent;
        sent.setPackage(package);
        QCOMPARE(sent.serialize(), envelope);
        wnipResponseTcp_Control received;
        received.setPackage(package);
        QCOMPARE(received.serialize(), envelope);
        QCOMPARE(sent.name(), QStringLiteral("Vek::wnipTelegramTcp_Control"));
        QCOMPARE(received.name(), QStringLiteral("Vek::wnipResponseTcp_Control"));
        // Nothing of the datagram header travels with the envelope.
        QCOMPARE(int(sent.category()), 0);
        QVERIFY(sent.commandName().isEmpty());
    }

    // Both classes parse alike; a failure keeps the previous package.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("package");
        // parse() below puts this package in before each call, so a refused row proves that it
        // survived and an accepted empty one that it was replaced.
        const QByteArray previous = hex("5A5A");
        QTest::newRow("whole envelope") << hex("0006AA022E2E") << 0 << hex("AA022E2E");
        QTest::newRow("empty data") << QByteArray() << -2 << previous;
        QTest::newRow("one byte") << hex("00") << -2 << previous;
        QTest::newRow("two bytes short") << hex("0008AA022E2E") << -2 << previous;
        QTest::newRow("length far beyond the data") << hex("FFFFAA022E2E") << -2 << previous;
        QTest::newRow("start of a second envelope ignored") << hex("0006AA022E2E0006AA") << 0 << hex("AA022E2E");
        QTest::newRow("length 2, empty package") << hex("0002") << 0 << QByteArray();
        // A length below 2 cannot even cover itself; it counts as an empty package, and the bytes
        // after it are not taken.
        QTest::newRow("length 0 not refused, empty package") << hex("0000AA02") << 0 << QByteArray();
        QTest::newRow("length 1 not refused, empty package") << hex("0001") << 0 << QByteArray();
        QTest::newRow("length 3 takes one byte") << hex("0003AA022E") << 0 << hex("AA");
    }
    void parse()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        QFETCH(QByteArray, package);
        wnipResponseTcp_Control received;
        received.setPackage(hex("5A5A"));
        QCOMPARE(received.parse(data), status);
        QCOMPARE(received.package(), package);
        wnipTelegramTcp_Control sent;
        sent.setPackage(hex("5A5A"));
        QCOMPARE(sent.parse(data), status);
        QCOMPARE(sent.package(), package);
    }

    // Any stream arriving in pieces: every prefix shorter than the envelope
    // is incomplete, and from the whole envelope on the package is exact.
    void streamPrefixes()
    {
        // The fixed seed repeats the same packages on each run, so a failing round can be reached
        // again.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 200; ++round) {
            QByteArray package(int(random.bounded(300)), Qt::Uninitialized);
            for (char& byte : package)
                byte = char(random.bounded(256));
            wnipTelegramTcp_Control sent;
            sent.setPackage(package);
            const QByteArray stream = sent.serialize() + hex("00FF0102");
            for (int size = 0; size <= stream.size(); ++size) {
                wnipResponseTcp_Control received;
                const int status = received.parse(stream.left(size));
                // With a 10-byte package the envelope has 12 bytes: sizes 0 to 11 must give -2,
                // and 12 to 16, where the four extra bytes come in, must give 0.
                if (size < package.size() + 2) {
                    QCOMPARE(status, -2);
                    QVERIFY(received.package().isEmpty());
                } else {
                    QCOMPARE(status, 0);
                    QCOMPARE(received.package(), package);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_wnipTelegramTcp_Control)
#include "tst_wnipTelegramTcp_Control.moc"
