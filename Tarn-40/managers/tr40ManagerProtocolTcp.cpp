/*
 * Turns the Tarn-40's TCP answers into changes of the application's runtime and backend models. A
 * handler parses its telegram, converts the device's numbers to application values and edits the
 * model items under that model's locker. Handlers for settings the user edits first raise an echo
 * flag on the manager, so that their writes are not sent back. The device status answer stores
 * nothing: it works as a list of changes and issues the read requests whose answers reach the
 * other handlers. Picture data ends as a snapshot file, and connection changes as a model flag
 * followed by a signal.
 */
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"

#include "Tarn-40/telegrams/tr40Response_Discover_IpPortMask.h"
#include "Tarn-40/telegrams/tr40Response_Discover_MacAddress.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Name.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Password.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetName.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Version.h"
#include "Tarn-40/telegrams/tr40Response_Discover_VideoFormat.h"
#include "Tarn-40/telegrams/tr40Response_GetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetDeviceStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetFrameRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetInputsStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Response_GetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetTemperatureAndFanStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSpeed.h"
#include "Tarn-40/telegrams/tr40Telegram_DumpInput.h"
#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cPictureReader.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsSafeWrite.h"
#include "wnip/telegrams/wnipTelegramTcp_Control.h"

#include <QSaveFile>

#include <type_traits>

namespace Vek {

namespace {

using V = tr40UtilsTelegramValues;
using Limits = tr40UtilsTelegramLimits;

// Raised while a handler writes what the device reported, so that the
// communicator does not send it back.
class UpdatingFromDevice
{
public:
    // Writes 1 and later 0 instead of counting, so a handler creates just one of these. An inner
    // guard on the same manager would write 0 while the outer one still needs the flag.
    explicit UpdatingFromDevice(tr4cManagerProtocolTcp& rEngine) : m_engine(rEngine)
    {
        m_engine.setUpdatingFromDevice(1);
    }
    // Runs on each way out of a handler, early returns included, so the flag cannot stay raised
    // and hold back what the user edits afterwards.
    ~UpdatingFromDevice() { m_engine.setUpdatingFromDevice(0); }

    // A copy would lower the flag in its own destructor while the original is still in use.
    UpdatingFromDevice(const UpdatingFromDevice&) = delete;
    UpdatingFromDevice& operator=(const UpdatingFromDevice&) = delete;

private:
    // Not owned. The guard is a local variable in a method of this manager, so the manager
    // outlives it.
    tr4cManagerProtocolTcp& m_engine;
};

// A frame on the device's canvas as the models keep it: its size in pixels
// and the position of its left and top edge within the free travel, from
// -1 to +1.
struct Placement
{
    // Because the position is relative to the free travel, it can only be turned back into pixels
    // together with the size. On a canvas 1920 wide, x = 0 means a left edge at 480 for a width of
    // 960, but at 240 for a width of 1440.
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// Maps an edge linearly onto the position range: edge 0 gives the first position, an edge equal to
// the travel gives the last. On a canvas 1920 wide, a frame of 960 has a travel of 960, so an edge
// at 240 gives -1 + 0.25 * 2 = -0.5.
double travelPosition(int iEdge, double dSize, int iCanvas)
{
    const double first = Limits::PositionMinimum;
    const double last = Limits::PositionMaximum;
    const double travel = iCanvas - dSize;
    // A frame as large as the canvas has no travel: at the origin it stands
    // at the start, anywhere else at the end. The quotient would not be a
    // number (or be infinite) and must never reach the models.
    const double position = travel == 0.0 ? (iEdge > 0 ? last : first) : first + iEdge / travel * (last - first);
    // Holds edges beyond the free travel to the range: with a travel of 960, an edge at 1200 gives
    // 1.5 and is stored as 1. A frame larger than the canvas has a negative travel, so a positive
    // edge falls below the range and ends at the start.
    return qBound(first, position, last);
}

// Inclusive pixel bounds to a placement: the position comes from the size
// as sent, then the size is held to the canvas.
Placement placement(int iLeft, int iRight, int iTop, int iBottom)
{
    // Both bounds belong to the frame, hence the + 1: left 0 and right 1919 make a width of 1920.
    // Converting to double before subtracting keeps extreme bounds from overflowing int.
    const double width = double(iRight) - iLeft + 1.0;
    const double height = double(iBottom) - iTop + 1.0;
    Placement result;
    // The unlimited width matters here. On a canvas 1920 wide, a frame sent with left -100 and
    // width 2120 has a travel of -200 and stands in the middle, at 0. With the width already cut
    // to 1920 the travel would be zero and the frame would jump to the start.
    result.x = travelPosition(iLeft, width, Limits::CanvasWidth);
    result.y = travelPosition(iTop, height, Limits::CanvasHeight);
    result.width = qMin(width, double(Limits::CanvasWidth));
    result.height = qMin(height, double(Limits::CanvasHeight));
    return result;
}

// A template because the frame and animation items of the two models are separate types that
// merely share these four setters. It only fills the item; the caller has to commit it.
template <class Item>
void setPlacement(Item& rItem, const Placement& rPlacement)
{
    rItem.setX(rPlacement.x);
    rItem.setY(rPlacement.y);
    rItem.setWidth(rPlacement.width);
    rItem.setHeight(rPlacement.height);
}

// The start rectangle goes to the frame items, the end rectangle to the
// animation items, each first to the runtime and then to the backend.
void writeFrame(int iTrack, int iFrame, const Placement& rPlacement)
{
    // The first function picks the item to edit, the second fills and commits it. The commit names
    // the same track and frame as the lookup, so the values go back to the place they came from.
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.frame(iTrack, iFrame); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeFrame& item) {
            setPlacement(item, rPlacement);
            m.commitTrack(iTrack, iFrame, item);
        });
    // A second edit under the backend's own locker. The two models change one after the other, not
    // in a single step, so code that reads both may see the new rectangle in the runtime first.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [=](tr4cModelBackend& m) { return m.frame(iTrack, iFrame); },
        [&](tr4cModelBackend& m, tr4cDataBackendFrame& item) {
            setPlacement(item, rPlacement);
            m.commitTrack(iTrack, iFrame, item);
        });
}

