/*
 * Sets up the broadcast firmware version reply as command 1.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_FirmwareVersionRequest.h"

namespace Vek {

wnipResponseBroadcasting_FirmwareVersionRequest::wnipResponseBroadcasting_FirmwareVersionRequest()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(1);
    // setParameter() ignores indexes beyond the list, so this size is what makes both bytes
    // writable.
    setParameters(QVector<int>(2, 0));
}

wnipResponseBroadcasting_FirmwareVersionRequest::~wnipResponseBroadcasting_FirmwareVersionRequest() = default;

} // namespace Vek
