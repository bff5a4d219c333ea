/*
 * Sets up the unicast firmware version reply as command 1.
 */
#include "wnip/telegrams/wnipResponseUdp_FirmwareVersionRequest.h"

namespace Vek {

wnipResponseUdp_FirmwareVersionRequest::wnipResponseUdp_FirmwareVersionRequest()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(1);
    // Only a starting size: parse() replaces the list with as many bytes as the datagram carries.
    setParameters(QVector<int>(2, 0));
}

wnipResponseUdp_FirmwareVersionRequest::~wnipResponseUdp_FirmwareVersionRequest() = default;

} // namespace Vek
