#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QVector>

namespace Vek {

// One message of the device's control protocol:
//   AA, L = parameters + 2, command, parameters..., checksum
// where the checksum is the sum of command and parameters modulo 256.
// Requests and answers derive from it; the enumerations are the protocol's
// vocabulary and are registered so that values can be shown by name. Each has
// a fixed int type: any value read from the device stays well-defined.
class tr40Telegram
{
    Q_GADGET
public:
    enum Command : int {
        Command_Invalid = 0,
        Command_Preset = 25,
        Command_SetInputConfiguration = 26,
        Command_SetOutputsConfiguration = 27,
        Command_Discover = 28,
        Command_SetString = 29,
        Command_SetFrameRectangle = 32,
        Command_SetTrackRectangle = 33,
        Command_SetTrackSpeed = 34,
        Command_SetTrackReset = 35,
        Command_SetMultiviewerMode = 36,
        Command_GetInputsStatus = 37,
        Command_SetFrameRectangeColor = 38,
        Command_SetGenlockConfiguration = 39,
        Command_SetGenlockShift = 40,
        Command_GetGenlockStatus = 41,
        Command_DumpInput = 42,
        Command_GetTemperatureAndFanStatus = 43,
        Command_SetGpoConfiguration = 44,
        Command_SetTrackSelect = 45,
        Command_GetDeviceStatus = 46,
        Command_SetAnimationStatus = 47,
        Command_GetInputConfiguration = 154,
        Command_GetOutputsConfiguration = 155,
        Command_GetFrameRectangle = 160,
        Command_GetTrackRectangle = 161,
        Command_GetTrackSpeed = 162,
        Command_GetMultiviewerMode = 164,
        Command_GetFrameRectangleColor = 166,
        Command_GetGenlockConfiguration = 167,
        Command_GetGenlockShift = 168,
        Command_GetGpoConfiguration = 172,
        Command_GetTrackSelect = 173,
        Command_GetAnimationStatus = 175,
        Command_ResponseError = 64,
        Command_ResponseAccepted = 128,
        Command_FirstValid = 25,
        Command_LastValid = 175,
    };
    Q_ENUM(Command)

    enum DiscoverParameter : int {
        DiscoverParameter_Password = 1,
        DiscoverParameter_MacAddress = 2,
        DiscoverParameter_IpPortMask = 3,
        DiscoverParameter_Name = 17,
        DiscoverParameter_DefaultName = 18,
        DiscoverParameter_Version = 19,
        DiscoverParameter_PresetsCount = 32,
        DiscoverParameter_PresetName1 = 33,
        DiscoverParameter_PresetName2 = 34,
        DiscoverParameter_PresetName3 = 35,
        DiscoverParameter_PresetName4 = 36,
        DiscoverParameter_PresetName5 = 37,
        DiscoverParameter_PresetName6 = 38,
        DiscoverParameter_PresetName7 = 39,
        DiscoverParameter_PresetName8 = 40,
        DiscoverParameter_PresetName9 = 41,
        DiscoverParameter_PresetName10 = 42,
        DiscoverParameter_PresetName11 = 43,
        DiscoverParameter_PresetName12 = 44,
        DiscoverParameter_PresetName13 = 45,
        DiscoverParameter_PresetName14 = 46,
        DiscoverParameter_PresetName15 = 47,
        DiscoverParameter_VideoFormat = 49,
    };
    Q_ENUM(DiscoverParameter)

    enum StringType : int {
        StringType_Name = 17,
        StringType_Preset1 = 33,
        StringType_Preset2 = 34,
        StringType_Preset3 = 35,
        StringType_Preset4 = 36,
    };
    Q_ENUM(StringType)

    enum PresetParameter : int {
        PresetParameter_Save = 1,
        PresetParameter_Load = 2,
        PresetParameter_Get = 3,
    };
    Q_ENUM(PresetParameter)

    enum Response : int {
        Response_Error = 64,
        Response_CommandAccepted = 128,
    };
    Q_ENUM(Response)

    // Result of parse.
    enum Status : int {
        Status_Ok = 0,
        Status_NoSync = -1,
        Status_SizeError = -2,
        Status_ChecksumError = -3,
        Status_InvalidCommand = -4,
    };
    Q_ENUM(Status)

