/*
 * Builds the command 65 reply with a 16-byte zero payload and reads its text.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"

namespace Vek {

wnipResponseBroadcasting_GetModelName::wnipResponseBroadcasting_GetModelName()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(65);
    setParameters(QVector<int>(16, 0));
}

wnipResponseBroadcasting_GetModelName::~wnipResponseBroadcasting_GetModelName() = default;

QString wnipResponseBroadcasting_GetModelName::modelName() const
{
    // Without a zero byte in the payload, the whole payload is the name.
    return parameterText(0);
}

} // namespace Vek
