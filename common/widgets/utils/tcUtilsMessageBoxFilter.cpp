/*
 * Raises a watched widget on its Show event; one filter without state of its own serves all boxes.
 */
#include "common/widgets/utils/tcUtilsMessageBoxFilter.h"

#include <QEvent>
#include <QWidget>

namespace Vek {

namespace {
tcUtilsMessageBoxFilter s_filter;
}

tcUtilsMessageBoxFilter* tcUtilsMessageBoxFilter::instance()
{
    return &s_filter;
}

bool tcUtilsMessageBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        static_cast<QWidget*>(watched)->raise();
    // QObject's version returns false, so the event still reaches the box.
    return QObject::eventFilter(watched, event);
}

} // namespace Vek
