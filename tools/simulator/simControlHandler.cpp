/*
 * Answers control requests by checking their parameters and reading or writing the device state.
 * handle() looks the command up in the Entries table, calls the matching method and returns a
 * Reply with either a telegram or picture data, plus the state areas that changed. The setters
 * check their parameters before they store through set(), which gathers those areas in m_reply;
 * the getters build their parameter lists in wire order with the append helpers. The change flags
 * belong to the calling connection and are read and cleared by getDeviceStatus().
 */
#include "tools/simulator/simControlHandler.h"

#include "tools/simulator/simDeviceState.h"
#include "tools/simulator/simPicture.h"
#include "tools/simulator/simVideoFormat.h"

namespace Vek {

namespace {

// Upper limits for the picture size that dumpInput() accepts.
constexpr int CanvasWidth = 7680;
constexpr int CanvasHeight = 4320;

// The order is the wire order of the eight coordinates. setTrackRectangle() and
// getTrackRectangle() both walk this list, so reordering it changes both telegrams.
const char* const RectangleKeys[] = { "StartLeft", "StartRight", "StartTop", "StartBottom",
                                      "EndLeft",   "EndRight",   "EndTop",   "EndBottom" };
// These values follow the input number in the status reply in just this order.
const char* const InputStatusKeys[] = { "Sdi1", "Sdi2", "Sdi3", "Sdi4", "Hdmi", "Dp" };
// Indexed by the multiviewer command minus one, so command 1 means Mode and command 3 SdiOutput.
const char* const MultiviewerKeys[] = { "Mode", "Assignment", "SdiOutput" };

bool inRange(int iValue, int iMinimum, int iMaximum)
{
    return iValue >= iMinimum && iValue <= iMaximum;
}

// Inputs, multiviewers and GPOs are also numbered 1 and 2, so their methods use this check as
// well.
bool isTrack(int iValue)
{
    return inRange(iValue, 1, 2);
}

bool isFrame(int iValue)
{
    return inRange(iValue, 1, 4);
}

// The valid numbers have gaps, so a range check would not do: 6 to 15, for example, are refused.
bool isInputType(int iValue)
{
    switch (iValue) {
    case 1:   // SDI
    case 2:   // HDMI
    case 3:   // VGA
    case 4:   // DisplayPort
    case 5:   // quad SDI
    case 16:  // other input
    case 128: // automatic
        return true;
    default:
        return false;
    }
}

// Reads two parameters as one number, high byte first: 30 and 0 give 7680. An index past the end
// counts as 0, so the parameter count has to be checked beforehand, as the Entries table does.
int be16(const simControlFrame& rFrame, int iIndex)
{
    return rFrame.parameter(iIndex) * 256 + rFrame.parameter(iIndex + 1);
}

// The video-format block that an output index configures.
QString outputBlock(int iOutput)
{
    switch (iOutput) {
    case 3:
        return QStringLiteral("Output");
    case 5:
        return QStringLiteral("MultiviewerOutput");
    default:
        return QString();
    }
}

// Stands in the place of an output number in the outputs commands, but selects the mapping level
// instead of a video format.
constexpr int OutputMappingLevel = 16;

} // namespace

// Each row holds a command, its exact parameter count and its method. A count of -1 leaves the
// check to the method, which setString() needs because its text varies in length. A new command
// needs a row here, or handle() answers it with an error.
const simControlHandler::Entry simControlHandler::Entries[] = {
    { Command_Preset, 2, &simControlHandler::preset },
    { Command_SetInputConfiguration, 2, &simControlHandler::setInputConfiguration },
    { Command_SetOutputsConfiguration, 2, &simControlHandler::setOutputsConfiguration },
    { Command_Discover, 1, &simControlHandler::discover },
    { Command_SetString, -1, &simControlHandler::setString },
    { Command_SetTrackRectangle, 18, &simControlHandler::setTrackRectangle },
    { Command_SetTrackSpeed, 8, &simControlHandler::setTrackSpeed },
    { Command_SetTrackReset, 3, &simControlHandler::setTrackReset },
    { Command_SetMultiviewerMode, 3, &simControlHandler::setMultiviewerMode },
    { Command_GetInputsStatus, 1, &simControlHandler::getInputsStatus },
    { Command_SetGenlockConfiguration, 2, &simControlHandler::setGenlockConfiguration },
    { Command_GetGenlockStatus, 0, &simControlHandler::getGenlockStatus },
    { Command_DumpInput, 7, &simControlHandler::dumpInput },
    { Command_GetTemperatureAndFanStatus, 0, &simControlHandler::getTemperatureAndFanStatus },
    { Command_SetGpoConfiguration, 2, &simControlHandler::setGpoConfiguration },
    { Command_SetTrackSelect, 3, &simControlHandler::setTrackSelect },
    { Command_GetDeviceStatus, 0, &simControlHandler::getDeviceStatus },
    { Command_SetAnimationStatus, 3, &simControlHandler::setAnimationStatus },
    { Command_GetInputConfiguration, 1, &simControlHandler::getInputConfiguration },
    { Command_GetOutputsConfiguration, 1, &simControlHandler::getOutputsConfiguration },
    { Command_GetTrackRectangle, 2, &simControlHandler::getTrackRectangle },
    { Command_GetTrackSpeed, 2, &simControlHandler::getTrackSpeed },
    { Command_GetMultiviewerMode, 2, &simControlHandler::getMultiviewerMode },
    { Command_GetGenlockConfiguration, 0, &simControlHandler::getGenlockConfiguration },
    { Command_GetGpoConfiguration, 1, &simControlHandler::getGpoConfiguration },
    { Command_GetTrackSelect, 0, &simControlHandler::getTrackSelect },
    { Command_GetAnimationStatus, 2, &simControlHandler::getAnimationStatus },
};

// State and flags are kept by reference, so both must outlive the handler. The list is grown when
// too short because getDeviceStatus() indexes it for every area; added flags start as false.
simControlHandler::simControlHandler(simDeviceState& rState, QVector<bool>& rFlags)
    : m_state(rState)
    , m_flags(rFlags)
{
    if (m_flags.size() < simDeviceState::Area_Count)
        m_flags.resize(simDeviceState::Area_Count);
}

// Starts from a fresh Reply each time, so no areas or picture data carry over from an earlier
// request.
simControlHandler::Reply simControlHandler::handle(const simControlFrame& rRequest)
{
    m_reply = Reply();
    // The error is put in first and stays when the command is unknown or its parameter count does
    // not fit.
    m_reply.telegram = error();
    for (const Entry& entry : Entries) {
        if (entry.command != rRequest.command())
            continue;
        if (entry.parameterCount < 0 || entry.parameterCount == rRequest.parameterCount())
            m_reply.telegram = (this->*entry.handler)(rRequest);
        break;
    }
    // Keys that belong to no area may have put Area_None into the set; there is nothing to
    // announce for it.
    m_reply.changedAreas.remove(simDeviceState::Area_None);
    return m_reply;
}

simControlFrame simControlHandler::accepted()
{
    return simControlFrame(Command_ResponseAccepted);
}

// simConnection calls this too, for requests that do not parse and for answers that a fault turns
// into errors.
simControlFrame simControlHandler::error()
{
    return simControlFrame(Command_ResponseError);
}

// Action 1 saves the current state to the slot, action 2 loads it. Loading can change many values
// at once, so the areas it returns are merged into the reply; saving reports none.
simControlFrame simControlHandler::preset(const simControlFrame& rRequest)
{
    const int action = rRequest.parameter(0);
    const int slot = rRequest.parameter(1);
    if (!inRange(slot, 1, simDeviceState::PresetCount))
        return error();
    if (action == 1) {
        m_state.savePreset(slot);
        return accepted();
    }
    if (action == 2) {
        m_reply.changedAreas.unite(m_state.loadPreset(slot));
        return accepted();
    }
    return error();
}

simControlFrame simControlHandler::setInputConfiguration(const simControlFrame& rRequest)
{
    const int input = rRequest.parameter(0);
    const int type = rRequest.parameter(1);
    if (!isTrack(input) || !isInputType(type))
        return error();
    set(QStringLiteral("Input%1/Type").arg(input), type);
    return accepted();
}

// The first parameter is 3 for the output, 5 for the multiviewer output, or 16 for the mapping
// level. Other numbers give an empty block name and so an error.
simControlFrame simControlHandler::setOutputsConfiguration(const simControlFrame& rRequest)
{
    const int output = rRequest.parameter(0);
    const int type = rRequest.parameter(1);
    if (output == OutputMappingLevel) {
        if (!inRange(type, 1, 2))
            return error();
        set(QStringLiteral("MappingLevel"), type);
        return accepted();
    }
    const QString block = outputBlock(output);
    int width = 0;
    int height = 0;
    int mode = 0;
    int rate = 0;
    // describe() fills in the geometry and tells whether the format is known. It runs before the
    // first set(), so a refused format leaves the block unchanged.
    if (block.isEmpty() || !simVideoFormat::describe(type, width, height, mode, rate))
        return error();
    // The output switches to the format at once and reports its geometry.
    set(block + QLatin1String("/Format"), type);
    set(block + QLatin1String("/Width"), width);
    set(block + QLatin1String("/Height"), height);
    set(block + QLatin1String("/Mode"), mode);
    set(block + QLatin1String("/Rate"), rate);
    return accepted();
}

// Parameter 0 says which piece of information is wanted and is repeated at the head of the reply,
// so that the peer can tell the replies apart. Numbers wider than a byte go out low byte first
// here, unlike in the track telegrams; the network addresses go out high byte first.
simControlFrame simControlHandler::discover(const simControlFrame& rRequest)
{
    const int what = rRequest.parameter(0);
    QVector<int> parameters{ what };
    switch (what) {
    case 1: // password
        // This field has a fixed width of 16 bytes, while the names below take as many bytes as
        // the text has.
        appendText(parameters, m_state.text(QStringLiteral("Password")), 16);
        break;
    case 2: // MAC address
        for (char byte : m_state.macAddress())
            parameters.append(quint8(byte));
        break;
    case 3: // address, mask, gateway
        // Four bytes for each of the three addresses make 13 parameters with the leading number.
        appendAddress(parameters, QStringLiteral("HostAddress"));
        appendAddress(parameters, QStringLiteral("HostMask"));
        appendAddress(parameters, QStringLiteral("Gateway"));
        break;
    case 17: // name
        appendText(parameters, m_state.text(QStringLiteral("Name")), -1);
        break;
    case 18: // default name
        appendText(parameters, m_state.text(QStringLiteral("DefaultName")), -1);
        break;
    case 19: // versions
        // The key order is the wire order. Four versions of four bytes give 17 parameters in all.
        for (const char* key : { "VersionArm", "VersionFpga", "VersionNios", "VersionHardware" })
            appendLe32(parameters, m_state.number(QLatin1String(key)));
        break;
    case 32: // number of presets
        parameters.append(simDeviceState::PresetCount);
        break;
    case 49: // video formats of both inputs, the output and the multiviewer output
        // A block takes 10 bytes: width 2, height 2, format 1, mode 1 and rate 4. With the leading
        // number the reply has 41 parameters.
        for (const char* block : { "Input1", "Input2", "Output", "MultiviewerOutput" }) {
            const QString prefix = QLatin1String(block) + QLatin1Char('/');
            appendLe16(parameters, m_state.number(prefix + QLatin1String("Width")));
            appendLe16(parameters, m_state.number(prefix + QLatin1String("Height")));
            parameters.append(number(prefix + QLatin1String("Format")));
            parameters.append(number(prefix + QLatin1String("Mode")));
            appendLe32(parameters, m_state.number(prefix + QLatin1String("Rate")));
        }
        break;
    default:
        // Preset names 33..47 exist for the four presets only.
        if (!inRange(what, 33, 32 + simDeviceState::PresetCount))
            return error();
        // The preset number is the request minus 32, so 35 reads Preset3/Name.
        appendText(parameters, m_state.text(QStringLiteral("Preset%1/Name").arg(what - 32)), -1);
        break;
    }
    return simControlFrame(Command_Discover, parameters);
}

// The request holds the string type, the text length and then the text bytes. Type 17 is the
// device name, and the types from 33 on are preset names, numbered as in discover().
simControlFrame simControlHandler::setString(const simControlFrame& rRequest)
{
    const int type = rRequest.parameter(0);
    const int length = rRequest.parameter(1);
    // The announced length must match what was sent: a text of three bytes needs exactly five
    // parameters.
    if (rRequest.parameterCount() < 2 || rRequest.parameterCount() != length + 2)
        return error();
    QString key;
    // The longest text a request may carry, in bytes and not characters. It stays 0 for an unknown
    // type, whose empty key is then refused.
    int maximum = 0;
    if (type == 17) {
        key = QStringLiteral("Name");
        maximum = 64;
    } else if (inRange(type, 33, 32 + simDeviceState::PresetCount)) {
        key = QStringLiteral("Preset%1/Name").arg(type - 32);
        maximum = 32;
    }
    if (key.isEmpty() || length > maximum)
        return error();
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text.append(char(rRequest.parameter(2 + i)));
    // The device's field ends with a zero byte: it keeps one byte less than
    // the request may carry, cut before a UTF-8 character that would not
    // fit whole.
    const int kept = maximum - 1;
    if (text.size() > kept) {
        // The loop steps back while the first byte to be dropped is a UTF-8 continuation byte.
        // Take a 64-byte name whose last two bytes form one character: byte 63 is a continuation,
        // so end moves to 62 and the whole character goes. Had byte 63 begun a character, 63 bytes
        // would stay.
        int end = kept;
        while (end > 0 && (quint8(text.at(end)) & 0xC0) == 0x80)
            --end;
        text.truncate(end);
    }
    // The text is stored directly and not through set(), so a new name adds no area to the reply.
    m_state.setValue(key, text);
    return accepted();
}

// Two parameters for track and frame plus eight 16-bit coordinates make the 18 that the table
// demands.
simControlFrame simControlHandler::setTrackRectangle(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    if (!isTrack(track) || !isFrame(frame))
        return error();
    // Coordinate i starts at parameter 2 + 2 * i, so StartRight, with i = 1, is read from
    // parameters 4 and 5.
    for (int i = 0; i < 8; ++i)
        set(simDeviceState::frameKey(track, frame, RectangleKeys[i]), be16(rRequest, 2 + 2 * i));
    return accepted();
}

// Parameter 2 is the mode, 3 and 4 hold the first speed, 5 and 6 the second, and 7 the triggers
// byte, which is stored as it comes.
simControlFrame simControlHandler::setTrackSpeed(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    const int mode = rRequest.parameter(2);
    if (!isTrack(track) || !isFrame(frame) || !inRange(mode, 1, 6))
        return error();
    set(simDeviceState::frameKey(track, frame, "Mode"), mode);
    set(simDeviceState::frameKey(track, frame, "Speed1"), be16(rRequest, 3));
    set(simDeviceState::frameKey(track, frame, "Speed2"), be16(rRequest, 5));
    set(simDeviceState::frameKey(track, frame, "Triggers"), rRequest.parameter(7));
    return accepted();
}

// The third parameter must be 1 or 2, but both values have the same effect here.
simControlFrame simControlHandler::setTrackReset(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    if (!isTrack(track) || !isFrame(frame) || !inRange(rRequest.parameter(2), 1, 2))
        return error();
    // The frame goes back to its start and its animation stops.
    set(simDeviceState::frameKey(track, frame, "Status"), 0);
    return accepted();
}

// The second parameter selects the setting and the third is its new value. The allowed values
// depend on the setting: 1 to 4 for Mode, 1 to 2 for Assignment, 0 to 1 for SdiOutput.
simControlFrame simControlHandler::setMultiviewerMode(const simControlFrame& rRequest)
{
    const int multiviewer = rRequest.parameter(0);
    const int command = rRequest.parameter(1);
    const int value = rRequest.parameter(2);
    static const int maximum[] = { 4, 2, 1 };
    static const int minimum[] = { 1, 1, 0 };
    // The order of the tests matters: the command is known to be 1 to 3 before it is used as an
    // index into the two limit tables.
    if (!isTrack(multiviewer) || !inRange(command, 1, 3)
        || !inRange(value, minimum[command - 1], maximum[command - 1]))
        return error();
    set(QStringLiteral("Multiviewer%1/%2").arg(multiviewer).arg(QLatin1String(MultiviewerKeys[command - 1])), value);
    return accepted();
}

// The reply repeats the input number and adds one value for each of the six connectors.
simControlFrame simControlHandler::getInputsStatus(const simControlFrame& rRequest)
{
    const int input = rRequest.parameter(0);
    if (!isTrack(input))
        return error();
    QVector<int> parameters{ input };
    for (const char* key : InputStatusKeys)
        parameters.append(number(QStringLiteral("Input%1/%2").arg(input).arg(QLatin1String(key))));
    return simControlFrame(Command_GetInputsStatus, parameters);
}

// Both values are checked before either is stored, so a refused request does not change half of
// the pair.
simControlFrame simControlHandler::setGenlockConfiguration(const simControlFrame& rRequest)
{
    const int mode = rRequest.parameter(0);
    const int termination = rRequest.parameter(1);
    if (!inRange(mode, 0, 1) || !inRange(termination, 0, 1))
        return error();
    set(QStringLiteral("Genlock/Mode"), mode);
    set(QStringLiteral("Genlock/Termination"), termination);
    return accepted();
}

simControlFrame simControlHandler::getGenlockStatus(const simControlFrame&)
{
    return simControlFrame(Command_GetGenlockStatus, { number(QStringLiteral("Genlock/Signal")),
                                                       number(QStringLiteral("Genlock/Locked")),
                                                       number(QStringLiteral("Genlock/Format")) });
}

// The answer is not a telegram but raw picture data, which simConnection sends in chunks.
// Parameters 1 to 4 hold width and height, 5 the quality and 6 the chunk size.
simControlFrame simControlHandler::dumpInput(const simControlFrame& rRequest)
{
    const int input = rRequest.parameter(0);
    const QSize size(be16(rRequest, 1), be16(rRequest, 3));
    const int quality = rRequest.parameter(5);
    const int chunk = rRequest.parameter(6);
    // A chunk value of 0 would give a chunk size of zero bytes. As one parameter byte it can be at
    // most 255, which makes 261120 bytes.
    if (!isTrack(input) || !inRange(size.width(), 1, CanvasWidth) || !inRange(size.height(), 1, CanvasHeight)
        || !inRange(quality, 1, 100) || chunk < 1)
        return error();
    // An empty result means that no picture could be made. It becomes an error before
    // m_reply.picture is set, so the connection sends a normal telegram.
    const QByteArray data = simPicture::jpeg(input, size, quality);
    if (data.isEmpty())
        return error();
    m_reply.picture = true;
    m_reply.pictureData = data;
    m_reply.chunkSize = chunk * 1024; // the chunk value counts kibibytes
    // The returned frame is not sent, since the picture flag makes the connection use the picture
    // data instead.
    return simControlFrame();
}

// Three temperatures take one byte each, the fourth parameter is a constant 0, and the two fan
// values follow as 16-bit numbers, high byte first: eight parameters in all.
simControlFrame simControlHandler::getTemperatureAndFanStatus(const simControlFrame&)
{
    QVector<int> parameters{ number(QStringLiteral("Sensors/TemperatureFpga")),
                             number(QStringLiteral("Sensors/TemperaturePcb")),
                             number(QStringLiteral("Sensors/TemperatureLm63")), 0 };
    appendBe16(parameters, m_state.number(QStringLiteral("Sensors/Fan1")));
    appendBe16(parameters, m_state.number(QStringLiteral("Sensors/Fan2")));
    return simControlFrame(Command_GetTemperatureAndFanStatus, parameters);
}

// Only the GPO number is checked; the triggers byte is stored as received.
simControlFrame simControlHandler::setGpoConfiguration(const simControlFrame& rRequest)
{
    const int gpo = rRequest.parameter(0);
    if (!isTrack(gpo))
        return error();
    set(QStringLiteral("Gpo%1/Triggers").arg(gpo), rRequest.parameter(1));
    return accepted();
}

// Stores one selection for the whole device, not one per track: a new request replaces track,
// frame and type together.
simControlFrame simControlHandler::setTrackSelect(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    const int type = rRequest.parameter(2);
    if (!isTrack(track) || !isFrame(frame) || !inRange(type, 1, 2))
        return error();
    set(QStringLiteral("TrackSelect/Input"), track);
    set(QStringLiteral("TrackSelect/Frame"), frame);
    set(QStringLiteral("TrackSelect/Type"), type);
    return accepted();
}

// Reading the flags also clears them, so a second request right after the first reports zeros
// unless something was raised in between. The flags belong to one connection, so a peer asking
// here does not take the news from the others.
simControlFrame simControlHandler::getDeviceStatus(const simControlFrame&)
{
    // Parameter 0 and 15..18 carry nothing the device reports; they stay 0.
    QVector<int> parameters(19, 0);
    // The area number is also the parameter index, so Area_Count must not grow beyond the 19
    // parameters reserved above.
    for (int area = 1; area < simDeviceState::Area_Count; ++area) {
        parameters[area] = m_flags.at(area) ? 1 : 0;
        m_flags[area] = false;
    }
    return simControlFrame(Command_GetDeviceStatus, parameters);
}

// Writes the same Status value that setTrackReset() puts back to 0.
simControlFrame simControlHandler::setAnimationStatus(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    const int status = rRequest.parameter(2);
    if (!isTrack(track) || !isFrame(frame) || !inRange(status, 0, 2))
        return error();
    set(simDeviceState::frameKey(track, frame, "Status"), status);
    return accepted();
}

simControlFrame simControlHandler::getInputConfiguration(const simControlFrame& rRequest)
{
    const int input = rRequest.parameter(0);
    if (!isTrack(input))
        return error();
    return simControlFrame(Command_GetInputConfiguration, { input, number(QStringLiteral("Input%1/Type").arg(input)) });
}

// Takes the same output numbers as setOutputsConfiguration(). For an output the reply carries the
// format number alone; width, height, mode and rate are read through discover().
simControlFrame simControlHandler::getOutputsConfiguration(const simControlFrame& rRequest)
{
    const int output = rRequest.parameter(0);
    int type = 0;
    if (output == OutputMappingLevel)
        type = number(QStringLiteral("MappingLevel"));
    else if (!outputBlock(output).isEmpty())
        type = number(outputBlock(output) + QLatin1String("/Format"));
    else
        return error();
    return simControlFrame(Command_GetOutputsConfiguration, { output, type });
}

// The reply has the same layout as the parameters of setTrackRectangle(), so its 18 values could
// be sent back unchanged to restore the rectangle.
simControlFrame simControlHandler::getTrackRectangle(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    if (!isTrack(track) || !isFrame(frame))
        return error();
    QVector<int> parameters{ track, frame };
    for (const char* key : RectangleKeys)
        appendBe16(parameters, m_state.number(simDeviceState::frameKey(track, frame, key)));
    return simControlFrame(Command_GetTrackRectangle, parameters);
}

// Mirrors the eight parameters of setTrackSpeed(), with the two speeds again high byte first.
simControlFrame simControlHandler::getTrackSpeed(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    if (!isTrack(track) || !isFrame(frame))
        return error();
    QVector<int> parameters{ track, frame, number(simDeviceState::frameKey(track, frame, "Mode")) };
    appendBe16(parameters, m_state.number(simDeviceState::frameKey(track, frame, "Speed1")));
    appendBe16(parameters, m_state.number(simDeviceState::frameKey(track, frame, "Speed2")));
    parameters.append(number(simDeviceState::frameKey(track, frame, "Triggers")));
    return simControlFrame(Command_GetTrackSpeed, parameters);
}

// The setting's number is repeated in the reply because the value alone would not show which of
// the three was asked for.
simControlFrame simControlHandler::getMultiviewerMode(const simControlFrame& rRequest)
{
    const int multiviewer = rRequest.parameter(0);
    const int command = rRequest.parameter(1);
    if (!isTrack(multiviewer) || !inRange(command, 1, 3))
        return error();
    // The range check above keeps the index within the three keys; multiviewer 2 with command 1
    // reads Multiviewer2/Mode.
    const QString key =
            QStringLiteral("Multiviewer%1/%2").arg(multiviewer).arg(QLatin1String(MultiviewerKeys[command - 1]));
    return simControlFrame(Command_GetMultiviewerMode, { multiviewer, command, number(key) });
}

simControlFrame simControlHandler::getGenlockConfiguration(const simControlFrame&)
{
    return simControlFrame(Command_GetGenlockConfiguration,
                           { number(QStringLiteral("Genlock/Mode")), number(QStringLiteral("Genlock/Termination")) });
}

simControlFrame simControlHandler::getGpoConfiguration(const simControlFrame& rRequest)
{
    const int gpo = rRequest.parameter(0);
    if (!isTrack(gpo))
        return error();
    return simControlFrame(Command_GetGpoConfiguration, { gpo, number(QStringLiteral("Gpo%1/Triggers").arg(gpo)) });
}

// Takes no parameters and returns the three values in the order in which setTrackSelect() receives
// them.
simControlFrame simControlHandler::getTrackSelect(const simControlFrame&)
{
    return simControlFrame(Command_GetTrackSelect,
                           { number(QStringLiteral("TrackSelect/Input")), number(QStringLiteral("TrackSelect/Frame")),
                             number(QStringLiteral("TrackSelect/Type")) });
}

simControlFrame simControlHandler::getAnimationStatus(const simControlFrame& rRequest)
{
    const int track = rRequest.parameter(0);
    const int frame = rRequest.parameter(1);
    if (!isTrack(track) || !isFrame(frame))
        return error();
    return simControlFrame(Command_GetAnimationStatus,
                           { track, frame, number(simDeviceState::frameKey(track, frame, "Status")) });
}

// Stores a number and notes its area only when the state reports a change. Writing the value that
// is already there thus raises no change flag, and a telegram that sets several keys of one area
// lists it once, as the areas form a set.
void simControlHandler::set(const QString& rKey, qint64 iValue)
{
    if (m_state.setValue(rKey, iValue) == simDeviceState::Result_Changed)
        m_reply.changedAreas.insert(m_state.area(rKey));
}

// For values that fit into one parameter. serialize() keeps the low byte of a parameter, so 300
// would arrive as 44; wider values have to go through the append helpers.
int simControlHandler::number(const QString& rKey) const
{
    return int(m_state.number(rKey));
}

// With a size of 16, the text "abc" gives its three bytes and 13 zeros.
void simControlHandler::appendText(QVector<int>& rParameters, const QByteArray& rText, int iSize) const
{
    // iSize < 0: the text bytes only; otherwise exactly iSize bytes, zero-padded.
    const QByteArray bytes = iSize < 0 ? rText : rText.left(iSize).leftJustified(iSize, '\0');
    for (char byte : bytes)
        rParameters.append(quint8(byte));
}

// The highest byte goes first, which is the written order of an address: 0x7F000002 becomes 127,
// 0, 0, 2.
void simControlHandler::appendAddress(QVector<int>& rParameters, const QString& rKey) const
{
    const quint32 address = m_state.address(rKey);
    for (int shift = 24; shift >= 0; shift -= 8)
        rParameters.append(int((address >> shift) & 0xFF));
}

// Low byte first: 1920 is 0x0780 and becomes 128, 7.
void simControlHandler::appendLe16(QVector<int>& rParameters, qint64 iValue)
{
    rParameters.append(int(iValue & 0xFF));
    rParameters.append(int((iValue >> 8) & 0xFF));
}

// Low byte first, always four parameters: 60000 is 0xEA60 and becomes 96, 234, 0, 0.
void simControlHandler::appendLe32(QVector<int>& rParameters, qint64 iValue)
{
    for (int shift = 0; shift < 32; shift += 8)
        rParameters.append(int((iValue >> shift) & 0xFF));
}

// The counterpart of be16(): 1920 becomes 7, 128, and be16() reads that back as 1920. Bits above
// the lowest 16 are dropped.
void simControlHandler::appendBe16(QVector<int>& rParameters, qint64 iValue)
{
    rParameters.append(int((iValue >> 8) & 0xFF));
    rParameters.append(int(iValue & 0xFF));
}

} // namespace Vek
