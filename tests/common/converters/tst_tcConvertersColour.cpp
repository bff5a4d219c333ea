/*
 * Checks the conversion between values and text for colours, locales and Qt enumerations. The main
 * tests are tables of type name, value and text: write() turns the value into text, read() turns
 * the text into a value, and the rows from addBothWays() feed both, which makes them round trips.
 * Rows added by only one of the two data functions show fallbacks and losses that do not hold the
 * other way. Separate tests cover floating-point colours, the logged message for unsupported
 * colour models and the brush style names. The log category and the collected messages are shared
 * state, reset before each test function and data row.
 */
#include "tcConverterTestSet.h"

#include "common/utils/tcUtilsApplication.h"

#include <QBrush>
#include <QColor>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

using namespace Vek;

// Colours, locales and the Qt enumerations.
class tst_tcConvertersColour : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // unsupportedSpecLogged() may leave the category switched on, even when one of its checks
        // fails and returns early. Switching it off here keeps the next row independent of that.
        tcUtilsApplication::setLogCategories({QStringLiteral("converter")}, false);
        s_messages.clear();
    }

    // The rows after the shared ones are one-way: the value is of another type, has no text of its
    // own, or is replaced by a fallback, so reading the text back would not give the same variant.
    void write_data()
    {
        addColumns();
        addBothWays();
        row("colour from a text") << "QColor" << QVariant(QStringLiteral("#ff0000")) << "255,0,0,255";
        // An invalid colour and a CMYK colour both become the empty text, so the text alone cannot
        // tell them apart.
        row("invalid colour") << "QColor" << QVariant(QColor()) << "";
        row("CMYK colour") << "QColor" << QVariant(QColor::fromCmyk(1, 2, 3, 4)) << "";
        // 18 lies in the gap between ConicalGradientPattern (17) and TexturePattern (24), so no
        // name belongs to it and NoBrush is written.
        row("brush style without a name") << "Qt::BrushStyle" << QVariant(18) << "NoBrush";
        row("brush style from an int") << "Qt::BrushStyle" << QVariant(3) << "Dense2";
        // 1e300 does not fit an int, so the expected result is the fallback and not some style
        // from a truncated number.
        row("brush style from a double beyond int") << "Qt::BrushStyle" << QVariant(1e300) << "NoBrush";
        row("cap style from an int") << "Qt::PenCapStyle" << QVariant(0x10) << "SquareCap";
        row("pen style from an unconvertible value") << "Qt::PenStyle" << QVariant(QColor()) << "NoPen";
        // The two gradient rows differ: a number without an enumeration key gives the empty text,
        // while text that is no number falls back to value 0, which is LinearGradient.
        row("gradient type without a key") << "QGradient::Type" << QVariant(7) << "";
        row("gradient type from other text") << "QGradient::Type" << QVariant(QStringLiteral("x")) << "LinearGradient";
        row("language without a key") << "QLocale::Language" << QVariant(99999) << "";
        row("country from an int") << "QLocale::Country" << QVariant(int(QLocale::Germany)) << "Germany";
        row("C locale") << "QLocale" << QVariant(QLocale::c()) << "C,AnyCountry";
    }
    void write()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // The type column selects the converter, so one table can mix types. QVERIFY ends the row
        // on an unknown name before the pointer is used.
        tcAbstractConverter* converter = m_set.find(type);
        QVERIFY(converter);
        QCOMPARE(converter->toString(value), text);
    }

    // The rows after the shared ones fix what incomplete, unknown or out-of-range text gives.
    void read_data()
    {
        addColumns();
        addBothWays();
        // A missing part counts as 0, and that includes alpha: "255,0,0" is fully transparent red,
        // not opaque red. The empty text therefore gives transparent black, not an invalid colour.
        row("colour of three parts has alpha 0") << "QColor" << QVariant(QColor(255, 0, 0, 0)) << "255,0,0";
        row("colour from the empty text") << "QColor" << QVariant(QColor(0, 0, 0, 0)) << "";
        row("colour from empty parentheses") << "QColor" << QVariant(QColor(0, 0, 0, 0)) << "()";
        // An unknown fifth part is ignored and the four numbers are read as RGB, whereas a model
        // name that is known but unsupported makes the colour invalid.
        row("colour with an unknown colour model name") << "QColor" << QVariant(QColor(1, 2, 3, 4)) << "1,2,3,4,Bogus";
        row("colour with the CMYK colour model") << "QColor" << QVariant(QColor()) << "1,2,3,4,Cmyk";
        row("colour with the invalid colour model") << "QColor" << QVariant(QColor()) << "1,2,3,4,Invalid";
        // Components outside their range make the whole colour invalid instead of being clamped.
        // The range is 0 to 255 for plain RGB and 0 to 1 for the floating-point models; a hue of
        // -1 is the exception, as the achromatic row in addBothWays() shows.
        row("colour component beyond 255") << "QColor" << QVariant(QColor()) << "300,0,0,255";
        row("colour component below 0") << "QColor" << QVariant(QColor()) << "0,-1,0,255";
        row("HSV component beyond 1") << "QColor" << QVariant(QColor()) << "2,0,0,1,Hsv";
        row("HSV component NaN") << "QColor" << QVariant(QColor()) << "nan,0.5,0.5,1,Hsv";
        row("HSL component infinite") << "QColor" << QVariant(QColor()) << "0.5,inf,0.5,1,Hsl";
        // Names are matched exactly, including case. In this and the following enumeration rows an
        // unknown name gives the enumerator with value 0, such as NoBrush, MiterJoin, FlatCap or
        // PadSpread.
        row("brush style in lower case") << "Qt::BrushStyle" << QVariant::fromValue(Qt::NoBrush) << "solid";
        row("brush style with Qt's own name") << "Qt::BrushStyle" << QVariant::fromValue(Qt::NoBrush) << "SolidPattern";
        row("join style mask") << "Qt::PenJoinStyle" << QVariant::fromValue(Qt::MPenJoinStyle) << "MPenJoinStyle";
        row("unknown join style") << "Qt::PenJoinStyle" << QVariant::fromValue(Qt::MiterJoin) << "Bevel";
        row("unknown cap style") << "Qt::PenCapStyle" << QVariant::fromValue(Qt::FlatCap) << "";
        row("unknown pen style") << "Qt::PenStyle" << QVariant::fromValue(Qt::NoPen) << "Solid";
        row("unknown sort order") << "Qt::SortOrder" << QVariant::fromValue(Qt::AscendingOrder) << "Descending";
        row("unknown gradient type") << "QGradient::Type" << QVariant::fromValue(QGradient::LinearGradient) << "Linear";
        // Combining the two keys as flags would give 1 | 2 = 3, which is NoGradient. The expected
        // LinearGradient shows that the combined text counts as unknown.
        row("combined gradient types") << "QGradient::Type" << QVariant::fromValue(QGradient::LinearGradient)
                                       << "RadialGradient|ConicalGradient";
        row("unknown spread") << "QGradient::Spread" << QVariant::fromValue(QGradient::PadSpread) << "padspread";
        row("unknown language") << "QLocale::Language" << QVariant::fromValue(QLocale::AnyLanguage) << "english";
        row("unknown country") << "QLocale::Country" << QVariant::fromValue(QLocale::AnyCountry) << "";
        // The expected locale is built from the same language and AnyCountry, so whichever country
        // Qt picks for the language is the same on both sides.
        row("locale of a language alone")
            << "QLocale" << QVariant(QLocale(QLocale::English, QLocale::AnyCountry)) << "English";
        row("locale with an unknown country")
            << "QLocale" << QVariant(QLocale(QLocale::German, QLocale::AnyCountry)) << "German,Bogus";
        row("locale from the empty text")
            << "QLocale" << QVariant(QLocale(QLocale::AnyLanguage, QLocale::AnyCountry)) << "";
    }
    void read()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        tcAbstractConverter* converter = m_set.find(type);
        QVERIFY(converter);
        const QVariant read = converter->fromString(text);
        // The type is compared first because comparing variants may convert between types, so an
        // int could otherwise pass for an enumeration value.
        QCOMPARE(read.typeName(), value.typeName());
        QCOMPARE(read, value);
    }

    // HSV and HSL colours keep their colour model and their components through text.
    void floatingColoursKeepTheirSpec_data()
    {
        // QColor stores these components as 16-bit integers, with steps no finer than about
        // 1/65535 = 0.000015. Six decimals are off by at most 0.0000005, so the text is precise
        // enough to give the same stored numbers back.
        QTest::addColumn<QColor>("color");
        QTest::newRow("hsv") << QColor::fromHsvF(0.123456, 0.654321, 0.5, 0.25);
        // A hue of -1 marks a colour without hue. It lies outside 0 to 1 and still has to survive
        // the trip.
        QTest::newRow("achromatic hsv") << QColor::fromHsvF(-1, 0, 0.5, 1);
        QTest::newRow("hsl") << QColor::fromHslF(0.999, 0.001, 0.333, 0.75);
        QTest::newRow("hsv from rgb") << QColor(12, 34, 56, 78).toHsv();
    }
    void floatingColoursKeepTheirSpec()
    {
        QFETCH(QColor, color);
        tcAbstractConverter* converter = m_set.find("QColor");
        QVERIFY(converter);
        const QString text = converter->toString(QVariant(color));
        // Four components and the name of the colour model; plain RGB colours have only four
        // parts.
        QCOMPARE(text.split(QLatin1Char(',')).size(), 5);
        const QColor read = converter->fromString(text).value<QColor>();
        QCOMPARE(read.spec(), color.spec());
        QCOMPARE(read, color);
    }

    // Unsupported specs are reported in the "converter" category only.
    void unsupportedSpecLogged_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("writing");
        // The spec is kept as an int because the logged message is expected to end with that
        // number.
        QTest::addColumn<int>("spec");
        QTest::newRow("writing an invalid colour") << true << true << int(QColor::Invalid);
        QTest::newRow("writing a CMYK colour") << true << true << int(QColor::Cmyk);
        QTest::newRow("reading a CMYK colour") << true << false << int(QColor::Cmyk);
        QTest::newRow("reading the invalid spec") << true << false << int(QColor::Invalid);
        QTest::newRow("category switched off") << false << true << int(QColor::Cmyk);
    }
    // Runs a single conversion with a collecting message handler in place and then compares what
    // was logged. With the category off nothing may arrive; with it on, exactly one message.
    void unsupportedSpecLogged()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, writing);
        QFETCH(int, spec);
        tcAbstractConverter* converter = m_set.find("QColor");
        QVERIFY(converter);
        tcUtilsApplication::setLogCategories({QStringLiteral("converter")}, enabled);
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        // The input is chosen by telling CMYK from everything else, so a row with a spec other
        // than Cmyk or Invalid would silently test the invalid colour.
        if (writing)
            converter->toString(QVariant(spec == QColor::Cmyk ? QColor::fromCmyk(1, 2, 3, 4) : QColor()));
        else
            converter->fromString(spec == QColor::Cmyk ? QStringLiteral("1,2,3,4,Cmyk") : QStringLiteral("1,2,3,4,Invalid"));
        // Restored before the first check: a failing check returns from the function at once and
        // would leave the collecting handler installed, swallowing later messages.
        qInstallMessageHandler(previous);
        if (!enabled) {
            QCOMPARE(s_messages, QStringList());
            return;
        }
        QCOMPARE(s_messages.size(), 1);
        // The source line is matched as any digits, so edits to the converter do not break the
        // test. For CMYK, whose spec number is 3, the message has to end with "Color spec not
        // supported: 3".
        const QRegularExpression line(
            QStringLiteral("^tcConverter_QColor\\.cpp:\\d+:converter \\[D\\] Color spec not supported: %1$").arg(spec));
        QVERIFY2(line.match(s_messages.first()).hasMatch(), qPrintable(s_messages.first()));
    }

    // Every table name reads back as its value, and the names are the short
    // ones of the library's own tables.
    void brushStyleNames()
    {
        tcAbstractConverter* converter = m_set.find("Qt::BrushStyle");
        QVERIFY(converter);
        // The position in the list is the numeric value of the style, from NoBrush at 0 to
        // ConicalGradient at 17, so the order must not change. "Hor" at index 9, for example,
        // stands for Qt::HorPattern.
        const QStringList names{"NoBrush", "Solid", "Dense1", "Dense2", "Dense3", "Dense4", "Dense5",
                                "Dense6", "Dense7", "Hor", "Ver", "Cross", "BDiag", "FDiag",
                                "DiagCross", "LinearGradient", "RadialGradient", "ConicalGradient"};
        for (int style = 0; style < names.size(); ++style) {
            QCOMPARE(converter->toString(QVariant::fromValue(static_cast<Qt::BrushStyle>(style))), names.at(style));
            QCOMPARE(converter->fromString(names.at(style)).value<Qt::BrushStyle>(), static_cast<Qt::BrushStyle>(style));
        }
        // The values 18 to 23 belong to no style and are written as NoBrush. TexturePattern is 24,
        // outside the consecutive run, and is therefore checked on its own below.
        for (int style = 18; style < 24; ++style)
            QCOMPARE(converter->toString(QVariant(style)), QStringLiteral("NoBrush"));
        QCOMPARE(converter->fromString("Texture").value<Qt::BrushStyle>(), Qt::TexturePattern);
    }

