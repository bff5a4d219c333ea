/*
 * Builds the command 66 reply, whose 16 payload bytes hold four numbers at offsets 0, 4, 8 and 12.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"

namespace Vek {

wnipResponseBroadcasting_GetVersion::wnipResponseBroadcasting_GetVersion()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(66);
    setParameters(QVector<int>(16, 0));
}

wnipResponseBroadcasting_GetVersion::~wnipResponseBroadcasting_GetVersion() = default;

// Bytes 1, 2, 0, 0 give 0x201, or 513; bytes beyond a short payload count as 0.
quint32 wnipResponseBroadcasting_GetVersion::versionA() const
{
    return parameterLittleEndian32(0);
}

quint32 wnipResponseBroadcasting_GetVersion::versionB() const
{
    return parameterLittleEndian32(4);
}

quint32 wnipResponseBroadcasting_GetVersion::versionC() const
{
    return parameterLittleEndian32(8);
}

quint32 wnipResponseBroadcasting_GetVersion::versionD() const
{
    return parameterLittleEndian32(12);
}

} // namespace Vek