// Follows the same path as writeFrame and uses the same track and frame indices, but reaches the
// animation items. A start and an end rectangle of one frame therefore never overwrite each other.
void writeAnimation(int iTrack, int iFrame, const Placement& rPlacement)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.animation(iTrack, iFrame); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& item) {
            setPlacement(item, rPlacement);
            m.commitTrack(iTrack, iFrame, item);
        });
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [=](tr4cModelBackend& m) { return m.animation(iTrack, iFrame); },
        [&](tr4cModelBackend& m, tr4cDataBackendAnimation& item) {
            setPlacement(item, rPlacement);
            m.commitTrack(iTrack, iFrame, item);
        });
}

// A track and frame that both exist on the device.
bool isFrameOf(int iTrack, int iFrame)
{
    // The index conversions give a negative number for a telegram value without a counterpart.
    // Handlers test this before they use the indices to look up an item, and drop the answer if
    // either is negative.
    return iTrack >= 0 && iFrame >= 0;
}

tr4cTypes::InputType inputType(int iType)
{
    // Types of the telegram that the application has no value for.
    if (iType == tr40Telegram::InputType_Vga) {
        TC_WARNING_PLAIN() << "not supported";
    } else if (iType == tr40Telegram::InputType_AutoSelect) {
        TC_DEBUG_PLAIN() << "todo :(";
    }
    // The messages above do not end the method. VGA and auto-select pass through the same
    // conversion as the other types, and the caller stores whatever it returns for them.
    return V::inputType(tr40Telegram::InputType(iType));
}

// Writes one video block of the format answer into an input, output or
// multiviewer item.
template <class Item>
void setVideoBlock(Item& rItem, const QSize& rResolution, int iFormat, int iMode, double dFps)
{
    // The four values describe one signal and are set together before the caller commits, so that
    // a new resolution is not committed beside an old refresh rate.
    rItem.setResolution(rResolution);
    rItem.setFormat(iFormat);
    rItem.setMode(iMode);
    rItem.setRefresh(dFps);
}

// Only a transfer that decodes as a picture replaces the file, and only
// as a whole: a failed transfer leaves the last good picture in place. The
// header is checked before any pixel memory is taken: a few bytes can
// declare a picture of gigabytes, and the device sends no larger picture
// than was asked for.
bool storePicture(const QString& rPath, const QByteArray& rData, const QSize& rAsked)
{
    tr4cPictureReader reader(rAsked);
    // The picture is decoded only as a test. The decoded image is dropped and the bytes are stored
    // below exactly as received, so the file is not compressed a second time.
    if (reader.read(rData).isNull()) {
        TC_WARNING() << "snapshot not stored," << reader.errorString() << "in" << rData.size() << "bytes received for"
                     << rPath;
        return false;
    }
    // Through a link only to a regular file; a pipe or a device stays as it is.
    tcFileError refused;
    const QString target = tcUtilsSafeWrite::target(rPath, &refused);
    // An empty target means the path was refused, and the reason for the log is then in the error
    // object. Nothing has been opened yet, so whatever stands at the path is unchanged.
    if (target.isEmpty()) {
        TC_WARNING() << "snapshot not stored in" << rPath << ":" << refused.detail();
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in the target's place only in commit().
    // Until then the earlier picture stays readable under its name.
    QSaveFile file(target);
    // The tests run in order and stop at the first failure. Comparing the written count catches a
    // short write, and leaving without a successful commit() discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(rData) != rData.size() || !file.commit()) {
        TC_WARNING() << "snapshot not stored in" << rPath << ":" << file.errorString();
        return false;
    }
    return true;
}

