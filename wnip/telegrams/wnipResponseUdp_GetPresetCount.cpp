/*
 * Builds the command 67 reply with two zero bytes and reads the count from it.
 */
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"

namespace Vek {

wnipResponseUdp_GetPresetCount::wnipResponseUdp_GetPresetCount()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(67);
    setParameters(QVector<int>(2, 0));
}

wnipResponseUdp_GetPresetCount::~wnipResponseUdp_GetPresetCount() = default;

int wnipResponseUdp_GetPresetCount::presetCount() const
{
    // A payload of a single byte gives 0, as index 1 is then outside the list.
    return parameter(1) & 0xFF;
}

} // namespace Vek