    enum VideoFormat : int {
        VideoFormat_NoSignal = 0,
        VideoFormat_Custom = 1,
        VideoFormat_Pal = 2,
        VideoFormat_Ntsc = 3,
        VideoFormat_1080i50 = 4,
        VideoFormat_1080i5994 = 5,
        VideoFormat_1080i60 = 6,
        VideoFormat_720p50 = 7,
        VideoFormat_720p5994 = 8,
        VideoFormat_720p60 = 9,
        VideoFormat_1080p50 = 10,
        VideoFormat_1080p5994 = 11,
        VideoFormat_1080p60 = 12,
        VideoFormat_1080p24 = 13,
        VideoFormat_1080p25 = 14,
        VideoFormat_1080p2997 = 15,
        VideoFormat_1080p30 = 16,
        VideoFormat_2160p2398 = 17,
        VideoFormat_2160p24 = 18,
        VideoFormat_2160p25 = 19,
        VideoFormat_2160p2997 = 20,
        VideoFormat_2160p30 = 21,
        VideoFormat_2160p50 = 22,
        VideoFormat_2160p5994 = 23,
        VideoFormat_2160p60 = 24,
        VideoFormat_Ntsc480 = 25,
        VideoFormat_Pal169 = 26,
        VideoFormat_Ntsc169 = 27,
        VideoFormat_NotConnected = 255,
    };
    Q_ENUM(VideoFormat)

    enum VideoMode : int {
        VideoMode_Progressive = 0,
        VideoMode_Interlace = 1,
    };
    Q_ENUM(VideoMode)

    enum AnimationStatus : int {
        AnimationStatus_Stop = 0,
        AnimationStatus_Play = 1,
        AnimationStatus_Pause = 2,
    };
    Q_ENUM(AnimationStatus)

    enum MovementMode : int {
        MovementMode_Single = 1,
        MovementMode_Repeat = 2,
        MovementMode_PingPong = 3,
        MovementMode_TriggeredRepeat = 4,
        MovementMode_TriggeredPingPong = 5,
        MovementMode_TriggeredDoublePingPong = 6,
    };
    Q_ENUM(MovementMode)

    // Bit values.
    enum TriggerStartCondition : int {
        TriggerStartCondition_FallingEdge = 1,
        TriggerStartCondition_RisingEdge = 2,
        TriggerStartCondition_LowLevel = 4,
        TriggerStartCondition_HighLevel = 8,
    };
    Q_ENUM(TriggerStartCondition)

    // Bit values.
    enum FrameFlag : int {
        FrameFlag_Visible = 1,
        FrameFlag_LineSolid = 0,
        FrameFlag_LineDotted = 2,
        FrameFlag_LineDashed = 4,
        FrameFlag_FrameId = 8,
        FrameFlag_SaveArea = 16,
    };
    Q_ENUM(FrameFlag)

    enum FrameIndex : int {
        FrameIndex_A = 1,
        FrameIndex_B = 2,
        FrameIndex_C = 3,
        FrameIndex_D = 4,
    };
    Q_ENUM(FrameIndex)

    enum FrameType : int {
        FrameType_Start = 1,
        FrameType_End = 2,
    };
    Q_ENUM(FrameType)

    enum InputIndex : int {
        InputIndex_1 = 1,
        InputIndex_2 = 2,
    };
    Q_ENUM(InputIndex)

    enum InputType : int {
        InputType_Sdi = 1,
        InputType_Hdmi = 2,
        InputType_Vga = 3,
        InputType_DisplayPort = 4,
        InputType_SdiQuad = 5,
        InputType_OtherInput = 16,
        InputType_AutoSelect = 128,
    };
    Q_ENUM(InputType)

    enum OutputIndex : int {
        OutputIndex_Output = 3,
        OutputIndex_Multiviewer = 5,
        OutputIndex_MappingLevel = 16,
    };
    Q_ENUM(OutputIndex)

    enum MappingLevel : int {
        MappingLevel_TypeA = 1,
        MappingLevel_TypeB = 2,
    };
    Q_ENUM(MappingLevel)

    enum GenlockMode : int {
        GenlockMode_Disable = 0,
        GenlockMode_Enable = 1,
    };
    Q_ENUM(GenlockMode)

    enum GenlockTermination : int {
        GenlockTermination_Disable = 0,
        GenlockTermination_Enable = 1,
    };
    Q_ENUM(GenlockTermination)

    enum GenlockSignal : int {
        GenlockSignal_NotPresent = 0,
        GenlockSignal_Present = 1,
    };
    Q_ENUM(GenlockSignal)

