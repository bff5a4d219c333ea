/*
 * Puts the frames and animations of two tracks into a fixed 2x2 layout. The click handler walks a
 * constant table and hands each row to one helper, which finds a runtime record, sets its
 * rectangle and commits it. The dialog keeps no state of its own besides its widgets, and Cancel
 * leaves the records untouched.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"

#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Vek {

namespace {

// frame, X, Y, Width, Height: the four quarters of the canvas.
struct GridRow
{
    int frame;
    double x;
    double y;
    double width;
    double height;
};
// The frame number in a row selects the record to write, so the order of the rows does not matter.
// Frames 0 and 1 differ only in the sign of x, frames 0 and 2 only in the sign of y.
constexpr GridRow s_grid2x2[] = {
    {0, -1.0, -1.0, 3840.0, 2160.0},
    {1, +1.0, -1.0, 3840.0, 2160.0},
    {2, -1.0, +1.0, 3840.0, 2160.0},
    {3, +1.0, +1.0, 3840.0, 2160.0},
};

// Sets the rectangle of the runtime record and commits it; a missing
// record is skipped.
template <class Find>
void writeRectangle(int iTrack, const GridRow& rRow, Find find)
{
    // The callable decides which record is edited. The generic rItem lets the same body serve
    // frames and animations, provided both types have these four setters and commitTrack() accepts
    // them.
    tr4cUtilsModel::edit<tr4cLockerRuntime>(find, [&](tr4cModelRuntime& m, auto& rItem) {
        rItem.setX(rRow.x);
        rItem.setY(rRow.y);
        rItem.setWidth(rRow.width);
        rItem.setHeight(rRow.height);
        m.commitTrack(iTrack, rRow.frame, rItem);
    });
}

} // namespace

tr4cDialogFramePositions::tr4cDialogFramePositions(QWidget* parent) : tcDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_label);
    checker.add(m_buttonQuad);
    checker.add(m_buttonCancel);
    m_layout = new QGridLayout(this);
    m_label = new QLabel(this);
    m_buttonQuad = new QPushButton(this);
    m_buttonCancel = new QPushButton(this);
    checker.check();

    m_layout->addWidget(m_label, 0, 0, 2, 4);
    m_layout->addWidget(m_buttonQuad, 2, 1);
    m_layout->addWidget(m_buttonCancel, 2, 2);
    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    for (QPushButton* button : {m_buttonQuad, m_buttonCancel})
        button->setMinimumHeight(30);
    // The buttons' sheet once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(this, style->styleSheetQPushButton());
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    tcUtilsApplication::applyWidgetPalette(m_label, style->paletteLabel());
    connect(m_buttonQuad, &QPushButton::clicked, this, &tr4cDialogFramePositions::slotPositionQuad);
    connect(m_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);

    retranslate();
}

void tr4cDialogFramePositions::retranslate()
{
    setWindowTitle(tr("Frame positions"));
    m_label->setText(tr("This dialog allows you set frames positions in default places.\n"
                        "Please select layout or cancel operation."));
    m_buttonQuad->setText(tr("Grid 2x2"));
    m_buttonCancel->setText(tr("Cancel"));
}

void tr4cDialogFramePositions::slotPositionQuad()
{
    // Two tracks, four rows and two records per row make up to 16 separate edits, each with its
    // own commit. For track 1 and row 2 the lookups are frame(1, 2) and animation(1, 2), and both
    // records receive x -1.0 and y +1.0.
    for (int track = 0; track < 2; ++track) {
        for (const GridRow& row : s_grid2x2) {
            writeRectangle(track, row, [&](tr4cModelRuntime& m) { return m.frame(track, row.frame); });
            // The animation ends where the frame starts.
            writeRectangle(track, row, [&](tr4cModelRuntime& m) { return m.animation(track, row.frame); });
        }
    }
    accept();
}

} // namespace Vek
