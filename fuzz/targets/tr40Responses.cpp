// An answer from the device, read with every answer class: parse gives a
// status, a parsed answer satisfies its class's rule, and every getter reads
// whatever parameters arrived (the handlers read them whatever the status).
#include "fuzz/vekFuzz.h"

#include "Tarn-40/telegrams/tr40Response_Discover_IpPortMask.h"
#include "Tarn-40/telegrams/tr40Response_Discover_MacAddress.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Name.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Password.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetName.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetsCount.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Version.h"
#include "Tarn-40/telegrams/tr40Response_Discover_VideoFormat.h"
#include "Tarn-40/telegrams/tr40Response_GetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetDeviceStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetFrameRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockShift.h"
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

#include <QSize>

using namespace Vek;

namespace {

// Answer is named by the caller and Read is deduced from the lambda. Parsing comes first, then the
// status checks, then the getters, all on one answer object that lives for this call only.
template <class Answer, class Read>
void readAs(const QByteArray& bytes, Read read)
{
    Answer answer;
    const int status = answer.parse(bytes);
    // Ok is the upper bound and InvalidCommand the lower one, so a new status value has to lie
    // between them or this check fails.
    VEK_FUZZ_CHECK(status <= tr40Telegram::Status_Ok && status >= tr40Telegram::Status_InvalidCommand);
    // The rule runs one way: Ok demands isValid, while an answer that is valid despite another
    // status is not reported.
    if (status == tr40Telegram::Status_Ok)
        VEK_FUZZ_CHECK(answer.isValid());
    vekFuzzUse(answer.name().size() + answer.parameter0() + answer.parameter1() + answer.parameter2());
    // There is no return on a failed status above, so the getters also run on an answer whose
    // parse was refused and must cope with parameters that are absent.
    read(answer);
}

void use(const QHostAddress& address)
{
    vekFuzzUse(address.toString().size());
}

void use(const QString& text)
{
    vekFuzzUse(text.size());
}

// A default QSize is -1 by -1 and gives -2; 1920 by 1080 gives 3000.
void use(const QSize& size)
{
    vekFuzzUse(size.width() + size.height());
}

// Formatting takes any double, including infinity and NaN, where a cast to an integer would be
// undefined out of range. The 'g' format keeps the text short: 59.94 gives 5 characters, 1e300
// gives 6.
void use(double value)
{
    vekFuzzUse(QString::number(value, 'g').size());
}

} // namespace

// The same bytes go to every class called below, with no early return for empty input. A new
// answer class is covered only once it has its own readAs call here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);

    readAs<tr40Response_Discover_IpPortMask>(bytes, [](const auto& a) {
        use(a.address());
        use(a.mask());
        use(a.gateway());
    });
    // No use overload takes a MAC address, so it is turned into text first.
    readAs<tr40Response_Discover_MacAddress>(bytes, [](const auto& a) { use(a.macAddress().toString()); });
    readAs<tr40Response_Discover_Name>(bytes, [](const auto& a) { use(a.text()); });
    readAs<tr40Response_Discover_Password>(bytes, [](const auto& a) { use(a.password()); });
    readAs<tr40Response_Discover_PresetName>(bytes, [](const auto& a) { use(a.text()); });
    readAs<tr40Response_Discover_PresetsCount>(bytes, [](const auto& a) { vekFuzzUse(a.presetsCount()); });
    readAs<tr40Response_Discover_Version>(bytes, [](const auto& a) {
        vekFuzzUse(a.arm() + a.fpga() + a.nios() + a.hardware());
    });
    // Formats and modes are added up directly, while resolutions and frame rates each go through
    // use, which picks the overload from the getter's return type.
    readAs<tr40Response_Discover_VideoFormat>(bytes, [](const auto& a) {
        use(a.input1Resolution());
        vekFuzzUse(a.input1Format() + a.input1Mode());
        use(a.input1Fps());
        use(a.input2Resolution());
        vekFuzzUse(a.input2Format() + a.input2Mode());
        use(a.input2Fps());
        use(a.outputResolution());
        vekFuzzUse(a.outputFormat() + a.outputMode());
        use(a.outputFps());
        use(a.multiviewerResolution());
        vekFuzzUse(a.multiviewerFormat() + a.multiviewerMode());
        use(a.multiviewerFps());
    });
    // An empty lambda still leaves the parse, the status checks and the reads of the name and the
    // three parameters in readAs.
    readAs<tr40Response_GetAnimationStatus>(bytes, [](const auto&) {});
    // One sum calls all fourteen getters. C++ does not fix the order in which the operands are
    // evaluated, so no getter may rely on another having run before it.
    readAs<tr40Response_GetDeviceStatus>(bytes, [](const auto& a) {
        vekFuzzUse(a.inputs() + a.outputs() + a.genlock() + a.multiviewer() + a.track1Frame1() + a.track1Frame2()
                   + a.track1Frame3() + a.track1Frame4() + a.track2Frame1() + a.track2Frame2() + a.track2Frame3()
                   + a.track2Frame4() + a.trackSelect() + a.temperatureAndFans());
    });
    readAs<tr40Response_GetFrameRectangle>(bytes, [](const auto& a) {
        vekFuzzUse(a.left() + a.right() + a.top() + a.bottom());
    });
    readAs<tr40Response_GetGenlockConfiguration>(bytes, [](const auto&) {});
    readAs<tr40Response_GetGenlockShift>(bytes, [](const auto& a) { vekFuzzUse(a.line() + a.pixel()); });
    readAs<tr40Response_GetGenlockStatus>(bytes, [](const auto&) {});
    readAs<tr40Response_GetGpoConfiguration>(bytes, [](const auto&) {});
    readAs<tr40Response_GetInputConfiguration>(bytes, [](const auto&) {});
    readAs<tr40Response_GetInputsStatus>(bytes, [](const auto& a) {
        vekFuzzUse(a.sdi1() + a.sdi2() + a.sdi3() + a.sdi4() + a.hdmi() + a.displayPort());
    });
    readAs<tr40Response_GetMultiviewerMode>(bytes, [](const auto&) {});
    readAs<tr40Response_GetOutputsConfiguration>(bytes, [](const auto&) {});
    readAs<tr40Response_GetTemperatureAndFanStatus>(bytes, [](const auto& a) {
        vekFuzzUse(a.temperatureFpga() + a.temperaturePcb() + a.temperatureLm63() + a.fan1() + a.fan2());
    });
    readAs<tr40Response_GetTrackRectangle>(bytes, [](const auto& a) {
        vekFuzzUse(a.startLeft() + a.startRight() + a.startTop() + a.startBottom() + a.endLeft() + a.endRight()
                   + a.endTop() + a.endBottom());
    });
    readAs<tr40Response_GetTrackSelect>(bytes, [](const auto&) {});
    readAs<tr40Response_GetTrackSpeed>(bytes, [](const auto& a) {
        vekFuzzUse(a.speed1() + a.speed2() + a.triggers());
    });
    // Bytes that no class accepts end here as well: a refusal is a normal outcome, and only a
    // broken check counts as a failure.
    return 0;
}
