/*
 * Builds the command 64 reply and decodes its four payload bytes as two 16-bit numbers, vendor
 * first.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"

namespace Vek {

wnipResponseBroadcasting_GetModel::wnipResponseBroadcasting_GetModel()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(64);
    setParameters(QVector<int>(4, 0));
}

wnipResponseBroadcasting_GetModel::~wnipResponseBroadcasting_GetModel() = default;

// Bytes 0x12 0x34 give 0x1234, or 4660; a missing byte counts as 0.
int wnipResponseBroadcasting_GetModel::vendorId() const
{
    return parameterBigEndian16(0);
}

int wnipResponseBroadcasting_GetModel::productId() const
{
    return parameterBigEndian16(2);
}

} // namespace Vek