// The picture size the dump-input request in flight asked for; the size
// every request asks for when none is found.
QSize askedPictureSize(const QByteArray& rPackage)
{
    // The request is wrapped in a control envelope, so it is unpacked in two steps. The order of
    // the tests matters: the inner package is read only after the envelope parsed, and the size is
    // used only if the command really is a dump-input request.
    wnipTelegramTcp_Control envelope;
    tr40Telegram_DumpInput request;
    if (envelope.parse(rPackage) == 0 && request.parse(envelope.package()) == tr40Telegram::Status_Ok
        && request.command() == tr40Telegram::Command_DumpInput)
        return request.size();
    // A default-constructed telegram carries the standard size, so this fallback follows along if
    // that default is changed.
    return tr40Telegram_DumpInput().size();
}

} // namespace

tr40ManagerProtocolTcp::tr40ManagerProtocolTcp(QObject* parent) : tr4cManagerProtocolTcp(parent) {}

tr40ManagerProtocolTcp::~tr40ManagerProtocolTcp() = default;

// The response type cannot be deduced from the bytes, so each caller names it. It has to be the
// type that matches the command the answer belongs to, because the same bytes would be read
// differently by another.
template <class Response>
Response tr40ManagerProtocolTcp::parsedAnswer(const QByteArray& rAnswer)
{
    Response answer;
    answer.parse(rAnswer);
    // Comes after parse() so that the trace shows the decoded values. Handlers that use this
    // helper are traced without any code of their own.
    traceAnswer(answer);
    return answer;
}

// ---------------------------------------------------------------------------
// Discover answers: device identity and signals, shown only, never sent back.

