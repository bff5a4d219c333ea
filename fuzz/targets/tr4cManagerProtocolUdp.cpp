// A datagram arriving at the application's discovery manager: it is
// dispatched by category and command to the reply hook of its kind. The
// network-settings reply takes the application's own path into the backend
// model; the other hooks read every field of their reply. No socket is bound
// and nothing is sent.
#include "fuzz/vekFuzz.h"

#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"
#include "wnip/telegrams/wnipResponse_Reset.h"
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"

using namespace Vek;

namespace {

// Takes any reply type that has these accessors. The addresses are turned into text so that their
// contents are worked through, not just fetched.
template <class Reply>
void readNetworkSettings(const Reply& reply)
{
    vekFuzzUse(int(reply.dhcpEnabled()) + reply.occupiedCount());
    vekFuzzUse(reply.dhcpName().size() + reply.macAddress().toString().size());
    // The braced list holds its own QHostAddress copies and lives as long as the loop, so the
    // reference stays valid on every round.
    for (const QHostAddress& address :
         {reply.hostAddress(), reply.hostMask(), reply.gateway(), reply.dns1(), reply.dns2()})
        vekFuzzUse(address.toString().size());
}

// Each override takes the place of the base class's handling, so these replies are read and change
// nothing in the model. A hook that is not overridden here keeps the base behaviour. The sender's
// address stays unnamed because no override needs it.
class Manager : public tr4cManagerProtocolUdp
{
protected:
    void replyBroadcastingEthernetRequest(const wnipResponseBroadcasting_EthernetRequest& rReply,
                                          const QHostAddress&) override
    {
        readNetworkSettings(rReply);
    }
    void replyBroadcastingGetVersion(const wnipResponseBroadcasting_GetVersion& rReply, const QHostAddress&) override
    {
        // Adding the four numbers only puts all the reads into one call; the sum itself is not
        // checked.
        vekFuzzUse(rReply.versionA() + rReply.versionB() + rReply.versionC() + rReply.versionD());
    }
    void replyBroadcastingGetModel(const wnipResponseBroadcasting_GetModel& rReply, const QHostAddress&) override
    {
        vekFuzzUse(rReply.vendorId() + rReply.productId());
    }
    void replyBroadcastingFirmwareVersionRequest(const wnipResponseBroadcasting_FirmwareVersionRequest& rReply,
                                                 const QHostAddress&) override
    {
        // Both parameters are read with no length check here, so a short reply has to be dealt
        // with by the reply class or before the hook is called.
        vekFuzzUse(rReply.parameter(0) + rReply.parameter(1));
    }
    void replyBroadcastingGetModelName(const wnipResponseBroadcasting_GetModelName& rReply,
                                       const QHostAddress&) override
    {
        vekFuzzUse(rReply.modelName().size());
    }
    void replyBroadcastingReset(const wnipResponseBroadcasting_Reset& rReply, const QHostAddress&) override
    {
        vekFuzzUse(rReply.status());
    }
    void replyBroadcastingSetDhcpMode(const wnipResponseBroadcasting_SetDhcpMode& rReply, const QHostAddress&) override
    {
        vekFuzzUse(rReply.status());
    }
    void replyUdpFirmwareVersionRequest(const wnipResponseUdp_FirmwareVersionRequest& rReply,
                                        const QHostAddress&) override
    {
        vekFuzzUse(rReply.parameter(0) + rReply.parameter(1));
    }
    void replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount& rReply, const QHostAddress&) override
    {
        vekFuzzUse(rReply.presetCount());
    }
    void replyUdpGetPresetName(const wnipResponseUdp_GetPresetName& rReply, const QHostAddress&) override
    {
        // Asking for the size makes the accessor produce the whole name first, whatever bytes it
        // came from.
        vekFuzzUse(rReply.presetName().size());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initializer runs once, on the first input, and sets the model before the manager handles
    // a datagram. The model is never replaced, so values written by one input are still there for
    // the next.
    static tr4cModelBackend* const model = [] {
        auto* backend = new tr4cModelBackend(nullptr);
        tr4cTrackerBackend::instance()->setModel(backend);
        return backend;
    }();
    // The variable exists only for its initializer; the tracker is what hands out the model
    // afterwards.
    Q_UNUSED(model)
    static Manager manager;
    // A fixed loopback sender, so the outcome does not vary with the address.
    static const QHostAddress sender(QStringLiteral("127.0.0.2"));
    // An empty input is passed on too, as a datagram of no bytes.
    const int status = manager.processDatagram(vekFuzzBytes(data, size), sender);
    // Zero and negative results both pass, so a refused datagram is a normal outcome; only a
    // positive status fails.
    VEK_FUZZ_CHECK(status <= 0);
    VEK_FUZZ_CHECK(!manager.hasSocket());
    return 0;
}
