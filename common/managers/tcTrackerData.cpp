/*
 * Maps an element name and scope to a prototype node, and finds the largest number of values any
 * single node holds by walking the prototypes' subtrees.
 */
#include "common/managers/tcTrackerData.h"

#include "common/models/tcData.h"

namespace Vek {

void tcTrackerData::registerData(tcData* data, const QString& scope)
{
    // Registering the same name and scope again replaces the earlier pointer without deleting its
    // node.
    if (data)
        m_prototypes.insert({data->name(), scope}, data);
}

tcData* tcTrackerData::find(const QString& elementName, const QString& scope) const
{
    return m_prototypes.value({elementName, scope}, nullptr);
}

int tcTrackerData::mostValues(const tcData& rNode)
{
    // The result is a maximum, not a sum: a node with 3 values above a child with 5 gives 5.
    int most = rNode.keys().size();
    for (const QString& elementName : rNode.childNames()) {
        for (const tcData* child : rNode.children(elementName))
            most = qMax(most, mostValues(*child));
    }
    return most;
}

int tcTrackerData::mostValues(const QString& scope) const
{
    int most = 0;
    for (auto it = m_prototypes.cbegin(); it != m_prototypes.cend(); ++it) {
        if (it.key().second == scope)
            most = qMax(most, mostValues(*it.value()));
    }
    return most;
}

} // namespace Vek
