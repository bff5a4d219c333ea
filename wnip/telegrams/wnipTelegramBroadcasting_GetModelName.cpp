/*
 * Sets command 65 and the name GET_MODEL_NAME on a broadcast request that adds no parameters of
 * its own.
 */
#include "wnip/telegrams/wnipTelegramBroadcasting_GetModelName.h"

namespace Vek {

wnipTelegramBroadcasting_GetModelName::wnipTelegramBroadcasting_GetModelName()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(65);
    setCommandName(QByteArrayLiteral("GET_MODEL_NAME"));
}

wnipTelegramBroadcasting_GetModelName::~wnipTelegramBroadcasting_GetModelName() = default;

} // namespace Vek
