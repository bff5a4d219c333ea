/*
 * Decodes the network settings reply once for both families, from fixed offsets in the parameter
 * list that the Family base holds. The getters keep no copy, so they follow each change of that
 * list, and bytes beyond its end count as zero.
 */
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"

namespace Vek {

template <class Family>
wnipResponse_EthernetRequest<Family>::wnipResponse_EthernetRequest()
{
    // Family is a dependent base, so its members are found only through this->.
    this->setName(wnipResponseName<Family>("_EthernetRequest"));
    this->setCommand(0);
}

template <class Family>
wnipResponse_EthernetRequest<Family>::~wnipResponse_EthernetRequest() = default;

template <class Family>
bool wnipResponse_EthernetRequest<Family>::dhcpEnabled() const
{
    // Any value other than 1, not just 0, reads as disabled.
    return this->parameter(0) == 1;
}

template <class Family>
QString wnipResponse_EthernetRequest<Family>::dhcpName() const
{
    // Taken with its size: the name is padded with zero bytes, which stay.
    const QByteArray bytes = this->parameterBytes(1, 15);
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

template <class Family>
tcMacAddress wnipResponse_EthernetRequest<Family>::macAddress() const
{
    // The result of parameterBytes() has Size bytes even when the payload ends early.
    return tcMacAddress(this->parameterBytes(17, tcMacAddress::Size));
}

template <class Family>
QHostAddress wnipResponse_EthernetRequest<Family>::hostAddress() const
{
    // The first of five adjacent four-byte addresses; bytes 192, 168, 0, 10 give 192.168.0.10.
    return this->parameterAddress(23);
}

template <class Family>
QHostAddress wnipResponse_EthernetRequest<Family>::hostMask() const
{
    return this->parameterAddress(27);
}

template <class Family>
QHostAddress wnipResponse_EthernetRequest<Family>::gateway() const
{
    return this->parameterAddress(31);
}

template <class Family>
QHostAddress wnipResponse_EthernetRequest<Family>::dns1() const
{
    return this->parameterAddress(35);
}

template <class Family>
QHostAddress wnipResponse_EthernetRequest<Family>::dns2() const
{
    return this->parameterAddress(39);
}

template <class Family>
int wnipResponse_EthernetRequest<Family>::occupiedCount() const
{
    // The byte after the last address, which takes 39 to 42.
    return this->parameter(43) & 0xFF;
}


// The member definitions live in this file, so a further Family needs its own instantiation here
// and an extern line in the header.
template class wnipResponse_EthernetRequest<wnipResponseBroadcasting>;
template class wnipResponse_EthernetRequest<wnipResponseUdp>;

} // namespace Vek
