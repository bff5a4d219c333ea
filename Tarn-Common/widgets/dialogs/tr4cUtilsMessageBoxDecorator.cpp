/*
 * Dresses message boxes: the five virtual hooks, one per kind of box, lead to the same static
 * decorate(), so the kinds don't differ in look. It hands the style manager's palettes and button
 * sheet to the box and its labels, then sizes the buttons and widens the layout.
 */
#include "Tarn-Common/widgets/dialogs/tr4cUtilsMessageBoxDecorator.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Vek {

void tr4cUtilsMessageBoxDecorator::decorateAbout(QMessageBox* box) { decorate(box); }
void tr4cUtilsMessageBoxDecorator::decorateCritical(QMessageBox* box) { decorate(box); }
void tr4cUtilsMessageBoxDecorator::decorateInformation(QMessageBox* box) { decorate(box); }
void tr4cUtilsMessageBoxDecorator::decorateQuestion(QMessageBox* box) { decorate(box); }
void tr4cUtilsMessageBoxDecorator::decorateWarning(QMessageBox* box) { decorate(box); }

void tr4cUtilsMessageBoxDecorator::decorate(QMessageBox* box)
{
    if (!box)
        return;
    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(box, style->paletteWindow());
    const QList<QLabel*> labels = box->findChildren<QLabel*>();
    for (QLabel* label : labels)
        tcUtilsApplication::applyWidgetPalette(label, style->paletteLabel());
    // The buttons' sheet once, on the box: Qt parses a copy per widget that
    // holds one.
    tcUtilsStyleSheetWidget::set(box, style->styleSheetQPushButton());
    // This reaches the buttons the box has now; one added after decorating doesn't get the minimum
    // size.
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setMinimumSize(75, 32);

    // A fixed 400-pixel gap in a new last row keeps short boxes readable.
    if (QGridLayout* grid = qobject_cast<QGridLayout*>(box->layout())) {
        // Rows count from zero, so rowCount() is the index of a new one: a grid of three rows gets
        // the spacer in row 3, across all columns. The layout takes ownership of it.
        grid->addItem(new tcHSpacerItem(400),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace Vek
