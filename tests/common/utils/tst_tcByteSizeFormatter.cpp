/*
 * Checks how a byte count is split into a unit and a formatted number. The two are obtained by
 * separate calls that must agree on the same power of 1024, so each row tests them together. Rows
 * sit on and just beside the unit boundaries, where rounding matters, and sizes of zero or less
 * have their own test because they also log a warning.
 */
#include "common/utils/tcByteSizeFormatter.h"
#include "common/utils/tcUtilsApplication.h"

#include <QRegularExpression>
#include <QtTest>

#include <limits>

using namespace Vek;

namespace {
// The shift is done in 64 bits, since a plain int would overflow for the larger units. Exponents
// from 0 to 62 are valid.
constexpr qint64 power(int exponent) { return qint64(1) << exponent; }
} // namespace

class tst_tcByteSizeFormatter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The warning expected in sizesOfZeroOrLess is written only while this category is on.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
    }

    void unitAndValue_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::newRow("one byte") << qint64(1) << 2 << "B" << "1.00";
        QTest::newRow("512 bytes, no decimals") << qint64(512) << 0 << "B" << "512";
        QTest::newRow("1023 bytes") << qint64(1023) << 0 << "B" << "1023";
        QTest::newRow("1024 bytes") << qint64(1024) << 0 << "KB" << "1";
        // 1536 / 1024 = 1.5, padded to two decimals.
        QTest::newRow("1536 bytes") << qint64(1536) << 2 << "KB" << "1.50";
        // 1048575 / 1024 is about 1023.999, which one decimal rounds to 1024.0. The unit is chosen
        // before that rounding and stays KB.
        QTest::newRow("just below a mebibyte") << power(20) - 1 << 1 << "KB" << "1024.0";
        QTest::newRow("one mebibyte") << power(20) << 1 << "MB" << "1.0";
        QTest::newRow("one gibibyte") << power(30) << 1 << "GB" << "1.0";
        QTest::newRow("three tebibytes") << 3 * power(40) << 3 << "TB" << "3.000";
        QTest::newRow("one pebibyte") << power(50) << 1 << "PB" << "1.0";
        // The double logarithm of 2^50 - 1 rounds up to 50.
        QTest::newRow("just below a pebibyte rounds up") << power(50) - 1 << 2 << "PB" << "1.00";
        QTest::newRow("one exbibyte") << power(60) << 1 << "EB" << "1.0";
        // 2^63 - 1 divided by 2^60 falls just short of 8 and is rounded up.
        QTest::newRow("largest size") << std::numeric_limits<qint64>::max() << 2 << "EB" << "8.00";
    }
    void unitAndValue()
    {
        QFETCH(qint64, size);
        QFETCH(int, precision);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QCOMPARE(tcByteSizeFormatter::unit(size), unit);
        QCOMPARE(tcByteSizeFormatter::value(size, precision), value);
    }

    // No logarithm is taken of these: no unit, a warning, and a zero value.
    void sizesOfZeroOrLess_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("minus one") << qint64(-1);
        QTest::newRow("smallest size") << std::numeric_limits<qint64>::min();
    }
    void sizesOfZeroOrLess()
    {
        QFETCH(qint64, size);
        // Has to be registered before the calls that log. It swallows one matching message, and
        // the test fails if none arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                "^tcByteSizeFormatter\\.cpp:\\d+:warning \\[W\\] Invalid 'exponent' value: 2147483640$")));
        // A null and an empty QString compare equal, so either would pass as "no unit".
        QCOMPARE(tcByteSizeFormatter::unit(size), QString());
        QCOMPARE(tcByteSizeFormatter::value(size, 2), QStringLiteral("0.00"));
        QCOMPARE(tcByteSizeFormatter::value(size, 0), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(tst_tcByteSizeFormatter)
#include "tst_tcByteSizeFormatter.moc"
