/*
 * Checks the static helpers that split and join comma lists, strip parentheses and quotes, format
 * and parse numbers, and turn a variant into a number type. Most tests come in pairs, where a data
 * function fills a table and the slot of the same name runs once per row. Many cases are malformed
 * text or values just inside and outside a range, for which the helpers return a plain fallback
 * value. The tests share only Qt's default locale, which one of them changes and puts back.
 */
#include "common/converters/tcUtilsConverter.h"

#include <QPointF>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace Vek;

class tst_tcUtilsConverter : public QObject
{
    Q_OBJECT
private slots:
    void splitValueList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // A comma separates items only outside parentheses and quotes. The items keep those
        // characters, so a nested list can be unwrapped and split again.
        QTest::newRow("parentheses and quotes keep their commas")
            << "a,(b,c),\"d,e\"" << QStringList{"a", "(b,c)", "\"d,e\""};
        QTest::newRow("trailing comma gives an empty item") << "a," << QStringList{"a", ""};
        // Once there is any text, the number of items is one more than the number of separating
        // commas, and only empty text gives none.
        QTest::newRow("empty text gives no items") << "" << QStringList();
        QTest::newRow("lone comma gives two empty items") << "," << QStringList{"", ""};
        // The closing parenthesis takes the depth from 0 to -1. Commas separate at depth 0 only,
        // so the rest stays one item.
        QTest::newRow("negative depth swallows commas") << "a),b" << QStringList{"a),b"};
        QTest::newRow("nested parentheses") << "((1,2),(3)),4" << QStringList{"((1,2),(3))", "4"};
        // The backslash makes the quote an ordinary character, so the comma after it still
        // separates. The backslash itself stays in the item.
        QTest::newRow("escaped quote opens nothing") << "\\\"a,b" << QStringList{"\\\"a", "b"};
        // Two backslashes do not cancel each other: the quote after them still counts as escaped,
        // opens nothing, and the comma separates.
        QTest::newRow("double backslash keeps the escape") << "\\\\\"a,b" << QStringList{"\\\\\"a", "b"};
        // The x uses up the escape, so the quote after it opens a quoted part. Its comma is kept,
        // and the one after the closing quote separates.
        QTest::newRow("escape cleared by another character") << "\\x\"a,b\",c" << QStringList{"\\x\"a,b\"", "c"};
        // If the quoted parenthesis raised the depth, the comma after it would not separate.
        QTest::newRow("parenthesis inside quotes ignored") << "\"(\",b" << QStringList{"\"(\"", "b"};
        QTest::newRow("blanks stay in the items") << " a , b " << QStringList{" a ", " b "};
    }
    void splitValueList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(tcUtilsConverter::splitValueList(text), items);
    }

    void unwrapValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unwrapped");
        QTest::newRow("one pair") << "(a)" << "a";
        // Only the first and last characters count, not whether they belong together, so (a)(b)
        // becomes a)(b.
        QTest::newRow("pairs need not belong together") << "(a)(b)" << "a)(b";
        // Empty text gives a pair of parentheses, while a pair of parentheses gives empty text, so
        // a caller cannot treat the two as the same.
        QTest::newRow("empty text") << "" << "()";
        QTest::newRow("empty pair") << "()" << "";
        QTest::newRow("opening parenthesis only") << "(a" << "(a";
        // One character cannot be both ends of a pair, so it is left as it is.
        QTest::newRow("lone opening parenthesis") << "(" << "(";
        QTest::newRow("only one pair removed") << "((a))" << "(a)";
    }
    void unwrapValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, unwrapped);
        QCOMPARE(tcUtilsConverter::unwrapValue(text), unwrapped);
    }

    void wrapAndJoin()
    {
        QCOMPARE(tcUtilsConverter::wrapValue("a,b"), QStringLiteral("(a,b)"));
        // The empty last item leaves a trailing comma, from which splitting makes an empty item
        // again.
        QCOMPARE(tcUtilsConverter::joinValueList({"a", "(b,c)", ""}), QStringLiteral("a,(b,c),"));
        QCOMPARE(tcUtilsConverter::joinValueList({}), QString());
    }

    void unquote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unquoted");
        QTest::newRow("apostrophes") << "'abc'" << "abc";
        QTest::newRow("double quotes") << "\"abc\"" << "abc";
        // Each end is looked at by itself, so the two quotes may differ or one may be absent.
        QTest::newRow("mixed ends") << "'abc\"" << "abc";
        QTest::newRow("front only") << "'abc" << "abc";
        QTest::newRow("no quotes") << "abc" << "abc";
        QTest::newRow("lone apostrophe") << "'" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one quote removed per end") << "''a''" << "'a'";
    }
    void unquote()
    {
        QFETCH(QString, text);
        QFETCH(QString, unquoted);
        QCOMPARE(tcUtilsConverter::unquote(text), unquoted);
    }

    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << "0.500000";
        QTest::newRow("one") << 1.0 << "1.000000";
        QTest::newRow("negative") << -2.25 << "-2.250000";
        QTest::newRow("tiny rounds to zero") << 1e-7 << "0.000000";
        QTest::newRow("no grouping, no exponent") << 1234567.125 << "1234567.125000";
    }
    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(tcUtilsConverter::formatDouble(value), text);
    }

    // The C locale holds whatever the default locale is.
    void formatIgnoresDefaultLocale()
    {
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale previous;
        // German uses a decimal comma and groups digits with dots, so 1234.5 would come out as
        // 1.234,500000 if the default locale were used.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString fraction = tcUtilsConverter::formatDouble(1234.5);
        const QString integer = tcUtilsConverter::formatInteger(-1234567);
        const double parsed = tcUtilsConverter::parseDouble("1.5");
        // The locale is put back before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the German locale to later tests.
        QLocale::setDefault(previous);
        QCOMPARE(fraction, QStringLiteral("1234.500000"));
        QCOMPARE(integer, QStringLiteral("-1234567"));
        QCOMPARE(parsed, 1.5);
    }

    void parseFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::newRow("plain") << "0.25" << 0.25f;
        // A double can hold 1e300 but a float cannot. The result is 0 and not infinity.
        QTest::newRow("beyond float range") << "1e300" << 0.0f;
        QTest::newRow("below float range") << "-1e300" << 0.0f;
        QTest::newRow("malformed") << "x" << 0.0f;
        QTest::newRow("largest float") << "3.4028234663852886e38" << std::numeric_limits<float>::max();
    }
    void parseFloat()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        QCOMPARE(tcUtilsConverter::parseFloat(text), value);
    }

    // Floating numbers that do not fit the integer type count as a failed
    // conversion instead of reaching an undefined cast.
    void valueOfInteger_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        // Halves round towards positive infinity, so 2.5 gives 3 but -2.5 gives -2.
        QTest::newRow("rounded half up") << QVariant(2.5) << 3;
        QTest::newRow("negative rounded half up") << QVariant(-2.5) << -2;
        QTest::newRow("float") << QVariant(7.4f) << 7;
        QTest::newRow("huge double") << QVariant(1e300) << 0;
        // Rounding would give 2147483648, one more than an int can hold.
        QTest::newRow("just beyond int") << QVariant(2147483647.5) << 0;
        QTest::newRow("largest int") << QVariant(2147483647.0) << 2147483647;
        // The LL suffix makes the literal 64 bits wide, since 2147483648 does not fit an int
        // before the minus sign is applied.
        QTest::newRow("smallest int") << QVariant(-2147483648.0) << int(-2147483648LL);
        QTest::newRow("nan") << QVariant(std::nan("")) << 0;
        QTest::newRow("infinity") << QVariant(qInf()) << 0;
        QTest::newRow("64-bit beyond int") << QVariant(qlonglong(1) << 40) << 0;
        QTest::newRow("unsigned beyond int") << QVariant(4294967295u) << 0;
        QTest::newRow("bool") << QVariant(true) << 1;
        QTest::newRow("text") << QVariant(QStringLiteral("12")) << 12;
        QTest::newRow("unconvertible") << QVariant(QPointF(1, 2)) << 0;
    }
    void valueOfInteger()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QCOMPARE(tcUtilsConverter::valueOf<int>(value), expected);
    }

    void valueOfUnsignedAndFloat()
    {
        QCOMPARE(tcUtilsConverter::valueOf<uint>(QVariant(-1)), 0u);
        QCOMPARE(tcUtilsConverter::valueOf<uint>(QVariant(4294967295.0)), 4294967295u);
        // Half a step above the largest uint rounds up to 4294967296 and is out of range, while
        // 4294967295.0 just fits.
        QCOMPARE(tcUtilsConverter::valueOf<uint>(QVariant(4294967295.5)), 0u);
        QCOMPARE(tcUtilsConverter::valueOf<qlonglong>(QVariant(1e19)), qlonglong(0));
        // The smallest qlonglong is a power of two and exact as a double, so the lower limit
        // itself is in range.
        QCOMPARE(tcUtilsConverter::valueOf<qlonglong>(QVariant(-9223372036854775808.0)),
                 std::numeric_limits<qlonglong>::min());
        // The largest qlonglong, 9223372036854775807, has no exact double and becomes this value
        // when converted. A range check against the converted limit therefore has to exclude the
        // limit.
        QCOMPARE(tcUtilsConverter::valueOf<qlonglong>(QVariant(9223372036854775808.0)), qlonglong(0));
        QCOMPARE(tcUtilsConverter::valueOf<float>(QVariant(1e300)), 0.0f);
        QCOMPARE(tcUtilsConverter::valueOf<float>(QVariant(0.5)), 0.5f);
        // Infinity exists as a float and is passed on, unlike the finite 1e300, which is out of
        // range and gives 0.
        QVERIFY(std::isinf(tcUtilsConverter::valueOf<float>(QVariant(qInf()))));
    }
};

QTEST_GUILESS_MAIN(tst_tcUtilsConverter)
#include "tst_tcUtilsConverter.moc"
