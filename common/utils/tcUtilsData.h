#pragma once

#include <QStringList>

namespace Vek {

class tcData;

// Diagnostics of data trees.
class tcUtilsData
{
public:
    // Writes the item and its subtree to the debug output, whatever log
    // categories are on: per item its name, then each key (only those of
    // the filter when it is not empty) with its value as its converter
    // writes it, then its children, depth first.
    static void dump(const tcData* item, const QStringList& keyFilter = QStringList());
};

} // namespace Vek
