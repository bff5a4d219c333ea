/*
 * Looks up converters by the name each reports at registration.
 */
#include "common/managers/tcTrackerConverter.h"

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

void tcTrackerConverter::registerConverter(tcAbstractConverter* converter)
{
    // Null is ignored because typeName() is called on the pointer; a replaced converter is not
    // deleted.
    if (converter)
        m_converters.insert(converter->typeName(), converter);
}

tcAbstractConverter* tcTrackerConverter::find(const QString& typeName) const
{
    return m_converters.value(typeName, nullptr);
}

QStringList tcTrackerConverter::typeNames() const
{
    QStringList names = m_converters.keys();
    // QHash keys come in no fixed order.
    names.sort();
    return names;
}

} // namespace Vek
