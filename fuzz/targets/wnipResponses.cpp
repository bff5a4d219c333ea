// A discovery reply datagram, read with every reply class: parse gives 0 or a
// header failure, a parsed reply holds the datagram's payload, and every
// getter reads whatever parameters arrived.
#include "fuzz/vekFuzz.h"

#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"
#include "wnip/telegrams/wnipResponseUdp_SetDhcpName.h"
#include "wnip/telegrams/wnipResponseUdp_SetDnsPrimary.h"
#include "wnip/telegrams/wnipResponseUdp_SetDnsSecondary.h"
#include "wnip/telegrams/wnipResponseUdp_SetGateway.h"
#include "wnip/telegrams/wnipResponseUdp_SetInitialConfiguration.h"
#include "wnip/telegrams/wnipResponseUdp_SetMacAddress.h"
#include "wnip/telegrams/wnipResponseUdp_SetNetworkMask.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"
#include "wnip/telegrams/wnipResponse_Reset.h"
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"

using namespace Vek;

namespace {

// Checks one reply class against the datagram, then hands the reply to the caller's reader. The
// reader runs after a failed parse too, so the getters it calls must cope with missing parameters.
template <class Reply, class Read>
void readAs(const QByteArray& bytes, Read read)
{
    Reply reply;
    // Taken before parse, so that the check below can tell whether the reply still has the
    // category it was built with.
    const quint8 category = reply.category();
    const int status = reply.parse(bytes);
    // -1 and -2 from the header, -3 for a length field below the header.
    VEK_FUZZ_CHECK(status >= -3 && status <= 0);
    const int length = wnipTelegram::peekLength(bytes);
    // The payload is compared only for a reply of the class's own category. The size test is
    // needed because at(3) must not read past a shorter datagram.
    if (status == 0 && reply.category() == category && bytes.size() >= 4) {
        // The payload is every byte up to the length field, and nothing more.
        VEK_FUZZ_CHECK(reply.command() == quint8(bytes.at(3)));
        // A length of 10 means six parameters and a length of 4 means none; qMax keeps the
        // expected count from going negative.
        VEK_FUZZ_CHECK(reply.parameters().size() == qMax(length - 4, 0));
    }
    // Bytes must be widened without a sign: 0xFF has to arrive as 255, not as -1.
    for (const int value : reply.parameters())
        VEK_FUZZ_CHECK(value >= 0 && value <= 255);
    // Index 0 lies past the end of an empty payload and index 100 past the end of one of up to 100
    // bytes, so reads out of range are exercised as well.
    vekFuzzUse(reply.name().size() + reply.parameter(0) + reply.parameter(100));
    read(reply);
}

template <class Reply>
void readNetworkSettings(const Reply& reply)
{
    vekFuzzUse(int(reply.dhcpEnabled()) + reply.occupiedCount());
    vekFuzzUse(reply.dhcpName().size() + reply.macAddress().toString().size());
    // The braced list holds its own copies of the five addresses until the loop ends, so the
    // references stay valid.
    for (const QHostAddress& address :
         {reply.hostAddress(), reply.hostMask(), reply.gateway(), reply.dns1(), reply.dns2()})
        vekFuzzUse(address.toString().size());
}

template <class Reply>
void readStatus(const QByteArray& bytes)
{
    readAs<Reply>(bytes, [](const Reply& reply) { vekFuzzUse(reply.status()); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every class below reads these same bytes with a fresh reply, and a class that refuses them
    // does not keep the others from running.
    const QByteArray bytes = vekFuzzBytes(data, size);

    // The reader's template argument is spelled out because Read is deduced from it, and a bare
    // template name has no type to deduce.
    readAs<wnipResponseBroadcasting_EthernetRequest>(bytes, readNetworkSettings<wnipResponseBroadcasting_EthernetRequest>);
    // No getter of its own is read here; the common checks in readAs still run.
    readAs<wnipResponseBroadcasting_FirmwareVersionRequest>(bytes, [](const auto&) {});
    readAs<wnipResponseBroadcasting_GetModel>(bytes, [](const auto& r) { vekFuzzUse(r.vendorId() + r.productId()); });
    readAs<wnipResponseBroadcasting_GetModelName>(bytes, [](const auto& r) { vekFuzzUse(r.modelName().size()); });
    readAs<wnipResponseBroadcasting_GetVersion>(bytes, [](const auto& r) {
        vekFuzzUse(r.versionA() + r.versionB() + r.versionC() + r.versionD());
    });
    readStatus<wnipResponseBroadcasting_Reset>(bytes);
    readStatus<wnipResponseBroadcasting_SetDhcpMode>(bytes);

    readAs<wnipResponseUdp_EthernetRequest>(bytes, readNetworkSettings<wnipResponseUdp_EthernetRequest>);
    readAs<wnipResponseUdp_FirmwareVersionRequest>(bytes, [](const auto&) {});
    readAs<wnipResponseUdp_GetPresetCount>(bytes, [](const auto& r) { vekFuzzUse(r.presetCount()); });
    readAs<wnipResponseUdp_GetPresetName>(bytes, [](const auto& r) { vekFuzzUse(r.presetName().size()); });
    readStatus<wnipResponseUdp_Reset>(bytes);
    readStatus<wnipResponseUdp_SetDhcpMode>(bytes);
    readStatus<wnipResponseUdp_SetDhcpName>(bytes);
    readStatus<wnipResponseUdp_SetDnsPrimary>(bytes);
    readStatus<wnipResponseUdp_SetDnsSecondary>(bytes);
    readStatus<wnipResponseUdp_SetGateway>(bytes);
    readStatus<wnipResponseUdp_SetInitialConfiguration>(bytes);
    readStatus<wnipResponseUdp_SetMacAddress>(bytes);
    readStatus<wnipResponseUdp_SetNetworkMask>(bytes);
    return 0;
}
