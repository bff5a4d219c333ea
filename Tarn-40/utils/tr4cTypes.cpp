/*
 * Keeps the texts of the application's enumerations and of the device's signal formats in
 * function-local static maps, built on first use and only read after that. The names overloads
 * hand out their map by reference, and the class templates toString and fromString search it in
 * opposite directions. The debug operators print from the same maps. Signal format and scan mode
 * texts go one way only and are stored untranslated, so a display passes them through
 * translatedValueText. Meta-type registration shares no state with the maps and does its work
 * once.
 */
#include "Tarn-40/utils/tr4cTypes.h"

#include <QCoreApplication>

namespace Vek {

namespace {

// Registers the name as an alias of the declared meta type; a second call
// with the same name changes nothing.
template <class E>
void registerEnumeration(const char* name)
{
    // normalizedType returns a temporary byte array, which lives until the end of this statement
    // and so outlasts the pointer taken from it.
    qRegisterMetaType<E>(QMetaObject::normalizedType(name).constData());
}

template <class E>
QDebug writeText(QDebug debug, E value)
{
    // E() only selects the names overload by its type; the map is static, so a reference to it
    // stays valid.
    const tcMap<E, QString>& table = tr4cTypes::names(E());
    // A value without a row prints the text of zero: 9 as a SourceFrame prints A. Zero is also the
    // fallback of both types printed this way, whereas FrameFormat falls back to 3 and
    // OutputFormat to 18.
    debug.nospace() << table.value(value, table.value(E(0)));
    // space() writes the one separating space and leaves automatic spacing on, even if the caller
    // had turned it off.
    return debug.space();
}

} // namespace

void tr4cTypes::registerMetaTypes()
{
    // The lambda runs as the initialiser of a local static, so the language runs it once even when
    // several threads make the first call; later calls pass over it.
    static const bool registered = [] {
// Name is unqualified, so the expansion has to stay inside a member of tr4cTypes; Name() is a zero
// value whose type picks the typeName overload.
#define TR4C_TYPES_REGISTER(Name) registerEnumeration<Name>(typeName(Name()));
        TR4C_TYPES_TEXT_ENUMERATIONS(TR4C_TYPES_REGISTER)
#undef TR4C_TYPES_REGISTER
        return true;
    }();
    Q_UNUSED(registered)
}

// Matching in fromString is exact: "PingPong" gives 2, while "pingpong" finds no row and gives
// AnimationMode_Single. Changing a text therefore makes text written with the old one read as the
// fallback.
const tcMap<tr4cTypes::AnimationMode, QString>& tr4cTypes::names(AnimationMode)
{
    static const tcMap<AnimationMode, QString> table{
        {AnimationMode_Single, QStringLiteral("Single")},
        {AnimationMode_Repeat, QStringLiteral("Repeat")},
        {AnimationMode_PingPong, QStringLiteral("PingPong")},
        {AnimationMode_TriggeredRepeat, QStringLiteral("TriggeredRepeat")},
        {AnimationMode_TriggeredPingPong, QStringLiteral("TriggeredPingPong")},
        {AnimationMode_TriggeredDoublePingPong, QStringLiteral("TriggeredDoublePingPong")},
    };
    return table;
}

const tcMap<tr4cTypes::AnimationStatus, QString>& tr4cTypes::names(AnimationStatus)
{
    static const tcMap<AnimationStatus, QString> table{
        {AnimationStatus_Stop, QStringLiteral("Stop")},
        {AnimationStatus_Play, QStringLiteral("Play")},
        {AnimationStatus_Pause, QStringLiteral("Pause")},
    };
    return table;
}

// The fallback here is not the zero row: an unknown value or text becomes FrameFormat_169_Zoom,
// which is 3.
const tcMap<tr4cTypes::FrameFormat, QString>& tr4cTypes::names(FrameFormat)
{
    static const tcMap<FrameFormat, QString> table{
        {FrameFormat_43_Zoom, QStringLiteral("43_Zoom")},
        {FrameFormat_43_Anamorphic, QStringLiteral("43_Anamorphic")},
        {FrameFormat_43_LetterBox, QStringLiteral("43_LetterBox")},
        {FrameFormat_169_Zoom, QStringLiteral("169_Zoom")},
        {FrameFormat_169_Anamorphic, QStringLiteral("169_Anamorphic")},
        {FrameFormat_169_LetterBox, QStringLiteral("169_LetterBox")},
    };
    return table;
}

const tcMap<tr4cTypes::InputType, QString>& tr4cTypes::names(InputType)
{
    static const tcMap<InputType, QString> table{
        {InputType_4xSDI, QStringLiteral("4xSDI")},
        {InputType_1xSDI, QStringLiteral("1xSDI")},
        {InputType_HDMI, QStringLiteral("HDMI")},
        {InputType_DP, QStringLiteral("DP")},
        {InputType_SecondInput, QStringLiteral("SecondInput")},
    };
    return table;
}

const tcMap<tr4cTypes::MultiviewerMode, QString>& tr4cTypes::names(MultiviewerMode)
{
    static const tcMap<MultiviewerMode, QString> table{
        {MultiviewerMode_Preview, QStringLiteral("Preview")},
        {MultiviewerMode_Animation, QStringLiteral("Animation")},
        {MultiviewerMode_Quad, QStringLiteral("Quad")},
        {MultiviewerMode_Full, QStringLiteral("Full")},
    };
    return table;
}

// These values are not the telegram's video format codes, and no fixed offset links them: 1080p50
// is 8 here and code 10 in videoFormatToString, but Ntsc480 is 15 here and code 25 there.
const tcMap<tr4cTypes::OutputFormat, QString>& tr4cTypes::names(OutputFormat)
{
    static const tcMap<OutputFormat, QString> table{
        {OutputFormat_Pal, QStringLiteral("Pal")},
        {OutputFormat_Ntsc, QStringLiteral("Ntsc")},
        {OutputFormat_1080i50, QStringLiteral("1080i50")},
        {OutputFormat_1080i5994, QStringLiteral("1080i5994")},
        {OutputFormat_1080i60, QStringLiteral("1080i60")},
        {OutputFormat_720p50, QStringLiteral("720p50")},
        {OutputFormat_720p5994, QStringLiteral("720p5994")},
        {OutputFormat_720p60, QStringLiteral("720p60")},
        {OutputFormat_1080p50, QStringLiteral("1080p50")},
        {OutputFormat_1080p5994, QStringLiteral("1080p5994")},
        {OutputFormat_1080p60, QStringLiteral("1080p60")},
        {OutputFormat_1080p24, QStringLiteral("1080p24")},
        {OutputFormat_1080p25, QStringLiteral("1080p25")},
        {OutputFormat_1080p2997, QStringLiteral("1080p2997")},
        {OutputFormat_1080p30, QStringLiteral("1080p30")},
        {OutputFormat_Ntsc480, QStringLiteral("Ntsc480")},
        {OutputFormat_Pal169, QStringLiteral("Pal169")},
        {OutputFormat_Ntsc169, QStringLiteral("Ntsc169")},
        {OutputFormat_Default, QStringLiteral("Default")},
        {OutputFormat_2160p2398, QStringLiteral("2160p2398")},
        {OutputFormat_2160p24, QStringLiteral("2160p24")},
        {OutputFormat_2160p25, QStringLiteral("2160p25")},
        {OutputFormat_2160p2997, QStringLiteral("2160p2997")},
        {OutputFormat_2160p30, QStringLiteral("2160p30")},
        {OutputFormat_2160p50, QStringLiteral("2160p50")},
        {OutputFormat_2160p5994, QStringLiteral("2160p5994")},
        {OutputFormat_2160p60, QStringLiteral("2160p60")},
    };
    return table;
}

// A to D are also the texts of SourceFrame, so a text has meaning only together with its
// enumeration. An unknown one gives PreviewOutput_PreviewScreen, value 4.
const tcMap<tr4cTypes::PreviewOutput, QString>& tr4cTypes::names(PreviewOutput)
{
    static const tcMap<PreviewOutput, QString> table{
        {PreviewOutput_A, QStringLiteral("A")},
        {PreviewOutput_B, QStringLiteral("B")},
        {PreviewOutput_C, QStringLiteral("C")},
        {PreviewOutput_D, QStringLiteral("D")},
        {PreviewOutput_PreviewScreen, QStringLiteral("PreviewScreen")},
    };
    return table;
}

const tcMap<tr4cTypes::SourceFrame, QString>& tr4cTypes::names(SourceFrame)
{
    static const tcMap<SourceFrame, QString> table{
        {SourceFrame_A, QStringLiteral("A")},
        {SourceFrame_B, QStringLiteral("B")},
        {SourceFrame_C, QStringLiteral("C")},
        {SourceFrame_D, QStringLiteral("D")},
    };
    return table;
}

// Looks the code up by its number; a code between the rows, such as 28 or 254, takes the text
// stored for VideoFormat_NotConnected. QT_TRANSLATE_NOOP only marks a text for the translation
// tools and leaves it unchanged. Translating inside the static table would freeze the language of
// the first call.
QString videoFormatToString(tr40Telegram::VideoFormat format)
{
    static const tcMap<int, QString> table{
        {0, QStringLiteral(QT_TRANSLATE_NOOP("tr4cTypes", "No Signal"))}, {1, QStringLiteral(QT_TRANSLATE_NOOP("tr4cTypes", "Custom"))},
        {2, QStringLiteral("PAL")}, {3, QStringLiteral("NTSC")},
        {4, QStringLiteral("1080i50")}, {5, QStringLiteral("1080i5994")},
        {6, QStringLiteral("1080i60")}, {7, QStringLiteral("720p50")},
        {8, QStringLiteral("720p5994")}, {9, QStringLiteral("720p60")},
        {10, QStringLiteral("1080p50")}, {11, QStringLiteral("1080p5994")},
        {12, QStringLiteral("1080p60")}, {13, QStringLiteral("1080p24")},
        {14, QStringLiteral("1080p25")}, {15, QStringLiteral("1080p2997")},
        {16, QStringLiteral("1080p30")}, {17, QStringLiteral("2160p2398")},
        {18, QStringLiteral("2160p24")}, {19, QStringLiteral("2160p25")},
        {20, QStringLiteral("2160p2997")}, {21, QStringLiteral("2160p30")},
        {22, QStringLiteral("2160p50")}, {23, QStringLiteral("2160p5994")},
        {24, QStringLiteral("2160p60")}, {25, QStringLiteral("NTSC480")},
        {26, QStringLiteral("PAL169")}, {27, QStringLiteral("NTSC169")},
        {255, QStringLiteral(QT_TRANSLATE_NOOP("tr4cTypes", "Not Connected"))},
    };
    return table.value(format, table.value(tr40Telegram::VideoFormat_NotConnected));
}

// The context "tr4cTypes" has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing. A text without a translation, such as "1080i50", comes back unchanged.
QString translatedValueText(const QString &text)
{
    return QCoreApplication::translate("tr4cTypes", text.toUtf8().constData());
}

// Returns the source text, like videoFormatToString; a mode without a row takes the Progressive
// text.
QString videoModeToString(tr40Telegram::VideoMode mode)
{
    static const tcMap<int, QString> table{
        {tr40Telegram::VideoMode_Progressive, QStringLiteral(QT_TRANSLATE_NOOP("tr4cTypes", "Progressive"))},
        {tr40Telegram::VideoMode_Interlace, QStringLiteral(QT_TRANSLATE_NOOP("tr4cTypes", "Interlace"))},
    };
    return table.value(mode, table.value(tr40Telegram::VideoMode_Progressive));
}

// MultiviewerMode is not published with Q_ENUM, so without this overload it would convert to int
// and print as a number.
QDebug operator<<(QDebug debug, tr4cTypes::MultiviewerMode mode)
{
    return writeText(debug, mode);
}

// SourceFrame is published with Q_ENUM; as a plain function this overload wins over Qt's template
// for such enumerations, so the table text is printed.
QDebug operator<<(QDebug debug, tr4cTypes::SourceFrame source)
{
    return writeText(debug, source);
}

} // namespace Vek
