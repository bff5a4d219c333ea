/*
 * Runs tcMacAddress through tables of byte arrays and texts and compares the upper-case,
 * colon-separated text and the stored bytes it yields. Qt Test calls each slot ending in _data
 * first and then runs the slot without that ending once per row, so column names and types must
 * agree with the QFETCH lines. The last slot compares addresses wrapped in QVariant.
 */
#include "common/utils/tcMacAddress.h"

#include <QtTest>

using namespace Vek;

class tst_tcMacAddress : public QObject
{
    Q_OBJECT
private slots:
    void fromBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("six bytes, upper case")
                << QByteArray::fromHex("001a2b3c4d5e") << "00:1A:2B:3C:4D:5E" << QByteArray::fromHex("001a2b3c4d5e");
        QTest::newRow("short input padded")
                << QByteArray::fromHex("1234") << "12:34:00:00:00:00" << QByteArray::fromHex("123400000000");
        QTest::newRow("long input cut")
                << QByteArray::fromHex("0102030405060708") << "01:02:03:04:05:06" << QByteArray::fromHex("010203040506");
        QTest::newRow("empty input padded") << QByteArray() << "00:00:00:00:00:00" << QByteArray(6, '\0');
    }
    void fromBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // The constructor and setAddress must normalise alike: two bytes 12 34 become 12 34 00 00
        // 00 00 by either route.
        const tcMacAddress address(bytes);
        QCOMPARE(address.toString(), text);
        QCOMPARE(address.address(), stored);
        tcMacAddress set;
        set.setAddress(bytes);
        QCOMPARE(set, address);
    }

    void defaultHasNoBytes()
    {
        const tcMacAddress address;
        // A default address stores no bytes, while one built from an empty array stores six zeros;
        // the text is the same for both.
        QVERIFY(address.address().isEmpty());
        QCOMPARE(address.toString(), QStringLiteral("00:00:00:00:00:00"));
    }

    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("colon separated") << "00:1a:2B:3c:4D:5e" << "00:1A:2B:3C:4D:5E";
        QTest::newRow("plain digits") << "001A2B3C4D5E" << "00:1A:2B:3C:4D:5E";
        QTest::newRow("other characters skipped") << "00-1A-2B zz 3C.4D.5E" << "00:1A:2B:3C:4D:5E";
        QTest::newRow("short padded") << "12:34" << "12:34:00:00:00:00";
        QTest::newRow("long cut") << "01:02:03:04:05:06:07" << "01:02:03:04:05:06";
        // Digits count in pairs only, so the lone 3 is dropped instead of becoming 03 or 30.
        QTest::newRow("odd digit dropped") << "12:3" << "12:00:00:00:00:00";
        QTest::newRow("empty") << "" << "00:00:00:00:00:00";
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(tcMacAddress(text).toString(), expected);
    }

    void equalAddressInAVariantIsEqual()
    {
        const QVariant a = QVariant::fromValue(tcMacAddress(QByteArray::fromHex("001a2b3c4d5e")));
        const QVariant b = QVariant::fromValue(tcMacAddress(QStringLiteral("00:1A:2B:3C:4D:5E")));
        // Differs from the others in its last byte alone, 5f against 5e, so a comparison that
        // ignored the content would fail.
        const QVariant c = QVariant::fromValue(tcMacAddress(QByteArray::fromHex("001a2b3c4d5f")));
        QCOMPARE(QByteArray(a.typeName()), QByteArray("Vek::tcMacAddress"));
        QVERIFY(a == b);
        QVERIFY(a != c);
    }
};

QTEST_GUILESS_MAIN(tst_tcMacAddress)
#include "tst_tcMacAddress.moc"
