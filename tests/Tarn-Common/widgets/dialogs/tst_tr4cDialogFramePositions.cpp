/*
 * Checks what the frame-positions dialog does to the runtime model: its grid button fills the
 * start and end records of two tracks with four frames each and accepts, while Cancel leaves the
 * model alone. The dialog finds its model through the runtime tracker, so init() registers a new
 * one before a test builds a dialog. Because exec() blocks, each button press is queued beforehand
 * and runs in the dialog's own event loop.
 */
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestLook.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestShots.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Vek;

// The frame-positions dialog on the runtime model alone.
class tst_tr4cDialogFramePositions : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void init()
    {
        // The tracker receives a plain pointer and this class keeps ownership, so the model must
        // stay alive until cleanup() has unregistered it.
        m_runtime.reset(new tr4cModelRuntime);
        tr4cTrackerRuntime::instance()->setModel(m_runtime.data());
    }
    void cleanup()
    {
        // Unregistered before it is deleted, so the tracker never holds a pointer to a model that
        // is gone.
        tr4cTrackerRuntime::instance()->setModel(nullptr);
        m_runtime.reset();
    }

    // "Grid 2x2" writes the quarters into all sixteen records and accepts;
    // a missing record is skipped and the others are still written.
    void gridWritesEveryRecord_data()
    {
        QTest::addColumn<bool>("withoutTrack1Frames");
        QTest::newRow("all records") << false;
        QTest::newRow("track 1 without frames") << true;
    }
    void gridWritesEveryRecord()
    {
        // The second row removes track 1's frame records but keeps its animation records, which
        // leaves 12 of the 16 to be written.
        QFETCH(bool, withoutTrack1Frames);
        if (withoutTrack1Frames)
            m_runtime->findData(tr4cUtilsModel::trackPath(1))->removeChildren(QStringLiteral("Frame"));
        // The spies start after the removal above, so what they count comes from the dialog.
        QSignalSpy frames0(m_runtime.data(), &tr4cModelRuntime::signalNotifyFrame0);
        QSignalSpy animations1(m_runtime.data(), &tr4cModelRuntime::signalNotifyAnimation1);
        tr4cDialogFramePositions dialog;
        QTimer::singleShot(0, dialog.buttonQuad(), &QPushButton::click);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // One notification per record: four frames on track 0, four animations on track 1. The
        // missing frame records of track 1 must not stop the animations from being written.
        QCOMPARE(frames0.count(), 4);
        QCOMPARE(animations1.count(), 4);

        // Indexed by frame, left to right and then to the next row: frame 1 gets x 1.0 and y -1.0,
        // frame 2 gets x -1.0 and y 1.0.
        const double xs[] = {-1.0, 1.0, -1.0, 1.0};
        const double ys[] = {-1.0, -1.0, 1.0, 1.0};
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame) {
                const tr4cDataRuntimeFrame* start = m_runtime->frame(track, frame);
                // The animation record holds the end position. Grid gives start and end the same
                // values, so the picture does not move between them.
                const tr4cDataRuntimeAnimation* end = m_runtime->animation(track, frame);
                QVERIFY(end);
                QCOMPARE(QList<double>({end->x(), end->y(), end->width(), end->height()}),
                         QList<double>({xs[frame], ys[frame], 3840.0, 2160.0}));
                if (withoutTrack1Frames && track == 1) {
                    // The dialog skips a missing record and must not create it.
                    QVERIFY(!start);
                    continue;
                }
                QCOMPARE(QList<double>({start->x(), start->y(), start->width(), start->height()}),
                         QList<double>({xs[frame], ys[frame], 3840.0, 2160.0}));
            }
        }
    }

    void cancelChangesNothing()
    {
        QSignalSpy modified(m_runtime.data(), &tr4cModelRuntime::signalModified);
        tr4cDialogFramePositions dialog;
        // The shot is taken before the click, as the click ends the dialog. Capturing by reference
        // works because the lambda runs inside exec(), while the dialog is still in scope.
        QTimer::singleShot(0, &dialog, [&]() {
            saveShot(&dialog, QStringLiteral("dialogFramePositions"));
            dialog.buttonCancel()->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(modified.count(), 0);
        // The grid would have written 3840, so 1920 shows the value the new model started with.
        QCOMPARE(m_runtime->frame(0, 0)->width(), 1920.0);
    }

    // The dark look: the window palette, the label's palette and the
    // buttons' sheet from the style manager.
    void look()
    {
        tr4cManagerStyle_Tarn* style = m_style.style();
        tr4cDialogFramePositions dialog;
        QVERIFY(holdsPalette(&dialog, style->paletteWindow()));
        QVERIFY(holdsPalette(dialog.findChild<QLabel*>(), style->paletteLabel()));
        // Guards the comparison that follows: two empty sheets would also be equal.
        QVERIFY(!style->styleSheetQPushButton().isEmpty());
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(&dialog), style->styleSheetQPushButton());
        // The sheet is set once on the dialog and Qt hands it down to the children, so the buttons
        // need none of their own.
        QVERIFY(tcUtilsStyleSheetWidget::styleSheet(dialog.buttonQuad()).isEmpty());
        QVERIFY(tcUtilsStyleSheetWidget::styleSheet(dialog.buttonCancel()).isEmpty());
    }

private:
    QScopedPointer<tr4cModelRuntime> m_runtime;
};

QTEST_MAIN(tst_tr4cDialogFramePositions)
#include "tst_tr4cDialogFramePositions.moc"
