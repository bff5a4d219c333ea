/*
 * Makes a status reply for command 4; the base constructor has already sized the payload to one
 * byte.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_Reset.h"

namespace Vek {

wnipResponseBroadcasting_Reset::wnipResponseBroadcasting_Reset()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(4);
}

wnipResponseBroadcasting_Reset::~wnipResponseBroadcasting_Reset() = default;

} // namespace Vek
