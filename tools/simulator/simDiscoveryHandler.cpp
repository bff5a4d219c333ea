/*
 * Answers a single discovery request by reading or changing the shared device state. reply() first
 * drops targeted requests for another MAC address, then picks the work by command. Read commands
 * stay silent when their parameter count is wrong, while setting commands answer such a request
 * with the refused status byte. The setters check the whole request before they store the first
 * value, so a refused one leaves the state as it was. Values are stored as text under the same
 * keys that networkSettings() reads back, which is how a change shows up in later replies.
 */
#include "tools/simulator/simDiscoveryHandler.h"

#include "tools/simulator/simDeviceState.h"
#include "tools/simulator/simDiscoveryDatagram.h"

#include <QHostAddress>

namespace Vek {

namespace {

// Joins four parameters with the most significant byte first: 192, 168, 1, 20 becomes 0xC0A80114.
// The count is not checked here, so callers compare the parameter size before they call.
quint32 ipv4(const simDiscoveryDatagram& rRequest, int iFirst)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint32(rRequest.parameter(iFirst + i));
    return value;
}

bool isContiguousMask(quint32 iMask)
{
    // All ones from the top, then all zeros.
    const quint32 inverted = ~iMask;
    // For a valid mask the inverse is a run of low ones, and adding one clears them all:
    // 0xFFFFFF00 gives 0xFF & 0x100 = 0. 0xFF00FF00 gives 0x00FF00FF & 0x00FF0100 = 0x00FF0000 and
    // fails. Both 0 and 0xFFFFFFFF pass; for 0 the addition wraps round to zero.
    return (inverted & (inverted + 1)) == 0;
}

} // namespace

simDiscoveryHandler::simDiscoveryHandler(simDeviceState& rState, int iOccupiedCount)
    : m_state(rState)
    , m_occupiedCount(iOccupiedCount)
{
}

QByteArray simDiscoveryHandler::reply(const simDiscoveryDatagram& rRequest)
{
    const int category = rRequest.category();
    const int command = rRequest.command();
    if (simDiscoveryDatagram::isTargeted(category, command) && rRequest.macAddress() != m_state.macAddress())
        return QByteArray();

    const int count = rRequest.parameters().size();
    QByteArray payload;
    switch (command) {
    case simDiscoveryDatagram::Command_EthernetRequest:
        if (count != 0)
            return QByteArray();
        payload = networkSettings();
        break;
    case simDiscoveryDatagram::Command_GetModel:
        if (count != 0)
            return QByteArray();
        // The ids go out as 16 bits with the high byte first, so 0x1234 becomes 12 34. The order
        // of the keys is the order on the wire.
        for (const char* key : { "VendorId", "ProductId" }) {
            const qint64 id = m_state.number(QLatin1String(key));
            payload.append(char((id >> 8) & 0xFF));
            payload.append(char(id & 0xFF));
        }
        break;
    case simDiscoveryDatagram::Command_GetModelName:
        if (count != 0)
            return QByteArray();
        payload = text(QStringLiteral("ModelName"), 16);
        break;
    case simDiscoveryDatagram::Command_GetVersion:
        if (count != 0)
            return QByteArray();
        // Unlike the ids, versions go out as 32 bits with the low byte first: 0x01020304 becomes
        // 04 03 02 01. Four of them make 16 bytes.
        for (const char* key : { "VersionArm", "VersionFpga", "VersionNios", "VersionHardware" }) {
            const qint64 version = m_state.number(QLatin1String(key));
            for (int shift = 0; shift < 32; shift += 8)
                payload.append(char((version >> shift) & 0xFF));
        }
        break;
    case simDiscoveryDatagram::Command_GetPresetCount:
        if (count != 0)
            return QByteArray();
        payload.append('\0');
        payload.append(char(simDeviceState::PresetCount));
        break;
    case simDiscoveryDatagram::Command_GetPresetName: {
        if (count != 1)
            return QByteArray();
        // Zero-based preset index; one past the presets gives an empty name.
        const int index = rRequest.parameter(0);
        // The state's keys count from one, so index 0 reads Preset1/Name. An index beyond the
        // presets is still answered, with 32 zero bytes.
        payload = index < simDeviceState::PresetCount
                ? text(QStringLiteral("Preset%1/Name").arg(index + 1), 32)
                : QByteArray(32, '\0');
        break;
    }
    case simDiscoveryDatagram::Command_SetDhcpMode: {
        const int enabled = rRequest.parameter(0);
        // Exactly one parameter of 0 or 1 is accepted; anything else keeps the stored mode and
        // reports the refusal.
        const bool valid = count == 1 && (enabled == 0 || enabled == 1);
        if (valid)
            m_state.setValue(QStringLiteral("DhcpEnabled"), enabled);
        payload.append(char(valid ? SetStatus_Done : SetStatus_Refused));
        break;
    }
    case simDiscoveryDatagram::Command_SetIpAddress:
        payload.append(char(setAddresses(rRequest) ? SetStatus_Done : SetStatus_Refused));
        break;
    case simDiscoveryDatagram::Command_SetNetworkMask:
        payload.append(char(setMask(rRequest) ? SetStatus_Done : SetStatus_Refused));
        break;
    default:
        return QByteArray();
    }
    return simDiscoveryDatagram::reply(category, command, payload);
}

