// A datagram arriving at the firmware port, handled by the firmware
// discovery's reply handler with the backend model in place. Only a discover
// reply that parses and names a port other than 0 may write the port; any
// other datagram leaves the "Firmware" item as it was. Fresh model per
// input. No socket is bound and nothing is sent.
#include "fuzz/vekFuzz.h"

#include "Tarn-40/firmware/tr40ResponseFirmware_Discover.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

using namespace Vek;

namespace {

class Manager : public tr4cManagerFirmwareProtocolUdp
{
public:
    Manager() : tr4cManagerFirmwareProtocolUdp(nullptr) {}
    using tr4cManagerFirmwareProtocolUdp::handleDatagram;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    tr4cModelBackend model(nullptr);
    tr4cTrackerBackend::instance()->setModel(&model);
    const int before = model.firmware()->tcpPort();

    Manager manager;
    manager.handleDatagram(bytes, QHostAddress(QStringLiteral("127.0.0.2")), 18517);

    tr40ResponseFirmware_Discover reply;
    const bool valid = reply.parse(bytes) == tr40TelegramFirmware::Status_Ok && reply.port() != 0
                       && reply.type() == tr40TelegramFirmware::Type_Reply
                       && reply.message() == tr40TelegramFirmware::Discover;
    VEK_FUZZ_CHECK(model.firmware()->tcpPort() == (valid ? int(reply.port()) : before));
    VEK_FUZZ_CHECK(!manager.isBusy() && manager.queue().isEmpty());
    tr4cTrackerBackend::instance()->setModel(nullptr);
    return 0;
}