private:
    // Shared by write_data() and read_data(). The rows stream their cells in this order and with
    // these types, which Qt Test checks while the table is filled.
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
        row("opaque red") << "QColor" << QVariant(QColor(255, 0, 0)) << "255,0,0,255";
        row("transparent black") << "QColor" << QVariant(QColor(0, 0, 0, 0)) << "0,0,0,0";
        row("hsv colour") << "QColor" << QVariant(QColor::fromHsvF(0.5, 1, 1, 1)) << "0.500000,1.000000,1.000000,1.000000,Hsv";
        // The achromatic hue is written as -1.000000, not as an empty or zero part.
        row("achromatic hsv colour") << "QColor" << QVariant(QColor::fromHsvF(-1, 0, 1, 1))
                                     << "-1.000000,0.000000,1.000000,1.000000,Hsv";
        row("hsl colour") << "QColor" << QVariant(QColor::fromHslF(0.25, 0.2, 0.6, 0.8))
                          << "0.250000,0.200000,0.600000,0.800000,Hsl";
        // fromValue keeps the enumeration type in the variant, which read() compares by name; a
        // plain int would fail there. Brush styles use short names such as "Solid" and "Hor",
        // while the other enumerations here are written with Qt's own keys.
        row("no brush") << "Qt::BrushStyle" << QVariant::fromValue(Qt::NoBrush) << "NoBrush";
        row("solid brush") << "Qt::BrushStyle" << QVariant::fromValue(Qt::SolidPattern) << "Solid";
        row("horizontal brush") << "Qt::BrushStyle" << QVariant::fromValue(Qt::HorPattern) << "Hor";
        row("texture brush") << "Qt::BrushStyle" << QVariant::fromValue(Qt::TexturePattern) << "Texture";
        row("square cap") << "Qt::PenCapStyle" << QVariant::fromValue(Qt::SquareCap) << "SquareCap";
        // The mask enumerators are ordinary keys of the enumeration, so they are written and read
        // like any other style.
        row("cap mask") << "Qt::PenCapStyle" << QVariant::fromValue(Qt::MPenCapStyle) << "MPenCapStyle";
        row("round join") << "Qt::PenJoinStyle" << QVariant::fromValue(Qt::RoundJoin) << "RoundJoin";
        row("svg miter join") << "Qt::PenJoinStyle" << QVariant::fromValue(Qt::SvgMiterJoin) << "SvgMiterJoin";
        row("no pen") << "Qt::PenStyle" << QVariant::fromValue(Qt::NoPen) << "NoPen";
        row("dash dot dot line") << "Qt::PenStyle" << QVariant::fromValue(Qt::DashDotDotLine) << "DashDotDotLine";
        row("custom dash line") << "Qt::PenStyle" << QVariant::fromValue(Qt::CustomDashLine) << "CustomDashLine";
        row("ascending") << "Qt::SortOrder" << QVariant::fromValue(Qt::AscendingOrder) << "AscendingOrder";
        row("descending") << "Qt::SortOrder" << QVariant::fromValue(Qt::DescendingOrder) << "DescendingOrder";
        row("radial type") << "QGradient::Type" << QVariant::fromValue(QGradient::RadialGradient) << "RadialGradient";
        row("no gradient type") << "QGradient::Type" << QVariant::fromValue(QGradient::NoGradient) << "NoGradient";
        row("repeat spread") << "QGradient::Spread" << QVariant::fromValue(QGradient::RepeatSpread) << "RepeatSpread";
        row("english") << "QLocale::Language" << QVariant::fromValue(QLocale::English) << "English";
        row("any language") << "QLocale::Language" << QVariant::fromValue(QLocale::AnyLanguage) << "AnyLanguage";
        row("united states") << "QLocale::Country" << QVariant::fromValue(QLocale::UnitedStates) << "UnitedStates";
        row("english locale") << "QLocale" << QVariant(QLocale(QLocale::English, QLocale::UnitedStates))
                              << "English,UnitedStates";
        row("german locale") << "QLocale" << QVariant(QLocale(QLocale::German, QLocale::Switzerland))
                             << "German,Switzerland";
    }

    // A message handler is a plain function pointer, so this has to be static, and so does the
    // list it fills.
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages.append(message); }
    static QStringList s_messages;

    tcConverterTestSet m_set;
};

QStringList tst_tcConvertersColour::s_messages;

// A core application is enough, since colours, locales and enumerations need no connection to a
// window system.
QTEST_GUILESS_MAIN(tst_tcConvertersColour)
#include "tst_tcConvertersColour.moc"
