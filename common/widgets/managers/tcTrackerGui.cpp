/*
 * Keeps the widget without owning it; the QPointer clears itself on deletion.
 */
#include "common/widgets/managers/tcTrackerGui.h"

namespace Vek {

QWidget* tcTrackerGui::setWidget(QWidget* widget)
{
    m_widget = widget;
    return widget;
}

} // namespace Vek
