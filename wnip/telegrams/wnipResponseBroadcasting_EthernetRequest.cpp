/*
 * Reads a device's network settings from fixed parameter positions of a broadcasting reply. The
 * getters decode on each call and store nothing, so parse has to come first.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_EthernetRequest.h"

namespace Vek {

wnipResponseBroadcasting_EthernetRequest::wnipResponseBroadcasting_EthernetRequest()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(0);
}

wnipResponseBroadcasting_EthernetRequest::~wnipResponseBroadcasting_EthernetRequest() = default;

bool wnipResponseBroadcasting_EthernetRequest::dhcpEnabled() const
{
    return parameter(0) == 1;
}

QString wnipResponseBroadcasting_EthernetRequest::dhcpName() const
{
    // Taken with its size: the name is padded with zero bytes, which stay.
    const QByteArray bytes = parameterBytes(1, 15);
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

tcMacAddress wnipResponseBroadcasting_EthernetRequest::macAddress() const
{
    // Starts at 17, since the name ends at 15 and no getter reads 16. The four-byte addresses
    // follow from 23 on, up to 42.
    return tcMacAddress(parameterBytes(17, tcMacAddress::Size));
}

QHostAddress wnipResponseBroadcasting_EthernetRequest::hostAddress() const
{
    return parameterAddress(23);
}

QHostAddress wnipResponseBroadcasting_EthernetRequest::hostMask() const
{
    return parameterAddress(27);
}

QHostAddress wnipResponseBroadcasting_EthernetRequest::gateway() const
{
    return parameterAddress(31);
}

QHostAddress wnipResponseBroadcasting_EthernetRequest::dns1() const
{
    return parameterAddress(35);
}

QHostAddress wnipResponseBroadcasting_EthernetRequest::dns2() const
{
    return parameterAddress(39);
}

int wnipResponseBroadcasting_EthernetRequest::occupiedCount() const
{
    // The mask keeps the count between 0 and 255 even if the byte comes back sign-extended: -56
    // gives 200.
    return parameter(43) & 0xFF;
}

} // namespace Vek