QByteArray simDiscoveryHandler::networkSettings() const
{
    // The reader finds the fields by position, so their order and widths must stay fixed. The name
    // takes 15 bytes and the zero after it ends even a name that fills them.
    QByteArray payload;
    payload.append(char(m_state.number(QStringLiteral("DhcpEnabled")) ? 1 : 0));
    payload.append(text(QStringLiteral("DhcpName"), 15));
    payload.append('\0');
    payload.append(m_state.macAddress());
    for (const char* key : { "HostAddress", "HostMask", "Gateway", "Dns1", "Dns2" })
        payload.append(address(key));
    const qint64 fixed = m_state.number(QStringLiteral("OccupiedCount"));
    // A stored count of zero or more wins; a negative one falls back to the constructor's count.
    // The bound keeps the value in one byte: 300 is sent as 255, where a bare cast would send 44.
    payload.append(char(qBound(0, fixed >= 0 ? int(fixed) : m_occupiedCount, 255)));
    return payload;
}

QByteArray simDiscoveryHandler::text(const QString& rKey, int iSize) const
{
    // Cutting and padding together give exactly iSize bytes. A text that fills the field has no
    // zero after it.
    return m_state.text(rKey).left(iSize).leftJustified(iSize, '\0');
}

QByteArray simDiscoveryHandler::address(const char* pKey) const
{
    const quint32 value = m_state.address(QLatin1String(pKey));
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

bool simDiscoveryHandler::setAddresses(const simDiscoveryDatagram& rRequest)
{
    if (rRequest.parameters().size() != 8)
        return false;
    const quint32 host = ipv4(rRequest, 0);
    const quint32 gateway = ipv4(rRequest, 4);
    // Checked before either address is stored, so host and gateway change together or not at all.
    if (host == 0 || host == 0xFFFFFFFFu)
        return false;
    m_state.setValue(QStringLiteral("HostAddress"), QHostAddress(host).toString());
    m_state.setValue(QStringLiteral("Gateway"), QHostAddress(gateway).toString());
    return true;
}

bool simDiscoveryHandler::setMask(const simDiscoveryDatagram& rRequest)
{
    if (rRequest.parameters().size() != 4)
        return false;
    const quint32 mask = ipv4(rRequest, 0);
    if (!isContiguousMask(mask))
        return false;
    m_state.setValue(QStringLiteral("HostMask"), QHostAddress(mask).toString());
    return true;
}

} // namespace Vek
