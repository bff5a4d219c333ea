/*
 * Prints a data tree by recursion, taking each value's text from the converter registered for its
 * type name. The filter is passed down unchanged and hides keys, not items: a child without a
 * matching key still prints its name.
 */
#include "common/utils/tcUtilsData.h"

#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/models/tcData.h"
#include "common/utils/tcLog.h"

namespace Vek {

void tcUtilsData::dump(const tcData* item, const QStringList& keyFilter)
{
    if (!item) {
        TC_DEBUG_PLAIN() << "Data is NULL";
        return;
    }
    TC_DEBUG_PLAIN().noquote() << "name:" << item->name();
    if (!keyFilter.isEmpty())
        TC_DEBUG_PLAIN().noquote() << "# Key filter:" << keyFilter.join(QStringLiteral(", "));

    const tcTrackerConverter* converters = tcTrackerConverter::instance();
    const QStringList keys = item->keys();
    for (const QString& key : keys) {
        if (!keyFilter.isEmpty() && !keyFilter.contains(key))
            continue;
        const QVariant value = item->value(key);
        // A type without a converter falls back to QVariant's own debug output, so the key still
        // shows up.
        if (const tcAbstractConverter* converter = converters->find(QString::fromLatin1(value.typeName())))
            TC_DEBUG_PLAIN().noquote() << "  key:" << key << "value:" << converter->toString(value);
        else
            TC_DEBUG_PLAIN().noquote() << "  key:" << key << "value:" << value << "unknown converter!";
    }

    const QStringList names = item->childNames();
    if (names.isEmpty())
        return;
    TC_DEBUG_PLAIN().noquote() << "  children:" << names;
    for (const QString& name : names) {
        // Several children can share a name, so each name yields a list; a null child would print
        // "Data is NULL".
        const QList<tcData*> children = item->children(name);
        for (const tcData* child : children)
            dump(child, keyFilter);
    }
}

} // namespace Vek
