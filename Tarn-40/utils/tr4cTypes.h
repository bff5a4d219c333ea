#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
#include "common/utils/tcMap.h"

#include <QDebug>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// The eight enumerations with a text form, one row each: the rows make
// their meta-type names and their converters.
#define TR4C_TYPES_TEXT_ENUMERATIONS(X) \
    X(AnimationMode)                    \
    X(AnimationStatus)                  \
    X(FrameFormat)                      \
    X(InputType)                        \
    X(MultiviewerMode)                  \
    X(OutputFormat)                     \
    X(PreviewOutput)                    \
    X(SourceFrame)

namespace Vek {

// The application's own enumerations. Those with a text form have a name
// table and a fallback value that stands in for an unknown value or text.
// Every enumeration is a fixed 32-bit integer: values outside the listed
// ones come from files and the device and must stay well-defined.
class tr4cTypes
{
    Q_GADGET

public:
    enum AnimationMode : qint32 {
        AnimationMode_Single = 0,
        AnimationMode_Repeat = 1,
        AnimationMode_PingPong = 2,
        AnimationMode_TriggeredRepeat = 3,
        AnimationMode_TriggeredPingPong = 4,
        AnimationMode_TriggeredDoublePingPong = 5
    };
    Q_ENUM(AnimationMode)

    enum AnimationStatus : qint32 {
        AnimationStatus_Stop = 0,
        AnimationStatus_Play = 1,
        AnimationStatus_Pause = 2
    };
    Q_ENUM(AnimationStatus)

    enum FrameFormat : qint32 {
        FrameFormat_43_Zoom = 0,
        FrameFormat_43_Anamorphic = 1,
        FrameFormat_43_LetterBox = 2,
        FrameFormat_169_Zoom = 3,
        FrameFormat_169_Anamorphic = 4,
        FrameFormat_169_LetterBox = 5
    };
    Q_ENUM(FrameFormat)

    enum InputType : qint32 {
        InputType_4xSDI = 0,
        InputType_1xSDI = 1,
        InputType_HDMI = 2,
        InputType_DP = 3,
        InputType_SecondInput = 4
    };
    Q_ENUM(InputType)

    enum OutputFormat : qint32 {
        OutputFormat_Pal = 0,
        OutputFormat_Ntsc = 1,
        OutputFormat_1080i50 = 2,
        OutputFormat_1080i5994 = 3,
        OutputFormat_1080i60 = 4,
        OutputFormat_720p50 = 5,
        OutputFormat_720p5994 = 6,
        OutputFormat_720p60 = 7,
        OutputFormat_1080p50 = 8,
        OutputFormat_1080p5994 = 9,
        OutputFormat_1080p60 = 10,
        OutputFormat_1080p24 = 11,
        OutputFormat_1080p25 = 12,
        OutputFormat_1080p2997 = 13,
        OutputFormat_1080p30 = 14,
        OutputFormat_Ntsc480 = 15,
        OutputFormat_Pal169 = 16,
        OutputFormat_Ntsc169 = 17,
        // The output has no format it could be set to (no signal, custom,
        // not connected, a code this program does not know): a session
        // that holds it leaves the device's output alone.
        OutputFormat_Default = 18,
        // The output formats the output list does not offer; the device
        // may report them and takes them back.
        OutputFormat_2160p2398 = 19,
        OutputFormat_2160p24 = 20,
        OutputFormat_2160p25 = 21,
        OutputFormat_2160p2997 = 22,
        OutputFormat_2160p30 = 23,
        OutputFormat_2160p50 = 24,
        OutputFormat_2160p5994 = 25,
        OutputFormat_2160p60 = 26
    };
    Q_ENUM(OutputFormat)

    enum PreviewOutput : qint32 {
        PreviewOutput_A = 0,
        PreviewOutput_B = 1,
        PreviewOutput_C = 2,
        PreviewOutput_D = 3,
        PreviewOutput_PreviewScreen = 4
    };
    Q_ENUM(PreviewOutput)

    enum SourceFrame : qint32 {
        SourceFrame_A = 0,
        SourceFrame_B = 1,
        SourceFrame_C = 2,
        SourceFrame_D = 3
    };
    Q_ENUM(SourceFrame)

    // Not published in the meta-object; meta types of their own below.
    enum MultiviewerMode : qint32 {
        MultiviewerMode_Preview = 0,
        MultiviewerMode_Animation = 1,
        MultiviewerMode_Quad = 2,
        MultiviewerMode_Full = 3
    };