void tr40ManagerProtocolTcp::answerDiscoverIpPortMask(const QByteArray& rAnswer)
{
    // Address, mask and gateway are set on one item and committed once, so the three change
    // together.
    const auto answer = parsedAnswer<tr40Response_Discover_IpPortMask>(rAnswer);
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.device(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDevice& item) {
            item.setHostAddress(answer.address());
            item.setHostMask(answer.mask());
            item.setHostGateway(answer.gateway());
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerDiscoverMacAddress(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_Discover_MacAddress>(rAnswer);
    // Edits the device item that is already in the model. The name, versions and other fields that
    // came with earlier discover answers keep their values, whatever the order in which the
    // answers arrive.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.device(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDevice& item) {
            item.setMacAddress(answer.macAddress());
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerDiscoverName(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_Discover_Name>(rAnswer);
    // One response type serves both the current and the default name, and the first parameter
    // tells which was asked for. Any other value returns before the model is touched.
    const int which = answer.parameter0();
    if (which != tr40Telegram::DiscoverParameter_Name && which != tr40Telegram::DiscoverParameter_DefaultName)
        return;
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.device(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDevice& item) {
            if (which == tr40Telegram::DiscoverParameter_Name)
                item.setDeviceName(answer.text());
            else
                item.setDeviceDefaultName(answer.text());
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerDiscoverPassword(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_Discover_Password>(rAnswer);
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.device(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDevice& item) {
            item.setPassword(answer.password());
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerDiscoverPresetName(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_Discover_PresetName>(rAnswer);
    // Turns the telegram's parameter into a list index that starts at 0 for the first preset. The
    // check below limits it to the range up to preset 15, which also bounds how far a single
    // answer can lengthen the list.
    const int index = answer.parameter0() - tr40Telegram::DiscoverParameter_PresetName1;
    if (index < 0 || index > tr40Telegram::DiscoverParameter_PresetName15 - tr40Telegram::DiscoverParameter_PresetName1)
        return;
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.device(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDevice& item) {
            // Answers may come in any order, so the list is filled up with empty names as far as
            // needed. With two names stored, index 4 appends three empty ones and then replaces
            // the last of them. Names that are already there keep their place.
            QStringList names = item.presetName();
            while (names.size() <= index)
                names.append(QString());
            names[index] = answer.text();
            item.setPresetName(names);
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerDiscoverVersion(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_Discover_Version>(rAnswer);
    // The version numbers go to the device item, while the capability derived from one of them
    // goes to an item of its own in a second edit.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.device(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDevice& item) {
            item.setVersionArm(answer.arm());
            item.setVersionFpga(answer.fpga());
            item.setVersionNios(answer.nios());
            item.setVersionHardware(answer.hardware());
            m.commit(item);
        });
    // Bit 3 of the hardware version: a DisplayPort input is fitted.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.deviceCapabilities(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDeviceCapabilities& item) {
            // Shifting by 3 and masking with 1 looks at that bit alone: 8 and 12 give true, 7 and
            // 16 give false.
            item.setDisplayPortPresent(((answer.hardware() >> 3) & 1) != 0);
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerDiscoverVideoFormat(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_Discover_VideoFormat>(rAnswer);
    // One answer describes four signals that live in four separate items, so each gets its own
    // edit and commit. The index in the lookup and in commitAt must agree, or one input's format
    // would be stored for the other.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.input(0); },
        [&](tr4cModelBackend& m, tr4cDataBackendInput& item) {
            setVideoBlock(item, answer.input1Resolution(), answer.input1Format(), answer.input1Mode(),
                          answer.input1Fps());
            m.commitAt(0, item);
        });
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.input(1); },
        [&](tr4cModelBackend& m, tr4cDataBackendInput& item) {
            setVideoBlock(item, answer.input2Resolution(), answer.input2Format(), answer.input2Mode(),
                          answer.input2Fps());
            m.commitAt(1, item);
        });
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.multiviewer(); },
        [&](tr4cModelBackend& m, tr4cDataBackendMultiviewer& item) {
            setVideoBlock(item, answer.multiviewerResolution(), answer.multiviewerFormat(),
                          answer.multiviewerMode(), answer.multiviewerFps());
            m.commit(item);
        });
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.output(); },
        [&](tr4cModelBackend& m, tr4cDataBackendOutput& item) {
            setVideoBlock(item, answer.outputResolution(), answer.outputFormat(), answer.outputMode(),
                          answer.outputFps());
            m.commit(item);
        });
}

// ---------------------------------------------------------------------------
// Read answers of settings the user edits: written with the echo flag raised.

void tr40ManagerProtocolTcp::answerGetAnimationStatus(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetAnimationStatus>(rAnswer);
    // Has to be a named variable: a nameless temporary would be destroyed at the end of its own
    // statement, and the flag would be down again before the model is written.
    UpdatingFromDevice updating(*this);
    const int track = V::inputIndex(tr40Telegram::InputIndex(answer.parameter0()));
    const int frame = V::frameIndex(tr40Telegram::FrameIndex(answer.parameter1()));
    if (!isFrameOf(track, frame))
        return;
    // Only the status is changed here. Speed and mode of the same animation item come with the
    // track speed answer, and its rectangle with the track rectangle answer.
    const tr4cTypes::AnimationStatus status = V::animationStatus(tr40Telegram::AnimationStatus(answer.parameter2()));
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.animation(track, frame); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& item) {
            item.setStatus(status);
            m.commitTrack(track, frame, item);
        });
}

