#pragma once

#include <QByteArray>
#include <QVector>

namespace Vek {

// A discovery datagram as the device reads requests and writes replies:
// big-endian total length, category (0x80 broadcasting, 0x81 unicast),
// command byte, then for requests the target MAC (broadcasting requests
// that name one device), the ASCII command name and the parameter bytes;
// replies carry the payload right after the command.
class simDiscoveryDatagram
{
public:
    enum Category {
        Category_Broadcasting = 0x80,
        Category_Unicast = 0x81,
    };
    enum Command {
        Command_EthernetRequest = 0,
        Command_SetDhcpMode = 2,
        Command_SetIpAddress = 3,
        Command_SetNetworkMask = 11,
        Command_GetModel = 64,
        Command_GetModelName = 65,
        Command_GetVersion = 66,
        Command_GetPresetCount = 67,
        Command_GetPresetName = 68,
    };
    enum Status {
        Status_Ok = 0,
        Status_Short = -1,        // fewer bytes than a header or than the length field says
        Status_Unknown = -2,      // category and command are no request the device knows
        Status_Name = -3,         // the command name does not follow where it belongs
    };

    // Parses a request. Bytes beyond the length field are ignored.
    int parse(const QByteArray& rDatagram);

    int category() const;
    int command() const;
    QByteArray macAddress() const; // six bytes for a targeted request, else empty
    QByteArray commandName() const;
    QVector<int> parameters() const;
    int parameter(int iIndex) const; // 0 outside the parameter list

    // The ASCII name of a request, empty for a command the device does not know.
    static QByteArray nameOf(int iCategory, int iCommand);
    // Whether a broadcasting request of this command names its target device.
    static bool isTargeted(int iCategory, int iCommand);
    // Reply: length, category, command, payload.
    static QByteArray reply(int iCategory, int iCommand, const QByteArray& rPayload);
    // Request: length, category, command, MAC, name, parameters (for tests and tools).
    static QByteArray request(int iCategory, int iCommand, const QByteArray& rMacAddress,
                              const QVector<int>& rParameters = {});

private:
    int m_category = 0;
    int m_command = -1;
    QByteArray m_macAddress;
    QByteArray m_commandName;
    QVector<int> m_parameters;
};

} // namespace Vek
