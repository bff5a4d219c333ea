/*
 * Builds the command 68 reply with 32 zero bytes and reads the name from it.
 */
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"

namespace Vek {

wnipResponseUdp_GetPresetName::wnipResponseUdp_GetPresetName()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(68);
    setParameters(QVector<int>(32, 0));
}

wnipResponseUdp_GetPresetName::~wnipResponseUdp_GetPresetName() = default;

QString wnipResponseUdp_GetPresetName::presetName() const
{
    // A zero in byte 0 gives an empty name, as on a new object.
    return parameterText(0);
}

} // namespace Vek
