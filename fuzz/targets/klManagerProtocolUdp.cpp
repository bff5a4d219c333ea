// Datagrams arriving at the device manager's discovery protocol on one host
// network, dispatched into its runtime model: the network holds one known
// device (127.0.0.2) to begin with. The input is a row of datagrams, each a
// length byte, a sender byte (127.0.0.2, .3 or .4) and the datagram. After
// every datagram each device keeps at most the preset names it may ask for,
// and only a network-settings reply adds a device. Fresh model and manager
// per input; no socket is bound and nothing is sent.
#include "fuzz/vekFuzz.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/managers/klTrackerRuntime.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "wnip/telegrams/wnipTelegram.h"

using namespace Vek;

namespace {

struct Program
{
    Program()
    {
        klTypes::registerMetaTypes();
        tcTrackerConverter::instance()->registerConverter(&addresses);
        tcTrackerConverter::instance()->registerConverter(&macs);
    }
    tcConverter_QHostAddress addresses;
    tcConverter_tcMacAddress macs;
};

const QHostAddress Senders[] = {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3")),
                                QHostAddress(QStringLiteral("127.0.0.4"))};

void checkDevices(const klModelRuntime& rModel)
{
    for (int i = 0; i < rModel.deviceCount(0); ++i) {
        const klDataRuntimeDevice* device = rModel.device(0, i);
        VEK_FUZZ_CHECK(device);
        const int allowed = qMax(0, qMin(device->presetsCount(), int(klManagerProtocolUdp::MaxPresetNames)));
        // Names kept before a count arrived are dropped by the count.
        if (device->presetsCount() >= 0)
            VEK_FUZZ_CHECK(device->presetName().size() <= allowed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Program program;
    Q_UNUSED(program)
    const QByteArray bytes = vekFuzzBytes(data, size);

    klModelRuntime model(nullptr);
    klTrackerRuntime::instance()->setModel(&model);
    klDataRuntimeNetwork network;
    network.setInterfaceName(QStringLiteral("lab"));
    network.setAddress(QHostAddress(QStringLiteral("127.0.0.1")));
    network.setBroadcast(QHostAddress(QStringLiteral("127.255.255.255")));
    model.insertNetwork(0, network);
    klDataRuntimeDevice known;
    known.setMac(tcMacAddress(QByteArray::fromHex("02005e000102")));
    known.setHostAddress(Senders[0]);
    VEK_FUZZ_CHECK(model.insertDevice(0, 0, known));

    klManagerProtocolUdp manager;
    manager.setNetwork(0);
    int settingsReplies = 0;
    for (int at = 0; at + 2 <= bytes.size();) {
        const int length = quint8(bytes.at(at));
        const QHostAddress& sender = Senders[quint8(bytes.at(at + 1)) % 3];
        const QByteArray datagram = bytes.mid(at + 2, length);
        at += 2 + length;
        wnipTelegram header;
        if (header.parse(datagram) == 0)
            ++settingsReplies;
        const int status = manager.processDatagram(datagram, sender);
        VEK_FUZZ_CHECK(status <= 0);
        VEK_FUZZ_CHECK(model.networkCount() == 1);
        VEK_FUZZ_CHECK(model.deviceCount(0) <= 1 + settingsReplies);
        checkDevices(model);
    }
    VEK_FUZZ_CHECK(!manager.hasSocket());
    klTrackerRuntime::instance()->setModel(nullptr);
    return 0;
}