void tr40ManagerProtocolTcp::answerGetDeviceStatus(const QByteArray& rAnswer)
{
    // A session being loaded is pushed to the device; what the device
    // reports meanwhile is not fetched.
    if (tr4cTrackerManagers::instance()->managerSession()->isLoading()) {
        TC_DEBUG_PLAIN() << "loading...";
        return;
    }
    // Parsed directly and not through parsedAnswer(), so this answer does not appear in the trace.
    tr40Response_GetDeviceStatus answer;
    answer.parse(rAnswer);

    // A nonzero flag means that the group has to be read again. These three are kept in variables
    // because the video format request further down depends on them too.
    const bool inputs = answer.inputs() != 0;
    const bool outputs = answer.outputs() != 0;
    const bool multiviewer = answer.multiviewer() != 0;
    if (inputs) {
        requestGetInputsStatus(tr40Telegram::InputIndex_1);
        requestGetInputsStatus(tr40Telegram::InputIndex_2);
        requestGetInputConfiguration(tr40Telegram::InputIndex_1);
        requestGetInputConfiguration(tr40Telegram::InputIndex_2);
    }
    // The output, the multiviewer output and the mapping level are three entries of one telegram,
    // told apart by their index, so each has to be asked for separately.
    if (outputs) {
        requestGetOutputsConfiguration(tr40Telegram::OutputIndex_Output);
        requestGetOutputsConfiguration(tr40Telegram::OutputIndex_Multiviewer);
        requestGetOutputsConfiguration(tr40Telegram::OutputIndex_MappingLevel);
    }
    if (answer.genlock() != 0) {
        requestGetGenlockConfiguration();
        requestGetGenlockStatus();
    }
    if (multiviewer) {
        requestGetMultiviewerMode(tr40Telegram::MultiviewerIndex_1);
        requestGetMultiviewerMode(tr40Telegram::MultiviewerIndex_2);
        requestGetMultiviewerOutputAssignment(tr40Telegram::MultiviewerIndex_1);
        requestGetMultiviewerOutputAssignment(tr40Telegram::MultiviewerIndex_2);
        requestGetMultiviewerSdiOutput(tr40Telegram::MultiviewerIndex_1);
        requestGetMultiviewerSdiOutput(tr40Telegram::MultiviewerIndex_2);
    }
    // The signals change with the inputs, the outputs and the multiviewer.
    if (multiviewer || inputs || outputs)
        requestDiscoverVideoFormat();

    // The answer has a separate accessor for each frame. The table puts them in track and frame
    // order, so that one loop can handle all eight and derive the request indices from the
    // position.
    const int frameFlags[2][4] = {
            {answer.track1Frame1(), answer.track1Frame2(), answer.track1Frame3(), answer.track1Frame4()},
            {answer.track2Frame1(), answer.track2Frame2(), answer.track2Frame3(), answer.track2Frame4()},
    };
    for (int input = 0; input < 2; ++input) {
        for (int frame = 0; frame < 4; ++frame) {
            if (frameFlags[input][frame] == 0)
                continue;
            // The loops count from 0 and the requests from 1: the flag at [1][2] asks for track 2,
            // frame 3. One flag stands for the rectangle, the animation status and the speed, so
            // all three are read again.
            requestGetTrackRectangle(input + 1, frame + 1);
            requestGetAnimationStatus(input + 1, frame + 1);
            requestGetTrackSpeed(input + 1, frame + 1);
        }
    }
    if (answer.trackSelect() != 0)
        requestGetTrackSelect();
    if (answer.temperatureAndFans() != 0)
        requestGetTemperatureAndFanStatus();
}

void tr40ManagerProtocolTcp::answerGetFrameRectangle(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetFrameRectangle>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int track = V::inputIndex(tr40Telegram::InputIndex(answer.parameter0()));
    const int frame = V::frameIndex(tr40Telegram::FrameIndex(answer.parameter1()));
    if (!isFrameOf(track, frame))
        return;
    // This answer has a single rectangle, which goes to the frame items only. The end rectangle in
    // the animation items is left as it was.
    writeFrame(track, frame, placement(answer.left(), answer.right(), answer.top(), answer.bottom()));
}

void tr40ManagerProtocolTcp::answerGetGenlockConfiguration(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetGenlockConfiguration>(rAnswer);
    UpdatingFromDevice updating(*this);
    // Both values are converted to plain booleans before the edit begins, and reach the runtime
    // item in one commit.
    const bool mode = V::genlockMode(tr40Telegram::GenlockMode(answer.parameter0()));
    const bool termination = V::genlockTermination(tr40Telegram::GenlockTermination(answer.parameter1()));
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [](tr4cModelRuntime& m) { return m.signalGenlock(); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeSignalGenlock& item) {
            item.setMode(mode);
            item.setTermination(termination);
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerGetGenlockStatus(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetGenlockStatus>(rAnswer);
    UpdatingFromDevice updating(*this);
    // Signal and lock are converted to booleans, whereas the format number is stored just as the
    // device sent it. They go to the backend model; the mode and termination the user can set are
    // in the runtime model.
    const bool signal = V::genlockSignal(tr40Telegram::GenlockSignal(answer.parameter0()));
    const bool locked = V::genlockLock(tr40Telegram::GenlockLock(answer.parameter1()));
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.genlock(); },
        [&](tr4cModelBackend& m, tr4cDataBackendGenlock& item) {
            item.setFormat(answer.parameter2());
            item.setLocked(locked);
            item.setSignal(signal);
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerGetGpoConfiguration(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetGpoConfiguration>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int track = V::inputIndex(tr40Telegram::InputIndex(answer.parameter0()));
    if (track < 0)
        return;
    // The answer names only an input, not a frame, so the value is kept under frame 0 of that
    // track. Code that looks for it has to use the same index.
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.gpoOutputs(track, 0); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeGpoOutputs& item) {
            item.setGpoOutputs(answer.parameter1());
            m.commitTrack(track, 0, item);
        });
}

void tr40ManagerProtocolTcp::answerGetInputConfiguration(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetInputConfiguration>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int input = answer.parameter0();
    // Any other index is dropped here, before the type is converted. Without this test it would
    // land in the else branch below and change input 2.
    if (input != tr40Telegram::InputIndex_1 && input != tr40Telegram::InputIndex_2)
        return;
    const tr4cTypes::InputType type = inputType(answer.parameter1());
    // The runtime keeps the two inputs in items of different types, so the same change is written
    // out twice. A change to one branch usually belongs in the other as well.
    if (input == tr40Telegram::InputIndex_1) {
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [](tr4cModelRuntime& m) { return m.signalInput1(); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeSignalInput1& item) {
                item.setType(type);
                m.commit(item);
            });
    } else {
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [](tr4cModelRuntime& m) { return m.signalInput2(); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeSignalInput2& item) {
                item.setType(type);
                m.commit(item);
            });
    }
}

