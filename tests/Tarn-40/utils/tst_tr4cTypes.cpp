/*
 * Pins how the tr4cTypes enumerations turn into text and back, how they are registered as meta
 * types, and how they print to a debug stream. The tests are data-driven: a row carries an
 * enumeration's short name, from which small helpers derive the converter, the qualified type name
 * and a variant holding a raw value. One shared list of texts in value order drives the round
 * trip, and further rows cover values and texts outside that list. The lookups by type name need
 * the meta types registered, which happens before the first test. The last tests check the texts
 * for the device's video formats and modes, which have their own numbering.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes.h"
#include "Tarn-40/utils/tr4cTypes.h"

#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

// Picks the converter by the short name, without the namespace. A name that has no branch here
// gives nullptr, so a new enumeration in textForms() needs its own branch or its round trip rows
// fail.
std::unique_ptr<tcAbstractConverter> converterFor(const QString& enumeration)
{
    if (enumeration == QLatin1String("AnimationMode"))
        return std::make_unique<tr4cConverter_tr4cTypes_AnimationMode>();
    if (enumeration == QLatin1String("AnimationStatus"))
        return std::make_unique<tr4cConverter_tr4cTypes_AnimationStatus>();
    if (enumeration == QLatin1String("FrameFormat"))
        return std::make_unique<tr4cConverter_tr4cTypes_FrameFormat>();
    if (enumeration == QLatin1String("InputType"))
        return std::make_unique<tr4cConverter_tr4cTypes_InputType>();
    if (enumeration == QLatin1String("MultiviewerMode"))
        return std::make_unique<tr4cConverter_tr4cTypes_MultiviewerMode>();
    if (enumeration == QLatin1String("OutputFormat"))
        return std::make_unique<tr4cConverter_tr4cTypes_OutputFormat>();
    if (enumeration == QLatin1String("PreviewOutput"))
        return std::make_unique<tr4cConverter_tr4cTypes_PreviewOutput>();
    if (enumeration == QLatin1String("SourceFrame"))
        return std::make_unique<tr4cConverter_tr4cTypes_SourceFrame>();
    return nullptr;
}

QString fullName(const QString& enumeration)
{
    // The prefix must match the registered spelling exactly, because QMetaType::type() looks names
    // up as plain text: "FrameFormat" becomes "Vek::tr4cTypes::FrameFormat".
    return QStringLiteral("Vek::tr4cTypes::") + enumeration;
}

// A variant of the enumeration's own meta type holding the raw value.
QVariant enumVariant(const QString& enumeration, int value)
{
    // The lookup gives 0 for a name that is not registered, and the result is then an invalid
    // variant. With a valid id, QVariant copies the bytes of the int as if they were the
    // enumeration, which holds as long as the enumeration is as large as an int. That also lets it
    // carry values without an enumerator, such as 27 or -1.
    const int id = QMetaType::type(fullName(enumeration).toLatin1());
    return id ? QVariant(id, &value) : QVariant();
}

int rawValue(const QVariant& variant)
{
    // Reads the stored bytes directly instead of converting, so the number is what the variant
    // really holds. The variant must hold a value of int size, which the callers establish by
    // comparing the type name first.
    return *static_cast<const int*>(variant.constData());
}

// The texts as files hold them, in value order.
const QList<QPair<QString, QStringList>>& textForms()
{
    // The position in a list is the numeric value, so order matters: in OutputFormat "Pal" is 0,
    // "1080i5994" is 3, "Default" is 18 and "2160p60" is 26. An entry inserted in the middle
    // shifts the expected value of those after it.
    static const QList<QPair<QString, QStringList>> forms{
        {"AnimationMode", {"Single", "Repeat", "PingPong", "TriggeredRepeat", "TriggeredPingPong",
                           "TriggeredDoublePingPong"}},
        {"AnimationStatus", {"Stop", "Play", "Pause"}},
        {"FrameFormat", {"43_Zoom", "43_Anamorphic", "43_LetterBox", "169_Zoom", "169_Anamorphic",
                         "169_LetterBox"}},
        {"InputType", {"4xSDI", "1xSDI", "HDMI", "DP", "SecondInput"}},
        {"MultiviewerMode", {"Preview", "Animation", "Quad", "Full"}},
        {"OutputFormat", {"Pal", "Ntsc", "1080i50", "1080i5994", "1080i60", "720p50", "720p5994",
                          "720p60", "1080p50", "1080p5994", "1080p60", "1080p24", "1080p25",
                          "1080p2997", "1080p30", "Ntsc480", "Pal169", "Ntsc169", "Default", "2160p2398",
                          "2160p24", "2160p25", "2160p2997", "2160p30", "2160p50", "2160p5994", "2160p60"}},
        {"PreviewOutput", {"A", "B", "C", "D", "PreviewScreen"}},
        {"SourceFrame", {"A", "B", "C", "D"}},
    };
    // Returning a reference is fine because the list is static and is built once, on the first
    // call.
    return forms;
}

} // namespace

class tst_tr4cTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers twice on purpose: a repeated registration must leave the names and ids usable
        // for the tests that follow. QtTest runs this slot before the data functions, so
        // enumVariant() can already find its types there.
        tr4cTypes::registerMetaTypes();
        tr4cTypes::registerMetaTypes();
    }

    void metaTypesCarryTheNamespacedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("sample");
        QTest::newRow("AnimationMode") << "AnimationMode" << qMetaTypeId<tr4cTypes::AnimationMode>()
                                       << QVariant::fromValue(tr4cTypes::AnimationMode_Repeat);
        QTest::newRow("AnimationStatus") << "AnimationStatus" << qMetaTypeId<tr4cTypes::AnimationStatus>()
                                         << QVariant::fromValue(tr4cTypes::AnimationStatus_Play);
        QTest::newRow("FrameFormat") << "FrameFormat" << qMetaTypeId<tr4cTypes::FrameFormat>()
                                     << QVariant::fromValue(tr4cTypes::FrameFormat_43_Zoom);
        QTest::newRow("InputType") << "InputType" << qMetaTypeId<tr4cTypes::InputType>()
                                   << QVariant::fromValue(tr4cTypes::InputType_DP);
        QTest::newRow("MultiviewerMode") << "MultiviewerMode" << qMetaTypeId<tr4cTypes::MultiviewerMode>()
                                         << QVariant::fromValue(tr4cTypes::MultiviewerMode_Quad);
        QTest::newRow("OutputFormat") << "OutputFormat" << qMetaTypeId<tr4cTypes::OutputFormat>()
                                      << QVariant::fromValue(tr4cTypes::OutputFormat_Default);
        QTest::newRow("PreviewOutput") << "PreviewOutput" << qMetaTypeId<tr4cTypes::PreviewOutput>()
                                       << QVariant::fromValue(tr4cTypes::PreviewOutput_B);
        QTest::newRow("SourceFrame") << "SourceFrame" << qMetaTypeId<tr4cTypes::SourceFrame>()
                                     << QVariant::fromValue(tr4cTypes::SourceFrame_D);
        // Sdi3gOutput is checked here as a meta type, but has no branch in converterFor() and no
        // list in textForms().
        QTest::newRow("Sdi3gOutput") << "Sdi3gOutput" << qMetaTypeId<tr4cTypes::Sdi3gOutput>()
                                     << QVariant::fromValue(tr4cTypes::Sdi3gOutput_TypeB);
    }
    void metaTypesCarryTheNamespacedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(QVariant, sample);
        const QByteArray full = fullName(name).toLatin1();
        // The id comes from the C++ type through qMetaTypeId, and here from the name, so both ways
        // must lead to the same registration.
        QCOMPARE(QMetaType::type(full), id);
        // Checks the opposite direction. A lookup would also succeed if the namespaced name were
        // just an alias, whereas typeName() gives the name the type was registered under first.
        QCOMPARE(QByteArray(sample.typeName()), full);
        QCOMPARE(sample.userType(), id);
        // enumVariant() and rawValue() treat the stored value as an int, which depends on this
        // size.
        QCOMPARE(QMetaType::sizeOf(id), 4);
        // QVariant looks at this flag when it converts an enumeration to a number.
        QVERIFY(QMetaType::typeFlags(id) & QMetaType::IsEnumeration);
    }

    void everyValueRoundTrips_data()
    {
        QTest::addColumn<QString>("enumeration");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        for (const auto& form : textForms()) {
            for (int value = 0; value < form.second.size(); ++value) {
                // The enumeration is part of the row name because texts repeat: "A" belongs to
                // both PreviewOutput and SourceFrame.
                const QString row = form.first + QLatin1Char(' ') + form.second.at(value);
                QTest::newRow(qPrintable(row)) << form.first << value << form.second.at(value);
            }
        }
    }
    void everyValueRoundTrips()
    {
        QFETCH(QString, enumeration);
        QFETCH(int, value);
        QFETCH(QString, text);
        const auto converter = converterFor(enumeration);
        // A failed QVERIFY leaves the function, so the null pointer of an unknown name is not
        // dereferenced below.
        QVERIFY(converter);
        QCOMPARE(converter->typeName(), fullName(enumeration));
        QCOMPARE(converter->toString(enumVariant(enumeration, value)), text);
        // Starts from the text alone. The type name is compared before the number is read, since
        // rawValue() relies on the variant holding the enumeration.
        const QVariant back = converter->fromString(text);
        QCOMPARE(QString::fromLatin1(back.typeName()), converter->typeName());
        QCOMPARE(rawValue(back), value);
        // Starts as false so that the final check passes only if fromStringChecked() really sets
        // it for a known text.
        bool known = false;
        QCOMPARE(converter->fromStringChecked(text, &known), back);
        QVERIFY(known);
    }

    // The argument's type chooses the table. The sizes equal the list lengths in textForms(), so
    // adding an enumerator with a text means changing both places.
    void tablesHoldExactlyTheTextForms()
    {
        // Catches a table entry that no text form above accounts for.
        QCOMPARE(tr4cTypes::names(tr4cTypes::AnimationMode()).size(), 6);
        QCOMPARE(tr4cTypes::names(tr4cTypes::AnimationStatus()).size(), 3);
        QCOMPARE(tr4cTypes::names(tr4cTypes::FrameFormat()).size(), 6);
        QCOMPARE(tr4cTypes::names(tr4cTypes::InputType()).size(), 5);
        QCOMPARE(tr4cTypes::names(tr4cTypes::MultiviewerMode()).size(), 4);
        // With 27 entries the last value is 26, which makes 27 the first value without a text in
        // the fallback rows below.
        QCOMPARE(tr4cTypes::names(tr4cTypes::OutputFormat()).size(), 27);
        QCOMPARE(tr4cTypes::names(tr4cTypes::PreviewOutput()).size(), 5);
        QCOMPARE(tr4cTypes::names(tr4cTypes::SourceFrame()).size(), 4);
    }

    void valuesWithoutTextWriteAFallback_data()
    {
        QTest::addColumn<QString>("enumeration");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // The first value past the end of the table, so an upper bound that is off by one would
        // show here.
        QTest::newRow("OutputFormat 27 writes the fallback, which sets no output")
                << "OutputFormat" << enumVariant("OutputFormat", 27) << "Default";
        // Tells two cases apart: a variant without a number is read as 0, and 0 has the text
        // "43_Zoom", while the fallback for a number outside the table would be "169_Zoom".
        QTest::newRow("null FrameFormat counts as 0, not the fallback")
                << "FrameFormat" << QVariant() << "43_Zoom";
        QTest::newRow("unconvertible text counts as 0")
                << "FrameFormat" << QVariant(QStringLiteral("zoom")) << "43_Zoom";
        // The table covers 0 to 5, so 9 is a real number without a text and gets the fallback,
        // unlike the two rows above.
        QTest::newRow("FrameFormat 9 writes the fallback") << "FrameFormat" << enumVariant("FrameFormat", 9)
                                                          << "169_Zoom";
        QTest::newRow("PreviewOutput 7 writes the fallback")
                << "PreviewOutput" << enumVariant("PreviewOutput", 7) << "PreviewScreen";
        // Covers the lower bound. The value must not be used as an index before it is known to be
        // at least 0.
        QTest::newRow("negative AnimationMode writes the fallback")
                << "AnimationMode" << enumVariant("AnimationMode", -1) << "Single";
        // The variant need not have the enumeration's type: a plain 4 is taken as the position of
        // "169_Anamorphic".
        QTest::newRow("plain int converts") << "FrameFormat" << QVariant(4) << "169_Anamorphic";
        QTest::newRow("plain int out of range") << "OutputFormat" << QVariant(99) << "Default";
    }
    void valuesWithoutTextWriteAFallback()
    {
        QFETCH(QString, enumeration);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // The converter is dereferenced directly, so a row must name an enumeration that
        // converterFor() handles.
        QCOMPARE(converterFor(enumeration)->toString(value), text);
    }

    void unknownTextsReadAsTheFallback_data()
    {
        QTest::addColumn<QString>("enumeration");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // A text of another enumeration that this one has too is known.
        QTest::addColumn<bool>("known");
        // The exact text "PingPong" would read as 2, so a result of 0 shows that the lower-case
        // form was not matched.
        QTest::newRow("matching is case-sensitive") << "AnimationMode" << "pingpong" << 0 << false;
        QTest::newRow("whole text only") << "AnimationStatus" << " Play" << 0 << false;
        QTest::newRow("enumerator identifier is no text form") << "InputType" << "InputType_HDMI" << 0 << false;
        // The value 0 can come only from a match here, because the fallback of PreviewOutput is 4,
        // "PreviewScreen".
        QTest::newRow("same text, preview output") << "PreviewOutput" << "A" << 0 << true;
        // For SourceFrame the match and the fallback are both 0, so the known flag alone tells
        // them apart.
        QTest::newRow("same text, source frame") << "SourceFrame" << "A" << 0 << true;
        // The fallback 18 is "Default" in the list of output formats, the same entry that an
        // out-of-range value writes.
        QTest::newRow("unknown output format sets no output") << "OutputFormat" << "4320p60" << 18 << false;
        QTest::newRow("empty AnimationMode") << "AnimationMode" << "" << 0 << false;
        QTest::newRow("empty AnimationStatus") << "AnimationStatus" << "" << 0 << false;
        QTest::newRow("empty FrameFormat") << "FrameFormat" << "" << 3 << false;
        QTest::newRow("empty InputType") << "InputType" << "" << 0 << false;
        QTest::newRow("empty MultiviewerMode") << "MultiviewerMode" << "" << 0 << false;
        QTest::newRow("empty OutputFormat") << "OutputFormat" << "" << 18 << false;
        QTest::newRow("empty PreviewOutput") << "PreviewOutput" << "" << 4 << false;
        QTest::newRow("empty SourceFrame") << "SourceFrame" << "" << 0 << false;
        // FrameFormat falls back to 3, "169_Zoom", and not to the first entry of its table.
        QTest::newRow("garbage FrameFormat") << "FrameFormat" << "16:9" << 3 << false;
    }
    void unknownTextsReadAsTheFallback()
    {
        QFETCH(QString, enumeration);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, known);
        const QVariant read = converterFor(enumeration)->fromString(text);
        QCOMPARE(QString::fromLatin1(read.typeName()), fullName(enumeration));
        QCOMPARE(rawValue(read), value);
        // The same value, with the sign that a load counts as corrected.
        bool checked = !known;
        // The flag starts as the opposite of what is expected, so a call that leaves it untouched
        // fails in both the known and the unknown rows.
        QCOMPARE(converterFor(enumeration)->fromStringChecked(text, &checked), read);
        QCOMPARE(checked, known);
    }

    void debugOutputWritesTheQuotedText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("written");
        // The space after the closing quote is the one QDebug adds between items, so it belongs to
        // the expected text.
        QTest::newRow("multiviewer quad") << QVariant::fromValue(tr4cTypes::MultiviewerMode_Quad) << "\"Quad\" ";
        // The modes with a text are 0 to 3, so 9 has none and prints the fallback text instead of
        // a number.
        QTest::newRow("multiviewer without text")
                << QVariant::fromValue(tr4cTypes::MultiviewerMode(9)) << "\"Preview\" ";
        QTest::newRow("source frame C") << QVariant::fromValue(tr4cTypes::SourceFrame_C) << "\"C\" ";
        QTest::newRow("source frame without text") << QVariant::fromValue(tr4cTypes::SourceFrame(-2)) << "\"A\" ";
    }
    void debugOutputWritesTheQuotedText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, written);
        QString text;
        // The stream operator is chosen by the static type, so the value has to be unpacked from
        // the variant first. A value that is not a MultiviewerMode is read as a SourceFrame, so a
        // row for a third enumeration needs its own branch.
        if (value.userType() == qMetaTypeId<tr4cTypes::MultiviewerMode>())
            QDebug(&text) << value.value<tr4cTypes::MultiviewerMode>();
        else
            QDebug(&text) << value.value<tr4cTypes::SourceFrame>();
        QCOMPARE(text, written);
    }

    void debugOutputKeepsTheStreamSpaced()
    {
        QString text;
        // A stream operator that switched automatic spacing off and did not restore it would
        // change the text around the 2 that follows.
        QDebug(&text) << 1 << tr4cTypes::MultiviewerMode_Full << 2;
        QCOMPARE(text, QStringLiteral("1 \"Full\" 2 "));
    }

    // This numbering is separate from OutputFormat: "2160p2398" is 17 here but 19 there, and PAL
    // is 2 here but 0 there. The spelling differs as well, with "PAL" against "Pal".
    void videoTexts_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("no signal") << 0 << "No Signal";
        QTest::newRow("device spelling of PAL") << 2 << "PAL";
        QTest::newRow("2160p2398") << 17 << "2160p2398";
        QTest::newRow("last listed") << 27 << "NTSC169";
        QTest::newRow("not connected") << 255 << "Not Connected";
        // 28 is the first number after the list. It must give the same text as 255 and not read
        // past the last entry.
        QTest::newRow("unknown after the list") << 28 << "Not Connected";
        QTest::newRow("negative") << -1 << "Not Connected";
    }
    void videoTexts()
    {
        QFETCH(int, format);
        QFETCH(QString, text);
        QCOMPARE(videoFormatToString(tr40Telegram::VideoFormat(format)), text);
    }

    void videoModeTexts()
    {
        QCOMPARE(videoModeToString(tr40Telegram::VideoMode_Progressive), QStringLiteral("Progressive"));
        QCOMPARE(videoModeToString(tr40Telegram::VideoMode_Interlace), QStringLiteral("Interlace"));
        // The cast builds the raw value 2, which must give "Progressive" rather than an empty
        // text.
        QCOMPARE(videoModeToString(tr40Telegram::VideoMode(2)), QStringLiteral("Progressive"));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_tr4cTypes)
#include "tst_tr4cTypes.moc"
