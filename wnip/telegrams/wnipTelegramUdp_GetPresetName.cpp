/*
 * Builds a unicast request, command 68, with one parameter: the preset index, 1 until setIndex
 * changes it.
 */
#include "wnip/telegrams/wnipTelegramUdp_GetPresetName.h"

namespace Vek {

wnipTelegramUdp_GetPresetName::wnipTelegramUdp_GetPresetName()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(68);
    setCommandName(QByteArrayLiteral("GET_PRESET_NAME"));
    // Creates the slot that setIndex overwrites.
    setParameters({1});
}

wnipTelegramUdp_GetPresetName::~wnipTelegramUdp_GetPresetName() = default;

void wnipTelegramUdp_GetPresetName::setIndex(int iIndex)
{
    setParameter(0, iIndex);
}

} // namespace Vek
