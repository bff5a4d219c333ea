/*
 * Sets command 67 and its ASCII name on a unicast request; no parameter bytes are added here.
 */
#include "wnip/telegrams/wnipTelegramUdp_GetPresetCount.h"

namespace Vek {

wnipTelegramUdp_GetPresetCount::wnipTelegramUdp_GetPresetCount()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(67);
    setCommandName(QByteArrayLiteral("GET_PRESET_COUNT"));
}

wnipTelegramUdp_GetPresetCount::~wnipTelegramUdp_GetPresetCount() = default;

} // namespace Vek
