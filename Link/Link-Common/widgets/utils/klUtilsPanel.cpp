/*
 * Gives panel widgets their shared look. The title styling takes its sheet and palette from the
 * tracker's style manager, which must exist by then; the refresh button needs no manager.
 */
#include "Link/Link-Common/widgets/utils/klUtilsPanel.h"

#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QLabel>
#include <QToolButton>

namespace Vek {

void klUtilsPanel::setUpRefreshButton(QToolButton* pButton)
{
    pButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pButton->setIconSize(QSize(24, 24));
    QIcon icon;
    icon.addFile(QStringLiteral(":/pixmaps/buttons/button_refresh.png"), QSize(), QIcon::Normal, QIcon::Off);
    pButton->setIcon(icon);
}

void klUtilsPanel::styleTitle(tcWidgetTitle* pTitle, const QFont& rBase)
{
    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(pTitle, style->styleSheetFrameTitle());
    // A copy, so the caller's font stays as it is. The pixel size replaces a point size set in
    // rBase.
    QFont font = rBase;
    font.setPixelSize(14);
    font.setWeight(75);
    // The search is recursive, so nested labels are styled too, but not labels added afterwards.
    const QList<QLabel*> labels = pTitle->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        tcUtilsApplication::applyWidgetPalette(label, style->paletteTextGrey());
        label->setFont(font);
    }
}

} // namespace Vek
