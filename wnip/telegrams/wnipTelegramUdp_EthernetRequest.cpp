/*
 * Builds the unicast ETH_REQ, with the same command 0 and name as the broadcast one but category
 * 0x81.
 */
#include "wnip/telegrams/wnipTelegramUdp_EthernetRequest.h"

namespace Vek {

wnipTelegramUdp_EthernetRequest::wnipTelegramUdp_EthernetRequest()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(0);
    setCommandName(QByteArrayLiteral("ETH_REQ"));
}

wnipTelegramUdp_EthernetRequest::~wnipTelegramUdp_EthernetRequest() = default;

} // namespace Vek
