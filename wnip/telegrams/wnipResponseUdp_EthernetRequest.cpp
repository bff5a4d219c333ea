/*
 * Builds the command 0 reply and decodes the network settings from fixed payload offsets. The
 * getters decode the parameter list again on each call, so with an empty list the addresses are
 * 0.0.0.0.
 */
#include "wnip/telegrams/wnipResponseUdp_EthernetRequest.h"

namespace Vek {

wnipResponseUdp_EthernetRequest::wnipResponseUdp_EthernetRequest()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(0);
}

wnipResponseUdp_EthernetRequest::~wnipResponseUdp_EthernetRequest() = default;

bool wnipResponseUdp_EthernetRequest::dhcpEnabled() const
{
    // Only the value 1 means enabled; 2 or 255 reads as false.
    return parameter(0) == 1;
}

QString wnipResponseUdp_EthernetRequest::dhcpName() const
{
    // Taken with its size: the name is padded with zero bytes, which stay.
    const QByteArray bytes = parameterBytes(1, 15);
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

tcMacAddress wnipResponseUdp_EthernetRequest::macAddress() const
{
    // A short payload still yields Size bytes, because parameterBytes() fills the gap with zeros.
    return tcMacAddress(parameterBytes(17, tcMacAddress::Size));
}

QHostAddress wnipResponseUdp_EthernetRequest::hostAddress() const
{
    // Five addresses of four bytes each follow one another from here, at 23, 27, 31, 35 and 39.
    return parameterAddress(23);
}

QHostAddress wnipResponseUdp_EthernetRequest::hostMask() const
{
    return parameterAddress(27);
}

QHostAddress wnipResponseUdp_EthernetRequest::gateway() const
{
    return parameterAddress(31);
}

QHostAddress wnipResponseUdp_EthernetRequest::dns1() const
{
    return parameterAddress(35);
}

QHostAddress wnipResponseUdp_EthernetRequest::dns2() const
{
    return parameterAddress(39);
}

int wnipResponseUdp_EthernetRequest::occupiedCount() const
{
    // Offset 43 is the last of the 44 bytes.
    return parameter(43) & 0xFF;
}

} // namespace Vek
