/*
 * Fixes the exact text that the basic converters write and the exact value that they read,
 * including what unusable input turns into. Rows hold a type, a value and a text: the writing test
 * goes from value to text, the reading test from text to value. Pairs that hold in both directions
 * come from one shared helper, and each data function adds the cases of its own direction. Fonts
 * and images have separate round trips that compare fields or pixels. The converters are looked up
 * by type name in a set that the tests share.
 */
#include "tcConverterTestSet.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QUrl>
#include <QtTest>

#include <limits>

using namespace Vek;

// Truth values, numbers, texts, bytes, images, dates, fonts and URLs.
class tst_tcConvertersScalar : public QObject
{
    Q_OBJECT
private slots:
    void write_data()
    {
        addColumns();
        addBothWays();
        // A number that is not zero counts as true, here 2. Reading is stricter, where the text 1
        // gives false.
        row("bool from a number") << "bool" << QVariant(2) << "true";
        row("bool from an unconvertible value") << "bool" << QVariant(QPointF(1, 1)) << "false";
        row("int from a rounded double") << "int" << QVariant(2.6) << "3";
        // A number outside the range becomes 0; it is not clamped to the largest int.
        row("int from a double beyond its range") << "int" << QVariant(1e300) << "0";
        row("int from NaN") << "int" << QVariant(std::numeric_limits<double>::quiet_NaN()) << "0";
        row("int from a number text") << "int" << QVariant(QStringLiteral("12")) << "12";
        row("int from other text") << "int" << QVariant(QStringLiteral("twelve")) << "0";
        row("int from a 64-bit value beyond its range") << "int" << QVariant(qlonglong(1) << 40) << "0";
        row("uint from a negative number") << "uint" << QVariant(-1) << "0";
        // The largest qlonglong is 9223372036854775807, a little less than 1e19.
        row("qlonglong from a double beyond its range") << "qlonglong" << QVariant(1e19) << "0";
        row("qint64 writes like qlonglong") << "qint64" << QVariant(qlonglong(-5)) << "-5";
        // With six fixed decimals a small value is lost in the text, so 1e-7 does not survive a
        // round trip.
        row("double rounds to six decimals") << "double" << QVariant(1e-7) << "0.000000";
        row("double from an int") << "double" << QVariant(3) << "3.000000";
        row("double from other text") << "double" << QVariant(QStringLiteral("x")) << "0.000000";
        // As a float, 0.1 is about 0.1000000015, and six decimals hide the difference.
        row("float from a double") << "float" << QVariant(0.1) << "0.100000";
        row("float from a double beyond its range") << "float" << QVariant(1e300) << "0.000000";
        row("string from a number") << "QString" << QVariant(5) << "'5'";
        // A plain text counts as a list with one item.
        row("string list from a text") << "QStringList" << QVariant(QStringLiteral("x")) << "'x'";
        row("date from an unconvertible value") << "QDate" << QVariant(3) << "";
        row("null image") << "QImage" << QVariant(QImage()) << "";
        row("image from an unconvertible value") << "QImage" << QVariant(3) << "";
    }
    void write()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        tcAbstractConverter* converter = m_set.find(type);
        // A type name without a converter makes the row fail here, before the pointer is used.
        QVERIFY(converter);
        QCOMPARE(converter->toString(value), text);
    }

    void read_data()
    {
        addColumns();
        addBothWays();
        row("bool upper case") << "bool" << QVariant(true) << "TRUE";
        row("bool capitalised") << "bool" << QVariant(true) << "True";
        row("bool one is false") << "bool" << QVariant(false) << "1";
        row("bool yes is false") << "bool" << QVariant(false) << "yes";
        row("bool empty is false") << "bool" << QVariant(false) << "";
        // Integer text must be a plain decimal number. A fraction, a 0x prefix or a group
        // separator gives 0, although a double value is rounded when it is written.
        row("int fraction") << "int" << QVariant(0) << "1.5";
        row("int hexadecimal") << "int" << QVariant(0) << "0x10";
        row("int empty") << "int" << QVariant(0) << "";
        // This is one more than the largest int. It gives 0 and does not wrap round to the
        // smallest int.
        row("int beyond range") << "int" << QVariant(0) << "2147483648";
        row("int grouped") << "int" << QVariant(0) << "1,000";
        row("uint minus sign") << "uint" << QVariant(0u) << "-1";
        row("uint beyond range") << "uint" << QVariant(0u) << "4294967296";
        row("qlonglong beyond range") << "qlonglong" << QVariant(qlonglong(0)) << "9223372036854775808";
        // The expected value has to be a qlonglong variant, because the test also compares type
        // names and qint64 has none of its own in a variant.
        row("qint64 reads a qlonglong") << "qint64" << QVariant(qlonglong(42)) << "42";
        row("double exponent") << "double" << QVariant(1000.0) << "1e3";
        row("double comma") << "double" << QVariant(0.0) << "1,5";
        row("double malformed") << "double" << QVariant(0.0) << "abc";
        // The expected value is the float nearest to 0.1. A double here would differ in both type
        // name and value.
        row("float narrowed") << "float" << QVariant(0.1f) << "0.1";
        row("float beyond range") << "float" << QVariant(0.0f) << "1e300";
        row("string double quotes") << "QString" << QVariant(QStringLiteral("abc")) << "\"abc\"";
        row("string mixed quotes") << "QString" << QVariant(QStringLiteral("abc")) << "'abc\"";
        // The single character is taken as the opening quote, which leaves nothing.
        row("string lone apostrophe") << "QString" << QVariant(QString()) << "'";
        row("string empty") << "QString" << QVariant(QString()) << "";
        row("string unquoted") << "QString" << QVariant(QStringLiteral("abc")) << "abc";
        // The only character is dropped as an outer one. What is left is one empty item, while
        // empty text gives a list without items.
        row("string list of one character") << "QStringList" << QVariant(QStringList{""}) << "x";
        // Without its first and last character the text is a','b, which is the two items with the
        // separator between them.
        row("string list outer characters dropped whatever they are")
            << "QStringList" << QVariant(QStringList{"a", "b"}) << "[a','b]";
        row("string list empty items kept") << "QStringList" << QVariant(QStringList{"a", "", "b"}) << "'a','','b'";
        row("bytes upper case") << "QByteArray" << QVariant(QByteArray("\x0a\xff", 2)) << "0AFF";
        row("bytes non-digits skipped") << "QByteArray" << QVariant(QByteArray("\x0a\xff", 2)) << "0a:ff";
        row("bytes empty") << "QByteArray" << QVariant(QByteArray()) << "";
        // A month out of range gives an invalid date and is not carried over into the next year.
        row("date month 13") << "QDate" << QVariant(QDate()) << "2015-13-01";
        row("date empty") << "QDate" << QVariant(QDate()) << "";
        // The image rows fail at different stages: zz has no hexadecimal digit, while 00112233
        // decodes to four bytes that are no PNG. Both end as the null image.
        row("image not hexadecimal PNG") << "QImage" << QVariant(QImage()) << "zz";
        row("image empty") << "QImage" << QVariant(QImage()) << "";
        row("image bytes that are no PNG") << "QImage" << QVariant(QImage()) << "00112233";
        // After a rejected description the result equals the default font, so nothing of the bad
        // text is kept.
        row("font rejected description") << "QFont" << QVariant(QFont()) << "a,b,c";
        row("font empty") << "QFont" << QVariant(QFont()) << "";
        row("url double quotes") << "QUrl" << QVariant(QUrl("http://localhost/x")) << "\"http://localhost/x\"";
        row("url empty") << "QUrl" << QVariant(QUrl()) << "";
    }
    void read()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        tcAbstractConverter* converter = m_set.find(type);
        QVERIFY(converter);
        const QVariant read = converter->fromString(text);
        // The names are compared first because variants of different types, such as an int and a
        // uint, can hold equal numbers and compare equal. QCOMPARE compares these C strings by
        // content.
        QCOMPARE(read.typeName(), value.typeName());
        QCOMPARE(read, value);
    }

    // Qt's font description depends on the platform's fonts, so the font is
    // checked by its text and its fields rather than by a fixed text.
    void fontRoundTrip()
    {
        QFont font(QStringLiteral("Monospace"));
        // A fractional size shows whether the text keeps more than whole points.
        font.setPointSizeF(11.5);
        font.setBold(true);
        font.setItalic(true);
        tcAbstractConverter* converter = m_set.find("QFont");
        QVERIFY(converter);
        const QString text = converter->toString(QVariant(font));
        // The text is Qt's own description, without added quotes.
        QCOMPARE(text, font.toString());
        const QFont read = converter->fromString(text).value<QFont>();
        QCOMPARE(read.family(), QStringLiteral("Monospace"));
        QCOMPARE(read.pointSizeF(), 11.5);
        QVERIFY(read.bold());
        QVERIFY(read.italic());
        QCOMPARE(read, font);
    }

    void imageRoundTrip()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels, so the ones not set below need a known value
        // before images are compared.
        image.fill(Qt::transparent);
        image.setPixel(0, 0, qRgba(255, 0, 0, 255));
        image.setPixel(2, 1, qRgba(10, 20, 30, 128));
        tcAbstractConverter* converter = m_set.find("QImage");
        QVERIFY(converter);
        const QString text = converter->toString(QVariant(image));
        // The PNG signature, in lower-case hexadecimal.
        QVERIFY2(text.startsWith(QLatin1String("89504e470d0a1a0a")), qPrintable(text.left(16)));
        const QImage read = converter->fromString(text).value<QImage>();
        // The PNG reader may choose another pixel format, and images of different formats are not
        // equal, so the format is brought back first.
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), image);
    }

