/*
 * Draws a horizontal separator with nothing but QFrame's own frame style.
 */
#include "common/widgets/controls/tcHLineWidget.h"

namespace Vek {

tcHLineWidget::tcHLineWidget(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

} // namespace Vek
