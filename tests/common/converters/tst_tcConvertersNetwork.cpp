/*
 * Reads text as MAC or host addresses and checks the one normalised form in which they are written
 * back. The table-driven test picks one of two converters through their common base, turns the
 * text into a variant and writes that variant again, so a row covers both directions at once. The
 * other tests hand the converters variants of foreign types and compare variants from separate
 * reads. The converters are locals of each test, so nothing is shared between them.
 */
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/utils/tcMacAddress.h"

#include <QtTest>

using namespace Vek;

// The address and MAC converters: what they read from text and write back.
class tst_tcConvertersNetwork : public QObject
{
    Q_OBJECT
private slots:
    void readAndWriteBack_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("MAC in lower case") << "Vek::tcMacAddress" << "00:1a:2b:3c:4d:5e" << "00:1A:2B:3C:4D:5E";
        QTest::newRow("short MAC padded with zero bytes") << "Vek::tcMacAddress" << "001A2B" << "00:1A:2B:00:00:00";
        QTest::newRow("long MAC cut to six bytes") << "Vek::tcMacAddress" << "00-1a-2b-3c-4d-5e-ff" << "00:1A:2B:3C:4D:5E";
        // The digits left after x, the colon, g and the blank are skipped are 0, 0, 1 and a. They
        // make the bytes 00 and 1A, and four zero bytes fill the rest.
        QTest::newRow("MAC skips what is no digit") << "Vek::tcMacAddress" << "0x:0g1 a" << "00:1A:00:00:00:00";
        QTest::newRow("empty MAC") << "Vek::tcMacAddress" << "" << "00:00:00:00:00:00";
        QTest::newRow("IPv4 address") << "QHostAddress" << "192.0.2.7" << "192.0.2.7";
        QTest::newRow("IPv6 address") << "QHostAddress" << "::1" << "::1";
        QTest::newRow("empty text is the null address") << "QHostAddress" << "" << "";
        // Text that is no address gives the null address, just as empty text does, so the two
        // cannot be told apart after reading.
        QTest::newRow("no address") << "QHostAddress" << "lab" << "";
        QTest::newRow("address out of range") << "QHostAddress" << "192.0.2.256" << "";
    }
    void readAndWriteBack()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, written);
        const tcConverter_QHostAddress address;
        const tcConverter_tcMacAddress mac;
        // The cast gives both branches the base type, so the reference binds to one of the two
        // locals without a copy. Any type other than the host address name falls to the MAC
        // converter, and the next check catches a misspelt one.
        const tcAbstractConverter& converter = type == address.typeName()
                                                       ? static_cast<const tcAbstractConverter&>(address)
                                                       : mac;
        QCOMPARE(converter.typeName(), type);
        const QVariant read = converter.fromString(text);
        QCOMPARE(QString::fromLatin1(read.typeName()), type);
        QCOMPARE(converter.toString(read), written);
        if (type == address.typeName())
            QCOMPARE(read.value<QHostAddress>().isNull(), written.isEmpty());
    }

    // A value of another type writes as the empty value of the converter's.
    void foreignValues()
    {
        const tcConverter_QHostAddress address;
        const tcConverter_tcMacAddress mac;
        // The last value spells a valid address, but it is a string variant and must not be parsed
        // on writing.
        for (const QVariant& value : {QVariant(), QVariant(5), QVariant(QStringLiteral("192.0.2.7"))}) {
            QCOMPARE(address.toString(value), QString());
            QCOMPARE(mac.toString(value), QStringLiteral("00:00:00:00:00:00"));
        }
        // A MAC held with a wrong length is written as all zero.
        QCOMPARE(mac.toString(QVariant::fromValue(tcMacAddress())), QStringLiteral("00:00:00:00:00:00"));
    }

    // Two addresses read apart are equal variants, so a data item storing
    // the same address again does not notify.
    void equalValuesReadApartCompareEqual()
    {
        const tcConverter_QHostAddress address;
        const tcConverter_tcMacAddress mac;
        QCOMPARE(address.fromString(QStringLiteral("192.0.2.7")), address.fromString(QStringLiteral("192.0.2.7")));
        QVERIFY(address.fromString(QStringLiteral("192.0.2.7")) != address.fromString(QStringLiteral("192.0.2.8")));
        // Separators do not count, so both spellings give the same six bytes.
        QCOMPARE(mac.fromString(QStringLiteral("02:00:00:00:00:01")), mac.fromString(QStringLiteral("020000000001")));
        QVERIFY(mac.fromString(QStringLiteral("02:00:00:00:00:01")) != mac.fromString(QStringLiteral("02:00:00:00:00:02")));
    }
};

QTEST_GUILESS_MAIN(tst_tcConvertersNetwork)
#include "tst_tcConvertersNetwork.moc"