private:
    // The columns must exist before the first row is added, and the rows must fill them in this
    // order.
    static void addColumns()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
    }
    static QTestData& row(const char* name) { return QTest::newRow(name); }

    // Values whose text reads back as the same value.
    static void addBothWays()
    {
        row("true") << "bool" << QVariant(true) << "true";
        row("false") << "bool" << QVariant(false) << "false";
        row("negative int") << "int" << QVariant(-7) << "-7";
        row("largest int") << "int" << QVariant(2147483647) << "2147483647";
        row("largest uint") << "uint" << QVariant(4294967295u) << "4294967295";
        // The smallest qlonglong has no positive counterpart, so reading the digits first and
        // negating afterwards would overflow.
        row("smallest qlonglong") << "qlonglong" << QVariant(std::numeric_limits<qlonglong>::min())
                                  << "-9223372036854775808";
        row("qint64") << "qint64" << QVariant(qlonglong(1) << 40) << "1099511627776";
        // Six decimals hold these fractions exactly, which is what lets them serve both
        // directions.
        row("double half") << "double" << QVariant(0.5) << "0.500000";
        row("double with fraction") << "double" << QVariant(1234.125) << "1234.125000";
        row("double negative") << "double" << QVariant(-2.25) << "-2.250000";
        row("float") << "float" << QVariant(0.25f) << "0.250000";
        row("string") << "QString" << QVariant(QStringLiteral("abc")) << "'abc'";
        row("string with comma and blank") << "QString" << QVariant(QStringLiteral("a, b")) << "'a, b'";
        row("string list") << "QStringList" << QVariant(QStringList{"a", "b"}) << "'a','b'";
        row("empty string list") << "QStringList" << QVariant(QStringList()) << "";
        // The pair of quotes keeps a list of one empty item apart from the empty list, whose text
        // is empty.
        row("string list of one empty item") << "QStringList" << QVariant(QStringList{""}) << "''";
        row("bytes") << "QByteArray" << QVariant(QByteArray("\x0a\xff", 2)) << "0aff";
        row("date") << "QDate" << QVariant(QDate(2015, 1, 31)) << "2015-01-31";
        row("invalid date") << "QDate" << QVariant(QDate()) << "";
        row("url") << "QUrl" << QVariant(QUrl("http://localhost/a?b=1")) << "'http://localhost/a?b=1'";
        // An empty URL is still written with quotes, and both these quotes and empty text read as
        // the empty URL.
        row("empty url") << "QUrl" << QVariant(QUrl()) << "''";
    }

    // The tests only look converters up in it, so they do not depend on the order in which they
    // run.
    tcConverterTestSet m_set;
};

QTEST_GUILESS_MAIN(tst_tcConvertersScalar)
#include "tst_tcConvertersScalar.moc"