void tr40ManagerProtocolTcp::answerGetInputsStatus(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetInputsStatus>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int input = answer.parameter0();
    if (input != tr40Telegram::InputIndex_1 && input != tr40Telegram::InputIndex_2)
        return;
    // The models count from 0 and the telegram from its first input index, so input 1 is stored
    // under track 0.
    const int track = input - tr40Telegram::InputIndex_1;
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [=](tr4cModelBackend& m) { return m.hardwareInputs(track); },
        [&](tr4cModelBackend& m, tr4cDataBackendHardwareInputs& item) {
            item.setSdi1(answer.sdi1());
            item.setSdi2(answer.sdi2());
            item.setSdi3(answer.sdi3());
            item.setSdi4(answer.sdi4());
            item.setHdmi(answer.hdmi());
            item.setDp(answer.displayPort());
            m.commitTrack(track, item);
        });
}

namespace {

// One value of a multiviewer, into the runtime multiviewer and then the
// backend's view of it.
template <class Set>
void writeMultiviewer(int iTrack, Set set)
{
    // A multiviewer index without a counterpart is negative and writes nothing. The test stands
    // here so that the three multiviewer handlers need none of their own.
    if (iTrack < 0)
        return;
    // The setter runs twice, on a runtime item and on a backend item of another type. Callers
    // therefore pass a lambda with an auto parameter, and both item types must offer the setter it
    // uses.
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.multiviewer(iTrack); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeMultiviewer& item) {
            set(item);
            m.commitTrack(iTrack, item);
        });
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [=](tr4cModelBackend& m) { return m.multiviewerView(iTrack); },
        [&](tr4cModelBackend& m, tr4cDataBackendMultiviewerView& item) {
            set(item);
            m.commitTrack(iTrack, item);
        });
}

} // namespace

void tr40ManagerProtocolTcp::answerMultiviewerMode(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetMultiviewerMode>(rAnswer);
    UpdatingFromDevice updating(*this);
    // The first parameter names the multiviewer and the third carries the value, here and in the
    // two handlers that follow.
    const int track = V::multiviewerIndex(tr40Telegram::MultiviewerIndex(answer.parameter0()));
    tr4cTypes::MultiviewerMode mode = V::multiviewerMode(tr40Telegram::MultiviewerMode(answer.parameter2()));
    // The full view means whatever the frames show: all of their states,
    // the start states only (preview) or anything else (animation).
    if (mode == tr4cTypes::MultiviewerMode_Full && !tr4cUtilsApplication::isFramesColorAll(track)) {
        // Reached only if the frames do not show all of their states. The device's one full mode
        // thus becomes three in the application: full stays as it is when all states are shown,
        // start states alone give preview, and everything else gives animation.
        mode = tr4cUtilsApplication::isFramesColorStartOnly(track) ? tr4cTypes::MultiviewerMode_Preview
                                                                   : tr4cTypes::MultiviewerMode_Animation;
    }
    writeMultiviewer(track, [mode](auto& item) { item.setMode(mode); });
}

void tr40ManagerProtocolTcp::answerMultiviewerOutputAssignment(const QByteArray& rAnswer)
{
    // The assignment answer has the layout of the mode answer, so the same response type reads it.
    // Only the meaning of the third parameter differs, and the conversion below has to match it.
    const auto answer = parsedAnswer<tr40Response_GetMultiviewerMode>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int track = V::multiviewerIndex(tr40Telegram::MultiviewerIndex(answer.parameter0()));
    const int assignment =
            V::multiviewerOutputAssignment(tr40Telegram::MultiviewerOutputAssignment(answer.parameter2()));
    writeMultiviewer(track, [assignment](auto& item) { item.setAssignment(assignment); });
}

