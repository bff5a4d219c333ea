/*
 * Sets command 64 and the ASCII name GET_MODEL; the base constructor has already set category
 * 0x80.
 */
#include "wnip/telegrams/wnipTelegramBroadcasting_GetModel.h"

namespace Vek {

wnipTelegramBroadcasting_GetModel::wnipTelegramBroadcasting_GetModel()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(64);
    setCommandName(QByteArrayLiteral("GET_MODEL"));
}

wnipTelegramBroadcasting_GetModel::~wnipTelegramBroadcasting_GetModel() = default;

} // namespace Vek
