#pragma once

// For the program drivers: which log categories the run has switched on.

#include "common/utils/tcUtilsApplication.h"

#include <QStringList>

namespace Vek {

// Of the names the programs log under, those switched on: "a,b".
inline QString tcTestEnabledLogCategories()
{
    QStringList enabled;
    for (const char* name : {"area", "converter", "device", "firmware", "general", "gui", "misc", "model", "network",
                             "preview", "rt", "setting", "telegram", "track", "truck", "warning"}) {
        if (tcUtilsApplication::isLogCategoryEnabled(QLatin1String(name)))
            enabled.append(QLatin1String(name));
    }
    return enabled.join(QLatin1Char(','));
}

} // namespace Vek