void tr40ManagerProtocolTcp::answerMultiviewerSdiOutput(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetMultiviewerMode>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int track = V::multiviewerIndex(tr40Telegram::MultiviewerIndex(answer.parameter0()));
    // The third parameter is a switch here and becomes a boolean before it is written to both
    // models.
    const bool enabled = V::multiviewerSdiOutput(tr40Telegram::MultiviewerSdiOutput(answer.parameter2()));
    writeMultiviewer(track, [enabled](auto& item) { item.setSdiOutput(enabled); });
}

void tr40ManagerProtocolTcp::answerGetOutputsConfiguration(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetOutputsConfiguration>(rAnswer);
    UpdatingFromDevice updating(*this);
    // The first parameter says which entry was read and thereby what the second one means: a video
    // format for the output, a level type for the mapping level.
    switch (answer.parameter0()) {
    case tr40Telegram::OutputIndex_Output: {
        const tr4cTypes::OutputFormat format =
                V::videoFormatOutputFormat(tr40Telegram::VideoFormat(answer.parameter1()));
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [](tr4cModelRuntime& m) { return m.signalOutputs(); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeSignalOutputs& item) {
                item.setFormat(format);
                m.commit(item);
            });
        break;
    }
    case tr40Telegram::OutputIndex_MappingLevel: {
        // Only the exact type B value selects B. Everything else, unknown numbers included, is
        // stored as type A.
        const tr4cTypes::Sdi3gOutput type = answer.parameter1() == tr40Telegram::MappingLevel_TypeB
                ? tr4cTypes::Sdi3gOutput_TypeB
                : tr4cTypes::Sdi3gOutput_TypeA;
        tr4cUtilsModel::edit<tr4cLockerBackend>(
            [](tr4cModelBackend& m) { return m.sdi3gOutput(); },
            [&](tr4cModelBackend& m, tr4cDataBackendSdi3gOutput& item) {
                item.setType(type);
                m.commit(item);
            });
        break;
    }
    default:
        // The multiviewer output (5) and anything else change nothing.
        break;
    }
}

void tr40ManagerProtocolTcp::answerGetTemperatureAndFanStatus(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetTemperatureAndFanStatus>(rAnswer);
    // Temperatures and fan speeds are measured values with nothing for the user to edit. They go
    // to the backend alone, and the echo flag is not raised.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.deviceSensors(); },
        [&](tr4cModelBackend& m, tr4cDataBackendDeviceSensors& item) {
            item.setTemperatureFpga(answer.temperatureFpga());
            item.setTemperaturePcb(answer.temperaturePcb());
            item.setTemperatureLm63(answer.temperatureLm63());
            item.setSpeedFan1(answer.fan1());
            item.setSpeedFan2(answer.fan2());
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerGetTrackRectangle(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetTrackRectangle>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int track = V::inputIndex(tr40Telegram::InputIndex(answer.parameter0()));
    const int frame = V::frameIndex(tr40Telegram::FrameIndex(answer.parameter1()));
    if (!isFrameOf(track, frame))
        return;
    // The start rectangle is written first, then the end rectangle, each to both models. With the
    // runtime and backend edits inside each helper, one answer makes four separate edits, all
    // under the same raised flag.
    writeFrame(track, frame,
               placement(answer.startLeft(), answer.startRight(), answer.startTop(), answer.startBottom()));
    writeAnimation(track, frame, placement(answer.endLeft(), answer.endRight(), answer.endTop(), answer.endBottom()));
}

void tr40ManagerProtocolTcp::answerGetTrackSelect(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetTrackSelect>(rAnswer);
    UpdatingFromDevice updating(*this);
    // The indices are values here, not part of a path: -1 is stored.
    const int track = V::inputIndex(tr40Telegram::InputIndex(answer.parameter0()));
    // Unlike in the rectangle handlers, isFrameOf() is deliberately not called, since a negative
    // index does not stop the answer from being stored. Readers of the selection have to expect
    // it.
    const int frame = V::frameIndex(tr40Telegram::FrameIndex(answer.parameter1()));
    const int type = V::frameType(tr40Telegram::FrameType(answer.parameter2()));
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.trackSelect(); },
        [&](tr4cModelBackend& m, tr4cDataBackendTrackSelect& item) {
            item.setTrackIndex(track);
            item.setFrameIndex(frame);
            item.setFrameType(type);
            m.commit(item);
        });
}

