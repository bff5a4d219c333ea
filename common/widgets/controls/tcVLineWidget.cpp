/*
 * Draws a vertical separator with nothing but QFrame's own frame style.
 */
#include "common/widgets/controls/tcVLineWidget.h"

namespace Vek {

tcVLineWidget::tcVLineWidget(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::VLine | QFrame::Sunken);
}

} // namespace Vek
