#pragma once

#include "common/utils/tcUtilsApplication.h"

#include <QDebug>

// Log lines: "file:line:category [D]" followed by the items, written only
// when the category is switched on. The items are not even built otherwise.
#define TC_LOG_LINE(category, stream, kind)                                               \
    if (!Vek::tcUtilsApplication::isLogCategoryEnabled(QLatin1String(category))) {       \
    } else                                                                                \
        (stream() << Vek::tcUtilsApplication::logPrefix(__FILE__, __LINE__, category, kind) \
                         .constData())

#define TC_DEBUG(category) TC_LOG_LINE(category, qDebug, 'D')
#define TC_WARNING() TC_LOG_LINE("warning", qWarning, 'W')

// Plain lines "file:line: [D]", shown with the category "general".
#define TC_DEBUG_PLAIN()                                                                 \
    if (!Vek::tcUtilsApplication::isLogCategoryEnabled(QLatin1String("general"))) {     \
    } else                                                                               \
        TC_DEBUG_ALWAYS()
// Plain lines that no category holds back ("Finalize", the device manager's
// goodbye).
#define TC_DEBUG_ALWAYS() \
    (qDebug() << Vek::tcUtilsApplication::logPrefix(__FILE__, __LINE__, "", 'D').constData())
#define TC_WARNING_PLAIN() \
    (qWarning() << Vek::tcUtilsApplication::logPrefix(__FILE__, __LINE__, "", 'W').constData())