void tr40ManagerProtocolTcp::answerGetTrackSpeed(const QByteArray& rAnswer)
{
    const auto answer = parsedAnswer<tr40Response_GetTrackSpeed>(rAnswer);
    UpdatingFromDevice updating(*this);
    const int track = V::inputIndex(tr40Telegram::InputIndex(answer.parameter0()));
    const int frame = V::frameIndex(tr40Telegram::FrameIndex(answer.parameter1()));
    if (!isFrameOf(track, frame))
        return;
    // The mode comes from the third parameter and is stored with the speed in the animation item,
    // leaving the rectangle and status there alone.
    const tr4cTypes::AnimationMode mode = V::movementMode(tr40Telegram::MovementMode(answer.parameter2()));
    // The second speed is not kept.
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.animation(track, frame); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& item) {
            item.setSpeed(answer.speed1());
            item.setMode(mode);
            m.commitTrack(track, frame, item);
        });
    // The triggers arrive in the same answer but have an item of their own in the runtime, so they
    // need a second edit with the same track and frame.
    tr4cUtilsModel::edit<tr4cLockerRuntime>(
        [=](tr4cModelRuntime& m) { return m.triggers(track, frame); },
        [&](tr4cModelRuntime& m, tr4cDataRuntimeTriggers& item) {
            item.setTriggers(answer.triggers());
            m.commitTrack(track, frame, item);
        });
}

// ---------------------------------------------------------------------------
// Input snapshots

void tr40ManagerProtocolTcp::rawFinished(tr40Telegram::Command, const QByteArray& rData)
{
    // Reached with the bytes of a finished raw transfer. It finds out which input they belong to,
    // stores the picture under a name built from input and device, points the track at the file
    // and ends the retrieval.
    const QString folder = tr4cTrackerProject::instance()->projectConstants()->dumpInputDirectory();
    // An existing folder is fine; one that cannot be made shows when the
    // picture is written.
    tcUtilsApplication::createDirectory(folder, false);

    // The data itself does not say which input it shows; the number is taken from the retrieval
    // noted in the backend model. Without a model or a noted retrieval it stays 0.
    int track = 0;
    {
        // The lock lasts only for this block. It covers the use of the pointer into the model, and
        // is released before the file is written and before the edits below take their own locks.
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendRetrievingData* retrieving = model ? model->retrievingData() : nullptr)
            track = retrieving->input();
    }
    // The device address is part of the file name, so that snapshots of the same input on
    // different devices do not replace each other. Its dots become underscores, which leaves the
    // one before the extension as the only dot.
    const QString device = address().toString().replace(QLatin1Char('.'), QLatin1Char('_'));
    // Both values are passed in one call to arg(), which fills the two places in a single pass. A
    // later snapshot of the same input and device gets the same path and replaces the earlier
    // file.
    const QString path = folder + QStringLiteral("/dumpinput%1__%2.jpg").arg(QString::number(track), device);

    // The request is still the current package at this point, so the size it asked for can be used
    // as the limit for the answer.
    if (storePicture(path, rData, askedPictureSize(currentPackage()))) {
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
            [=](tr4cModelRuntime& m) { return m.track(track); },
            [&](tr4cModelRuntime& m, tr4cDataRuntimeTrack& item) {
                // Set only after the file is stored. After a failed transfer the track keeps its
                // previous background.
                item.setBackgroundPath(path);
                m.commitAt(track, item);
            });
    }
    // The retrieval is over, with or without a picture.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.retrievingData(); },
        [](tr4cModelBackend& m, tr4cDataBackendRetrievingData& item) {
            item.setActive(false);
            m.commit(item);
        });
}

// ---------------------------------------------------------------------------
// Connection

void tr40ManagerProtocolTcp::slotConnected()
{
    // The model is updated before the signal goes out, so a directly connected receiver that looks
    // at the communicator item already finds it connected.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.communicator(); },
        [](tr4cModelBackend& m, tr4cDataBackendCommunicator& item) {
            item.setConnected(true);
            m.commit(item);
        });
    emit signalConnected();
}

void tr40ManagerProtocolTcp::slotDisconnected()
{
    // A transfer cannot outlive its connection; it ends before the
    // connection is reported lost.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.retrievingData(); },
        [](tr4cModelBackend& m, tr4cDataBackendRetrievingData& item) {
            item.setActive(false);
            m.commit(item);
        });
    // Only the connected flag changes. Device name, versions and signals from the last connection
    // are not cleared here and stay in the model.
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.communicator(); },
        [](tr4cModelBackend& m, tr4cDataBackendCommunicator& item) {
            item.setConnected(false);
            m.commit(item);
        });
    // Emitted last, when both edits are done: a directly connected receiver finds the retrieval
    // ended and the connection marked as lost.
    emit signalDisconnected();
}

} // namespace Vek
