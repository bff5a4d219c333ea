#include "Tarn-Common/widgets/pages/tr4cSplash.h"

#include <QProgressBar>

namespace Vek {

tr4cSplash::tr4cSplash(QWidget* parent) : tcSplash(parent)
{
    QProgressBar* progress = findChild<QProgressBar*>();
    if (!progress)
        return;
    // A thin bar in the accent colour along the picture's lower edge; the
    // style manager's progress-bar palette takes over once it has one.
    progress->setTextVisible(false);
    progress->setFixedHeight(6);
    QPalette palette = progress->palette();
    palette.setColor(QPalette::Highlight, QColor(0xff, 0x84, 0x00));
    palette.setColor(QPalette::Base, QColor(0x1a, 0x1c, 0x20));
    progress->setPalette(palette);
}

} // namespace Vek