    // SDI 3G mapping level; no text form.
    enum Sdi3gOutput : qint32 {
        Sdi3gOutput_TypeA = 0,
        Sdi3gOutput_TypeB = 1
    };

    // Colour index of a connector LED; no meta type, no text form.
    enum LedColor : qint32 {
        LedColor_Gray = 0,
        LedColor_Red = 1,
        LedColor_Green = 2,
        LedColor_Blue = 3,
        LedColor_Cyan = 4,
        LedColor_Magenta = 5,
        LedColor_Yellow = 6
    };

    // The device's geometry: two tracks (one per channel) of four frames
    // each, placed on the canvas its telegrams carry.
    static constexpr int TrackCount = 2;
    static constexpr int FrameCount = 4;
    static constexpr int CanvasWidth = tr40UtilsTelegramLimits::CanvasWidth;
    static constexpr int CanvasHeight = tr40UtilsTelegramLimits::CanvasHeight;

    // Makes the eight enumerations with a text form known to the meta-type
    // system under their namespaced names. Idempotent.
    static void registerMetaTypes();

    // Name tables, one per enumeration with a text form; the argument only
    // selects the table.
    static const tcMap<AnimationMode, QString>& names(AnimationMode);
    static const tcMap<AnimationStatus, QString>& names(AnimationStatus);
    static const tcMap<FrameFormat, QString>& names(FrameFormat);
    static const tcMap<InputType, QString>& names(InputType);
    static const tcMap<MultiviewerMode, QString>& names(MultiviewerMode);
    static const tcMap<OutputFormat, QString>& names(OutputFormat);
    static const tcMap<PreviewOutput, QString>& names(PreviewOutput);
    static const tcMap<SourceFrame, QString>& names(SourceFrame);

    // The namespaced meta-type name ("Vek::tr4cTypes::AnimationMode").
#define TR4C_TYPES_TYPE_NAME(Name) \
    static constexpr const char* typeName(Name) { return "Vek::tr4cTypes::" #Name; }
    TR4C_TYPES_TEXT_ENUMERATIONS(TR4C_TYPES_TYPE_NAME)
#undef TR4C_TYPES_TYPE_NAME

    // The value used for an unknown value or text, in both directions.
    static constexpr AnimationMode fallback(AnimationMode) { return AnimationMode_Single; }
    static constexpr AnimationStatus fallback(AnimationStatus) { return AnimationStatus_Stop; }
    static constexpr FrameFormat fallback(FrameFormat) { return FrameFormat_169_Zoom; }
    static constexpr InputType fallback(InputType) { return InputType_4xSDI; }
    static constexpr MultiviewerMode fallback(MultiviewerMode) { return MultiviewerMode_Preview; }
    // An output format that cannot be read must not set the output.
    static constexpr OutputFormat fallback(OutputFormat) { return OutputFormat_Default; }
    static constexpr PreviewOutput fallback(PreviewOutput) { return PreviewOutput_PreviewScreen; }
    static constexpr SourceFrame fallback(SourceFrame) { return SourceFrame_A; }

    // The table's text of the value, or the fallback's text.
    template <class E>
    static QString toString(E value)
    {
        const tcMap<E, QString>& table = names(E());
        return table.value(value, table.value(fallback(E())));
    }

    // The first value (in value order) whose text is exactly this one, or
    // the fallback.
    template <class E>
    static E fromString(const QString& text)
    {
        return names(E()).key(text, fallback(E()));
    }

    // The enumeration held in a variant, converted when it holds another
    // type; 0 when it does not convert.
    template <class E>
    static E fromVariant(const QVariant& value)
    {
        const int id = qMetaTypeId<E>();
        if (value.userType() == id)
            return *static_cast<const E*>(value.constData());
        QVariant converted = value;
        if (converted.isValid() && converted.convert(id))
            return *static_cast<const E*>(converted.constData());
        return E(0);
    }
};

QDebug operator<<(QDebug debug, tr4cTypes::MultiviewerMode mode);
QDebug operator<<(QDebug debug, tr4cTypes::SourceFrame source);

// Display texts of a signal's format and scan mode as the device reports
// them; an unknown value shows as "Not Connected" and "Progressive".
QString videoFormatToString(tr40Telegram::VideoFormat format);
QString videoModeToString(tr40Telegram::VideoMode mode);
// The text of a value table entry in the current language, for display only.
QString translatedValueText(const QString &text);

} // namespace Vek

Q_DECLARE_METATYPE(Vek::tr4cTypes::MultiviewerMode)
Q_DECLARE_METATYPE(Vek::tr4cTypes::Sdi3gOutput)
