/*
 * Reads discovery requests and builds requests and replies around one table of known commands.
 * parse looks up category and command in that table to learn whether a MAC precedes the name and
 * which name to expect, and request takes the name from the same table. Both builders share
 * withLength, so the length field is computed in one place.
 */
#include "tools/simulator/simDiscoveryDatagram.h"

namespace Vek {

namespace {

// Category and command together form the key, since command 0 occurs under both categories. Where
// targeted is set, six MAC bytes stand before the name.
struct RequestKind
{
    int category;
    int command;
    const char* name;
    bool targeted;
};

// The requests the device answers.
const RequestKind Requests[] = {
    { simDiscoveryDatagram::Category_Broadcasting, simDiscoveryDatagram::Command_EthernetRequest, "ETH_REQ", false },
    { simDiscoveryDatagram::Category_Broadcasting, simDiscoveryDatagram::Command_GetModel, "GET_MODEL", true },
    { simDiscoveryDatagram::Category_Broadcasting, simDiscoveryDatagram::Command_GetModelName, "GET_MODEL_NAME", true },
    { simDiscoveryDatagram::Category_Broadcasting, simDiscoveryDatagram::Command_GetVersion, "GET_VERSION", true },
    { simDiscoveryDatagram::Category_Unicast, simDiscoveryDatagram::Command_EthernetRequest, "ETH_REQ", false },
    { simDiscoveryDatagram::Category_Unicast, simDiscoveryDatagram::Command_GetPresetCount, "GET_PRESET_COUNT", false },
    { simDiscoveryDatagram::Category_Unicast, simDiscoveryDatagram::Command_GetPresetName, "GET_PRESET_NAME", false },
    { simDiscoveryDatagram::Category_Unicast, simDiscoveryDatagram::Command_SetDhcpMode, "SET_DHCPMODE", false },
    { simDiscoveryDatagram::Category_Unicast, simDiscoveryDatagram::Command_SetIpAddress, "SET_IPADR", false },
    { simDiscoveryDatagram::Category_Unicast, simDiscoveryDatagram::Command_SetNetworkMask, "SET_NETMASK", false },
};

// The pointer leads into the static table, so it stays valid and must not be freed; nullptr means
// no such request.
const RequestKind* findRequest(int iCategory, int iCommand)
{
    for (const RequestKind& kind : Requests) {
        if (kind.category == iCategory && kind.command == iCommand)
            return &kind;
    }
    return nullptr;
}

QByteArray withLength(int iCategory, int iCommand, const QByteArray& rRest)
{
    // The length counts the whole datagram, its own two bytes included: a rest of 300 bytes gives
    // 304, sent as 01 30. The field has 16 bits, so the rest may have at most 65531 bytes.
    const int length = rRest.size() + 4;
    QByteArray bytes;
    bytes.append(char((length >> 8) & 0xFF));
    bytes.append(char(length & 0xFF));
    bytes.append(char(iCategory & 0xFF));
    bytes.append(char(iCommand & 0xFF));
    bytes.append(rRest);
    return bytes;
}

} // namespace

// Members are assigned only after all checks pass, so a failed parse leaves the previous request
// readable.
int simDiscoveryDatagram::parse(const QByteArray& rDatagram)
{
    if (rDatagram.size() < 4)
        return Status_Short;
    // quint8 is needed because char may be signed, and a byte such as 0x81 would then count as
    // negative.
    const int length = quint8(rDatagram.at(0)) * 256 + quint8(rDatagram.at(1));
    if (length < 4 || length > rDatagram.size())
        return Status_Short;
    const int category = quint8(rDatagram.at(2));
    const int command = quint8(rDatagram.at(3));
    const RequestKind* kind = findRequest(category, command);
    if (!kind)
        return Status_Unknown;

    int offset = 4;
    QByteArray macAddress;
    if (kind->targeted) {
        // Besides protecting the MAC, this keeps length - offset from going negative below, where
        // mid would take a negative count as "up to the end".
        if (length < offset + 6)
            return Status_Short;
        macAddress = rDatagram.mid(offset, 6);
        offset += 6;
    }
    const QByteArray name(kind->name);
    // The comparison stops at the declared length, so a cut-off name gives Status_Name even if
    // trailing bytes would complete it.
    if (rDatagram.mid(offset, qMin(name.size(), length - offset)) != name)
        return Status_Name;
    offset += name.size();

    m_category = category;
    m_command = command;
    m_macAddress = macAddress;
    m_commandName = name;
    m_parameters.clear();
    // What remains is parameters: a GET_PRESET_NAME request of length 20 has 4 header bytes, 15
    // name bytes and one parameter.
    for (int i = offset; i < length; ++i)
        m_parameters.append(quint8(rDatagram.at(i)));
    return Status_Ok;
}

int simDiscoveryDatagram::category() const
{
    return m_category;
}

// Holds -1 until a parse succeeds, as 0 is a real command.
int simDiscoveryDatagram::command() const
{
    return m_command;
}

QByteArray simDiscoveryDatagram::macAddress() const
{
    return m_macAddress;
}

QByteArray simDiscoveryDatagram::commandName() const
{
    return m_commandName;
}

QVector<int> simDiscoveryDatagram::parameters() const
{
    return m_parameters;
}

// A parameter that was sent as 0 looks the same as a missing one; the size of parameters() tells
// them apart.
int simDiscoveryDatagram::parameter(int iIndex) const
{
    return iIndex >= 0 && iIndex < m_parameters.size() ? m_parameters.at(iIndex) : 0;
}

QByteArray simDiscoveryDatagram::nameOf(int iCategory, int iCommand)
{
    const RequestKind* kind = findRequest(iCategory, iCommand);
    return kind ? QByteArray(kind->name) : QByteArray();
}

// Also false for a pair that is not in the table.
bool simDiscoveryDatagram::isTargeted(int iCategory, int iCommand)
{
    const RequestKind* kind = findRequest(iCategory, iCommand);
    return kind && kind->targeted;
}

QByteArray simDiscoveryDatagram::reply(int iCategory, int iCommand, const QByteArray& rPayload)
{
    return withLength(iCategory, iCommand, rPayload);
}

// The MAC goes in as given, without a look at the table: pass six bytes for a targeted request and
// an empty array otherwise, or parse will not find the name. Parameters are cut to their low byte.
QByteArray simDiscoveryDatagram::request(int iCategory, int iCommand, const QByteArray& rMacAddress,
                                         const QVector<int>& rParameters)
{
    QByteArray rest = rMacAddress;
    rest.append(nameOf(iCategory, iCommand));
    for (int value : rParameters)
        rest.append(char(value & 0xFF));
    return withLength(iCategory, iCommand, rest);
}

} // namespace Vek
