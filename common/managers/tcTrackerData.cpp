#include "common/managers/tcTrackerData.h"

#include "common/models/tcData.h"

namespace Vek {

void tcTrackerData::registerData(tcData* data, const QString& scope)
{
    if (data)
        m_prototypes.insert({data->name(), scope}, data);
}

tcData* tcTrackerData::find(const QString& elementName, const QString& scope) const
{
    return m_prototypes.value({elementName, scope}, nullptr);
}

} // namespace Vek
