/*
 * Restyles a QMessageBox in place, with the same routine behind each kind of box. It works on the
 * labels, buttons and layout the box has at the time of the call, so children added later keep
 * their own look.
 */
#include "Link/Link-Common/widgets/utils/klUtilsMessageBoxDecoratorStartUp.h"

#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsStyleSheet.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Vek {

klUtilsMessageBoxDecoratorStartUp::~klUtilsMessageBoxDecoratorStartUp() = default;

void klUtilsMessageBoxDecoratorStartUp::decorateAbout(QMessageBox* pBox) { decorate(pBox); }
void klUtilsMessageBoxDecoratorStartUp::decorateCritical(QMessageBox* pBox) { decorate(pBox); }
void klUtilsMessageBoxDecoratorStartUp::decorateInformation(QMessageBox* pBox) { decorate(pBox); }
void klUtilsMessageBoxDecoratorStartUp::decorateQuestion(QMessageBox* pBox) { decorate(pBox); }
void klUtilsMessageBoxDecoratorStartUp::decorateWarning(QMessageBox* pBox) { decorate(pBox); }

void klUtilsMessageBoxDecoratorStartUp::decorate(QMessageBox* pBox)
{
    if (!pBox)
        return;
    tcUtilsStyleSheetWidget::set(pBox, QStringLiteral("background: black;"));

    // This function owns the items: one list serves all the labels and is deleted after the loop.
    const QList<tcPaletteItem*> grey = klManagerStyle_Link::makeTextGrey();
    for (QLabel* label : pBox->findChildren<QLabel*>())
        tcUtilsApplication::applyWidgetPalette<QLabel>(label, grey);
    qDeleteAll(grey);

    const QString buttonSheet = tcUtilsStyleSheet::load(QStringLiteral(":/stylesheets/qpushbutton.qss"));
    for (QPushButton* button : pBox->findChildren<QPushButton*>()) {
        tcUtilsStyleSheetWidget::set(button, buttonSheet);
        button->setMinimumSize(ButtonWidth, ButtonHeight);
    }

    // A QMessageBox takes its size from its grid layout, so the width is forced by a spacer inside
    // the grid. rowCount() is one past the last row: with rows 0 to 2 present, the spacer goes
    // into row 3, across all columns. The layout takes ownership of it.
    if (auto* grid = qobject_cast<QGridLayout*>(pBox->layout()))
        grid->addItem(new tcHSpacerItem(MinimumWidth), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace Vek
