#include "wnip/telegrams/wnipTelegramBroadcasting_GetVersion.h"

namespace Vek {

// Q_GADGET in the header makes staticMetaObject this class's own, so the name is not the base's.
wnipTelegramBroadcasting_GetVersion::wnipTelegramBroadcasting_GetVersion()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(66);
    setCommandName(QByteArrayLiteral("GET_VERSION"));
}

wnipTelegramBroadcasting_GetVersion::~wnipTelegramBroadcasting_GetVersion() = default;

} // namespace Vek