    enum GenlockLock : int {
        GenlockLock_NotLocked = 0,
        GenlockLock_Locked = 1,
    };
    Q_ENUM(GenlockLock)

    enum MultiviewerIndex : int {
        MultiviewerIndex_1 = 1,
        MultiviewerIndex_2 = 2,
    };
    Q_ENUM(MultiviewerIndex)

    enum MultiviewerCommand : int {
        MultiviewerCommand_Mode = 1,
        MultiviewerCommand_OutputAssignment = 2,
        MultiviewerCommand_SdiOutputEnabled = 3,
    };
    Q_ENUM(MultiviewerCommand)

    enum MultiviewerMode : int {
        MultiviewerMode_FullPreview = 1,
        MultiviewerMode_FullAnimation = 2,
        MultiviewerMode_Split = 3,
        MultiviewerMode_FullView = 4,
    };
    Q_ENUM(MultiviewerMode)

    enum MultiviewerOutputAssignment : int {
        MultiviewerOutputAssignment_1 = 1,
        MultiviewerOutputAssignment_2 = 2,
    };
    Q_ENUM(MultiviewerOutputAssignment)

    // The capital I in the value names is the device's own spelling.
    enum MultiviewerSdiOutput : int {
        MultiviewerSdIOutput_Disable = 0,
        MultiviewerSdIOutput_Enable = 1,
    };
    Q_ENUM(MultiviewerSdiOutput)

    static constexpr char StartByte = char(0xAA);

    tr40Telegram();
    virtual ~tr40Telegram();

    // The frame with the low 8 bits of command and parameters.
    virtual QByteArray serialize() const;
    // Reads the frame that starts at the first 0xAA of the data; returns a
    // Status. Bytes after the frame are ignored. On NoSync, SizeError and
    // ChecksumError the object is unchanged.
    virtual int parse(const QByteArray& rData);
    virtual QString name() const;
    virtual bool isValid() const;

    void setName(const QString& rName);

    int command() const { return m_command; }
    void setCommand(int iCommand) { m_command = iCommand; }

    QVector<int> parameters() const { return m_parameters; }
    void setParameters(const QVector<int>& rParameters) { m_parameters = rParameters; }
    int parametersCount() const { return m_parameters.size(); }
    // The parameter, or 0 when the index is out of range.
    int parameter(int iIndex) const;
    int parameter0() const { return parameter(0); }
    int parameter1() const { return parameter(1); }
    int parameter2() const { return parameter(2); }
    // Write a parameter that the vector already has; a missing one is left
    // missing (with a warning) rather than growing the telegram.
    void setParameter(int iIndex, int iValue);
    void setParameter0(int iValue) { setParameter(0, iValue); }
    void setParameter1(int iValue) { setParameter(1, iValue); }
    void setParameter2(int iValue) { setParameter(2, iValue); }

    // Bytes that the last successful parse consumed from the start byte on.
    int length() const { return m_length; }

    // Sum of the iLength - 1 bytes from iStart + 2, modulo 256; 0 when there
    // are none, -1 when they are not all inside the data.
    static int checksum(const QByteArray& rData, int iStart, int iLength);
    // The command byte at iStart + 2 when it is in 25..175 or a response
    // code, else 0 (also when the byte is not inside the data).
    static int parseCommand(const QByteArray& rData, int iStart);
    // Replaces the parameters by the iLength - 2 bytes from iStart + 3;
    // Status_SizeError (nothing changed) when they are not all inside the data.
    int parseParameters(const QByteArray& rData, int iStart, int iLength);

protected:
    // Name from the class's meta-object, command and the full parameter
    // vector with its defaults.
    void setUp(const QMetaObject& rMeta, int iCommand, const QVector<int>& rParameters);

    // Multi-byte fields of answers; a missing parameter reads as 0.
    int parameterBE16(int iFirst) const;
    int parameterLE16(int iFirst) const;
    quint32 parameterLE32(int iFirst) const;
    // IPv4 address of four parameters, most significant first.
    QHostAddress parameterIPv4(int iFirst) const;
    // iCount parameters as bytes (low 8 bits each).
    QByteArray parameterBytes(int iFirst, int iCount) const;
    // iCount parameters decoded as UTF-8 up to the first zero byte.
    QString parameterText(int iFirst, int iCount) const;

private:
    int m_command = Command_Invalid;
    QVector<int> m_parameters;
    int m_length = 0;
    QString m_name;
};

} // namespace Vek
