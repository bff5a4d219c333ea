#pragma once

#include "common/utils/tcSingleton.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Vek {

class tcAbstractConverter;

// Converters by type name. Holds them without owning them.
class tcTrackerConverter : public QObject, public tcSingleton<tcTrackerConverter>
{
    Q_OBJECT
public:
    // A later converter of the same type name replaces the earlier one.
    void registerConverter(tcAbstractConverter* converter);
    tcAbstractConverter* find(const QString& typeName) const;
    // The registered type names, sorted.
    QStringList typeNames() const;

private:
    QHash<QString, tcAbstractConverter*> m_converters;
};

} // namespace Vek
