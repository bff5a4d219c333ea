/*
 * Translates between the codes of the telegrams and the values of the application, in both
 * directions. Each public method is one lookup in a constant table: value() goes from telegram to
 * application, and the methods ending in Key go back through key(). Both take a fallback, so an
 * unlisted input gives a fixed result instead of an error. The video format tables are all columns
 * of one array of rows, so the properties of a format stay together. Tables are built on first use
 * and then shared.
 */
#include "Tarn-40/utils/tr40UtilsTelegramValues.h"

#include "common/utils/tcMap.h"

namespace Vek {

namespace {

using T = tr40Telegram;
using A = tr4cTypes;

// Switches of the telegram: 0 off, 1 on.
template <class K>
const tcMap<K, bool>& switchTable()
{
    // Each enum type K gets its own static table. The numbers 0 and 1 are cast to K, so this fits
    // only enums whose off and on codes are 0 and 1.
    static const tcMap<K, bool> table = {{K(0), false}, {K(1), true}};
    return table;
}

// The names match on both sides, but the enums are distinct types whose numbers need not agree, so
// convert through the table and not by a cast.
const tcMap<T::AnimationStatus, A::AnimationStatus>& animationStatusTable()
{
    static const tcMap<T::AnimationStatus, A::AnimationStatus> table = {
            {T::AnimationStatus_Stop, A::AnimationStatus_Stop},
            {T::AnimationStatus_Play, A::AnimationStatus_Play},
            {T::AnimationStatus_Pause, A::AnimationStatus_Pause},
    };
    return table;
}

const tcMap<T::FrameIndex, int>& frameIndexTable()
{
    // The application counts frames from 0, so frame C is 2. The table has four frames, and other
    // codes fall to the caller's fallback.
    static const tcMap<T::FrameIndex, int> table = {
            {T::FrameIndex_A, 0}, {T::FrameIndex_B, 1}, {T::FrameIndex_C, 2}, {T::FrameIndex_D, 3}};
    return table;
}

const tcMap<T::FrameType, int>& frameTypeTable()
{
    // Start is 0 and end is 1 on the application side, whatever numbers the telegram uses.
    static const tcMap<T::FrameType, int> table = {{T::FrameType_Start, 0}, {T::FrameType_End, 1}};
    return table;
}

const tcMap<T::InputIndex, int>& inputIndexTable()
{
    // Input 1 of the telegram is track 0 of the application, and input 2 is track 1.
    static const tcMap<T::InputIndex, int> table = {{T::InputIndex_1, 0}, {T::InputIndex_2, 1}};
    return table;
}

// VGA and automatic selection have no application value.
const tcMap<T::InputType, A::InputType>& inputTypeTable()
{
    // Each application value appears once here, so inputTypeKey() has one answer for a listed
    // type. Keep it so when adding a row.
    static const tcMap<T::InputType, A::InputType> table = {
            {T::InputType_Sdi, A::InputType_1xSDI},
            {T::InputType_Hdmi, A::InputType_HDMI},
            {T::InputType_DisplayPort, A::InputType_DP},
            {T::InputType_SdiQuad, A::InputType_4xSDI},
            {T::InputType_OtherInput, A::InputType_SecondInput},
    };
    return table;
}

const tcMap<T::MovementMode, A::AnimationMode>& movementModeTable()
{
    // One row per mode on each side, so a listed mode survives the trip to the telegram and back
    // unchanged.
    static const tcMap<T::MovementMode, A::AnimationMode> table = {
            {T::MovementMode_Single, A::AnimationMode_Single},
            {T::MovementMode_Repeat, A::AnimationMode_Repeat},
            {T::MovementMode_PingPong, A::AnimationMode_PingPong},
            {T::MovementMode_TriggeredRepeat, A::AnimationMode_TriggeredRepeat},
            {T::MovementMode_TriggeredPingPong, A::AnimationMode_TriggeredPingPong},
            {T::MovementMode_TriggeredDoublePingPong, A::AnimationMode_TriggeredDoublePingPong},
    };
    return table;
}

const tcMap<T::MultiviewerIndex, int>& multiviewerIndexTable()
{
    // Shifts from the telegram's first and second multiviewer to 0 and 1, the way inputs are
    // counted.
    static const tcMap<T::MultiviewerIndex, int> table = {{T::MultiviewerIndex_1, 0}, {T::MultiviewerIndex_2, 1}};
    return table;
}

const tcMap<T::MultiviewerMode, A::MultiviewerMode>& multiviewerModeTable()
{
    // The names differ between the sides: the telegram's Split is the application's Quad, and
    // FullView is Full.
    static const tcMap<T::MultiviewerMode, A::MultiviewerMode> table = {
            {T::MultiviewerMode_FullPreview, A::MultiviewerMode_Preview},
            {T::MultiviewerMode_FullAnimation, A::MultiviewerMode_Animation},
            {T::MultiviewerMode_Split, A::MultiviewerMode_Quad},
            {T::MultiviewerMode_FullView, A::MultiviewerMode_Full},
    };
    return table;
}

const tcMap<T::MultiviewerOutputAssignment, int>& multiviewerOutputAssignmentTable()
{
    // The results 0 and 1 span the range up to tr40UtilsTelegramLimits::AssignmentMaximum.
    static const tcMap<T::MultiviewerOutputAssignment, int> table = {
            {T::MultiviewerOutputAssignment_1, 0}, {T::MultiviewerOutputAssignment_2, 1}};
    return table;
}

// One row per video format code.
struct VideoFormatRow
{
    // The key of each column table, so a format may stand in one row only.
    T::VideoFormat format;
    // Frames or fields per second as a rounded decimal, such as 59.94 or 23.98; 0.0 where the
    // format has no known rate. Compare with a tolerance against exact fractions.
    double rate;
    // In pixels; QSize(-1, -1) is an invalid size and marks a format without a known one.
    QSize size;
    // Follows the class of the format: red for standard definition and custom, yellow for 1080i,
    // green for 720p, blue for 1080p, magenta for 2160p, gray without a signal or connection.
    A::LedColor led;
    // The one column that is also searched backwards, by videoFormatKey(), so a repeated value
    // here makes that search ambiguous.
    A::OutputFormat output;
    // Progressive also stands in the rows without a picture size, so it does not prove that a
    // signal is present.
    T::VideoMode scan;
};

// The rows are positional, so a new field in VideoFormatRow needs a value in each of them. Formats
// such as Ntsc, Ntsc480 and Ntsc169 agree in rate, size, colour and scan, and only their output
// format tells them apart.
const VideoFormatRow VideoFormatRows[] = {
        // clang-format off
        {T::VideoFormat_NoSignal,     0.0,   QSize(-1, -1),     A::LedColor_Gray,    A::OutputFormat_Default,   T::VideoMode_Progressive},
        {T::VideoFormat_Custom,       0.0,   QSize(-1, -1),     A::LedColor_Red,     A::OutputFormat_Default,   T::VideoMode_Progressive},
        {T::VideoFormat_Pal,          50.0,  QSize(720, 576),   A::LedColor_Red,     A::OutputFormat_Pal,       T::VideoMode_Interlace},
        {T::VideoFormat_Ntsc,         59.94, QSize(720, 480),   A::LedColor_Red,     A::OutputFormat_Ntsc,      T::VideoMode_Interlace},
        {T::VideoFormat_1080i50,      50.0,  QSize(1920, 1080), A::LedColor_Yellow,  A::OutputFormat_1080i50,   T::VideoMode_Interlace},
        {T::VideoFormat_1080i5994,    59.94, QSize(1920, 1080), A::LedColor_Yellow,  A::OutputFormat_1080i5994, T::VideoMode_Interlace},
        {T::VideoFormat_1080i60,      60.0,  QSize(1920, 1080), A::LedColor_Yellow,  A::OutputFormat_1080i60,   T::VideoMode_Interlace},
        {T::VideoFormat_720p50,       50.0,  QSize(1280, 720),  A::LedColor_Green,   A::OutputFormat_720p50,    T::VideoMode_Progressive},
        {T::VideoFormat_720p5994,     59.94, QSize(1280, 720),  A::LedColor_Green,   A::OutputFormat_720p5994,  T::VideoMode_Progressive},
        {T::VideoFormat_720p60,       60.0,  QSize(1280, 720),  A::LedColor_Green,   A::OutputFormat_720p60,    T::VideoMode_Progressive},
        {T::VideoFormat_1080p50,      50.0,  QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p50,   T::VideoMode_Progressive},
        {T::VideoFormat_1080p5994,    59.94, QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p5994, T::VideoMode_Progressive},
        {T::VideoFormat_1080p60,      60.0,  QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p60,   T::VideoMode_Progressive},
        {T::VideoFormat_1080p24,      24.0,  QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p24,   T::VideoMode_Progressive},
        {T::VideoFormat_1080p25,      25.0,  QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p25,   T::VideoMode_Progressive},
        {T::VideoFormat_1080p2997,    29.97, QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p2997, T::VideoMode_Progressive},
        {T::VideoFormat_1080p30,      30.0,  QSize(1920, 1080), A::LedColor_Blue,    A::OutputFormat_1080p30,   T::VideoMode_Progressive},
        {T::VideoFormat_2160p2398,    23.98, QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p2398, T::VideoMode_Progressive},
        {T::VideoFormat_2160p24,      24.0,  QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p24,   T::VideoMode_Progressive},
        {T::VideoFormat_2160p25,      25.0,  QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p25,   T::VideoMode_Progressive},
        {T::VideoFormat_2160p2997,    29.97, QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p2997, T::VideoMode_Progressive},
        {T::VideoFormat_2160p30,      30.0,  QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p30,   T::VideoMode_Progressive},
        {T::VideoFormat_2160p50,      50.0,  QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p50,   T::VideoMode_Progressive},
        {T::VideoFormat_2160p5994,    59.94, QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p5994, T::VideoMode_Progressive},
        {T::VideoFormat_2160p60,      60.0,  QSize(3840, 2160), A::LedColor_Magenta, A::OutputFormat_2160p60,   T::VideoMode_Progressive},
        {T::VideoFormat_Ntsc480,      59.94, QSize(720, 480),   A::LedColor_Red,     A::OutputFormat_Ntsc480,   T::VideoMode_Interlace},
        {T::VideoFormat_Pal169,       50.0,  QSize(720, 576),   A::LedColor_Red,     A::OutputFormat_Pal169,    T::VideoMode_Interlace},
        {T::VideoFormat_Ntsc169,      59.94, QSize(720, 480),   A::LedColor_Red,     A::OutputFormat_Ntsc169,   T::VideoMode_Interlace},
        {T::VideoFormat_NotConnected, 0.0,   QSize(-1, -1),     A::LedColor_Gray,    A::OutputFormat_Default,   T::VideoMode_Progressive},
        // clang-format on
};

// One column of the video format rows as a table of its own.
template <class V, class Column>
tcMap<T::VideoFormat, V> videoFormatColumn(Column column)
{
    // V cannot be deduced from the arguments and is named by the caller; Column is deduced from
    // the lambda.
    tcMap<T::VideoFormat, V> table;
    // For the 1080i50 row, the rate lambda inserts 50.0 and the colour lambda LedColor_Yellow,
    // both under the same key.
    for (const VideoFormatRow& row : VideoFormatRows)
        table.insert(row.format, column(row));
    return table;
}

const tcMap<T::VideoFormat, double>& frameRateTable()
{
    // The array is walked once, on the first call; later calls return the same table.
    static const auto table = videoFormatColumn<double>([](const VideoFormatRow& r) { return r.rate; });
    return table;
}

const tcMap<T::VideoFormat, QSize>& sizeTable()
{
    // Many formats share a size, so this table serves only the way from format to size.
    static const auto table = videoFormatColumn<QSize>([](const VideoFormatRow& r) { return r.size; });
    return table;
}

const tcMap<T::VideoFormat, A::LedColor>& ledColorTable()
{
    static const auto table = videoFormatColumn<A::LedColor>([](const VideoFormatRow& r) { return r.led; });
    return table;
}

const tcMap<T::VideoFormat, A::OutputFormat>& outputFormatTable()
{
    // NoSignal, Custom and NotConnected all give OutputFormat_Default; the other rows each have an
    // output format of their own.
    static const auto table = videoFormatColumn<A::OutputFormat>([](const VideoFormatRow& r) { return r.output; });
    return table;
}

const tcMap<T::VideoFormat, T::VideoMode>& scanModeTable()
{
    // Both sides are telegram enums here: the scan mode stays a telegram value and is not
    // translated.
    static const auto table = videoFormatColumn<T::VideoMode>([](const VideoFormatRow& r) { return r.scan; });
    return table;
}

} // namespace

tr4cTypes::AnimationStatus tr40UtilsTelegramValues::animationStatus(tr40Telegram::AnimationStatus eStatus)
{
    // An unknown status counts as stopped.
    return animationStatusTable().value(eStatus, A::AnimationStatus_Stop);
}

int tr40UtilsTelegramValues::frameIndex(tr40Telegram::FrameIndex eFrame)
{
    // -1 means an unknown frame, so check the result before using it as an index.
    return frameIndexTable().value(eFrame, -1);
}

int tr40UtilsTelegramValues::frameType(tr40Telegram::FrameType eType)
{
    // An unknown type reads as 0, the same as a start frame, so callers cannot tell the two apart.
    return frameTypeTable().value(eType, 0);
}

bool tr40UtilsTelegramValues::genlockLock(tr40Telegram::GenlockLock eLock)
{
    // Only code 1 means true; 0 and unlisted codes both give false.
    return switchTable<T::GenlockLock>().value(eLock, false);
}

bool tr40UtilsTelegramValues::genlockMode(tr40Telegram::GenlockMode eMode)
{
    // An unlisted mode counts as disabled.
    return switchTable<T::GenlockMode>().value(eMode, false);
}

bool tr40UtilsTelegramValues::genlockSignal(tr40Telegram::GenlockSignal eSignal)
{
    // An unlisted signal code reads as no signal.
    return switchTable<T::GenlockSignal>().value(eSignal, false);
}

bool tr40UtilsTelegramValues::genlockTermination(tr40Telegram::GenlockTermination eTermination)
{
    // An unlisted code counts as termination off.
    return switchTable<T::GenlockTermination>().value(eTermination, false);
}

int tr40UtilsTelegramValues::inputIndex(tr40Telegram::InputIndex eInput)
{
    // -1 means an unknown input and must not be used as a track index.
    return inputIndexTable().value(eInput, -1);
}

tr4cTypes::InputType tr40UtilsTelegramValues::inputType(tr40Telegram::InputType eType)
{
    // VGA and automatic selection end here as InputType_4xSDI, because the table lacks them.
    // Sending that result back would give InputType_SdiQuad, not the type that came in.
    return inputTypeTable().value(eType, A::InputType_4xSDI);
}

tr4cTypes::AnimationMode tr40UtilsTelegramValues::movementMode(tr40Telegram::MovementMode eMode)
{
    // An unknown movement is taken as a single run.
    return movementModeTable().value(eMode, A::AnimationMode_Single);
}

int tr40UtilsTelegramValues::multiviewerIndex(tr40Telegram::MultiviewerIndex eMultiviewer)
{
    // -1 marks an unknown multiviewer, as with inputs and frames.
    return multiviewerIndexTable().value(eMultiviewer, -1);
}

tr4cTypes::MultiviewerMode tr40UtilsTelegramValues::multiviewerMode(tr40Telegram::MultiviewerMode eMode)
{
    // The fallback is the full view here, while multiviewerModeKey() falls back to the full
    // preview, so the two directions do not mirror each other for unlisted values.
    return multiviewerModeTable().value(eMode, A::MultiviewerMode_Full);
}

int tr40UtilsTelegramValues::multiviewerOutputAssignment(tr40Telegram::MultiviewerOutputAssignment eAssignment)
{
    // An unknown assignment reads as the first output and not as -1, so the result is usable as an
    // index without a check.
    return multiviewerOutputAssignmentTable().value(eAssignment, 0);
}

bool tr40UtilsTelegramValues::multiviewerSdiOutput(tr40Telegram::MultiviewerSdiOutput eSdiOutput)
{
    // An unlisted code reads as an SDI output that is off.
    return switchTable<T::MultiviewerSdiOutput>().value(eSdiOutput, false);
}

double tr40UtilsTelegramValues::videoFormatFrameRate(tr40Telegram::VideoFormat eFormat)
{
    // Callers that divide by the rate must test for 0.0 first: formats without a signal give it,
    // not only unlisted ones.
    return frameRateTable().value(eFormat, 0.0);
}

QSize tr40UtilsTelegramValues::videoFormatSize(tr40Telegram::VideoFormat eFormat)
{
    // An unlisted format gives the same invalid size as NoSignal, so QSize::isValid() covers both.
    return sizeTable().value(eFormat, QSize(-1, -1));
}

tr4cTypes::LedColor tr40UtilsTelegramValues::videoFormatLedColor(tr40Telegram::VideoFormat eFormat)
{
    // An unlisted format shows the gray of a missing signal, unlike Custom, which is red.
    return ledColorTable().value(eFormat, A::LedColor_Gray);
}

tr4cTypes::OutputFormat tr40UtilsTelegramValues::videoFormatOutputFormat(tr40Telegram::VideoFormat eFormat)
{
    // OutputFormat_Default is thus both a listed result and the fallback.
    return outputFormatTable().value(eFormat, A::OutputFormat_Default);
}

tr40Telegram::VideoMode tr40UtilsTelegramValues::videoFormatScanMode(tr40Telegram::VideoFormat eFormat)
{
    // Interlaced is reported only for formats whose row says so, such as 1080i50 or Pal.
    return scanModeTable().value(eFormat, T::VideoMode_Progressive);
}

tr40Telegram::AnimationStatus tr40UtilsTelegramValues::animationStatusKey(tr4cTypes::AnimationStatus eStatus)
{
    // An unlisted status is sent as a stop, which agrees with the fallback of animationStatus().
    return animationStatusTable().key(eStatus, T::AnimationStatus_Stop);
}

tr40Telegram::FrameIndex tr40UtilsTelegramValues::frameIndexKey(int iFrame)
{
    // A frame outside 0 to 3 becomes frame A. The -1 of frameIndex() would therefore address a
    // real frame, so filter it out before calling.
    return frameIndexTable().key(iFrame, T::FrameIndex_A);
}

tr40Telegram::FrameType tr40UtilsTelegramValues::frameTypeKey(int iType)
{
    // 1 gives the end frame; other numbers give the start frame.
    return frameTypeTable().key(iType, T::FrameType_Start);
}

tr40Telegram::GenlockMode tr40UtilsTelegramValues::genlockModeKey(bool bMode)
{
    // Both bool values are in the table, so the fallback is not reached.
    return switchTable<T::GenlockMode>().key(bMode, T::GenlockMode_Disable);
}

tr40Telegram::GenlockTermination tr40UtilsTelegramValues::genlockTerminationKey(bool bTermination)
{
    return switchTable<T::GenlockTermination>().key(bTermination, T::GenlockTermination_Disable);
}

tr40Telegram::InputIndex tr40UtilsTelegramValues::inputIndexKey(int iTrack)
{
    // Only tracks 0 and 1 are listed; -1 or 2 would address input 1.
    return inputIndexTable().key(iTrack, T::InputIndex_1);
}

tr40Telegram::InputType tr40UtilsTelegramValues::inputTypeKey(tr4cTypes::InputType eType)
{
    // The table has no neutral entry, so an unlisted type is sent as the plain number 0 cast to
    // the enum.
    return inputTypeTable().key(eType, T::InputType(0));
}

tr40Telegram::MovementMode tr40UtilsTelegramValues::movementModeKey(tr4cTypes::AnimationMode eMode)
{
    // Falls back to a single run, the same choice as in movementMode().
    return movementModeTable().key(eMode, T::MovementMode_Single);
}

tr40Telegram::MultiviewerIndex tr40UtilsTelegramValues::multiviewerIndexKey(int iTrack)
{
    // Numbers other than 0 and 1 address the first multiviewer, including the -1 that
    // multiviewerIndex() returns.
    return multiviewerIndexTable().key(iTrack, T::MultiviewerIndex_1);
}

tr40Telegram::MultiviewerMode tr40UtilsTelegramValues::multiviewerModeKey(tr4cTypes::MultiviewerMode eMode)
{
    // MultiviewerMode_Quad gives MultiviewerMode_Split, the mode that a new
    // tr40Telegram_SetMultiviewerMode also starts with.
    return multiviewerModeTable().key(eMode, T::MultiviewerMode_FullPreview);
}

tr40Telegram::MultiviewerOutputAssignment tr40UtilsTelegramValues::multiviewerOutputAssignmentKey(int iAssignment)
{
    // 1 selects the second output; any number other than 0 or 1 selects the first.
    return multiviewerOutputAssignmentTable().key(iAssignment, T::MultiviewerOutputAssignment_1);
}

tr40Telegram::MultiviewerSdiOutput tr40UtilsTelegramValues::multiviewerSdiOutputKey(bool bSdiOutput)
{
    return switchTable<T::MultiviewerSdiOutput>().key(bSdiOutput, T::MultiviewerSdIOutput_Disable);
}

tr40Telegram::VideoFormat tr40UtilsTelegramValues::videoFormatKey(tr4cTypes::OutputFormat eFormat)
{
    // OutputFormat_Default stands in three rows, so its result depends on which match key() picks,
    // and it does not reach the fallback. NotConnected is returned for output formats that have no
    // row.
    return outputFormatTable().key(eFormat, T::VideoFormat_NotConnected);
}

} // namespace Vek
