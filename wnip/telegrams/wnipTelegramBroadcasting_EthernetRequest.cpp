/*
 * Builds the ETH_REQ broadcast, command 0, sent without a MAC.
 */
#include "wnip/telegrams/wnipTelegramBroadcasting_EthernetRequest.h"

namespace Vek {

wnipTelegramBroadcasting_EthernetRequest::wnipTelegramBroadcasting_EthernetRequest()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(0);
    setCommandName(QByteArrayLiteral("ETH_REQ"));
}

wnipTelegramBroadcasting_EthernetRequest::~wnipTelegramBroadcasting_EthernetRequest() = default;

QByteArray wnipTelegramBroadcasting_EthernetRequest::serialize() const
{
    // False leaves out the MAC bytes even after setMacAddress stored some.
    return serializeDatagram(false);
}

} // namespace Vek
