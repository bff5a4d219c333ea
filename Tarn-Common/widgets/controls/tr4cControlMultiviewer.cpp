/*
 * Shows two settings of the runtime model as check boxes and writes the user's changes back to it.
 * A click runs a slot that edits the items of tracks 0 and 1 one after the other through
 * editMultiviewer(), which commits each. The other direction, slotUpdateMultiviewer(), reads track
 * 0 alone and sets the boxes with their signals blocked, so that showing a value does not count as
 * a choice.
 */
#include "Tarn-Common/widgets/controls/tr4cControlMultiviewer.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>

namespace Vek {

tr4cControlMultiviewer::tr4cControlMultiviewer(QWidget* parent) : QGroupBox(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_sdi);
    checker.add(m_swap);
    m_layout = new QGridLayout(this);
    m_sdi = new QCheckBox(this);
    m_swap = new QCheckBox(this);
    checker.check();

    m_layout->setContentsMargins(2, 2, 2, 9);
    m_layout->setSpacing(2);
    m_sdi->setFixedWidth(130);
    m_swap->setFixedWidth(130);
    m_layout->addWidget(m_sdi, 0, 0);
    m_layout->addWidget(m_swap, 1, 0);
    const QString checkBox = tr4cTrackerManagers::instance()->managerStyle()->styleSheetQCheckBox();
    tcUtilsStyleSheetWidget::set(m_sdi, checkBox);
    tcUtilsStyleSheetWidget::set(m_swap, checkBox);
    connect(m_sdi, &QCheckBox::stateChanged, this, &tr4cControlMultiviewer::slotSdiChanged);
    connect(m_swap, &QCheckBox::stateChanged, this, &tr4cControlMultiviewer::slotSwapChanged);
    retranslate();
    // The boxes are already connected here; the blockers in the slot keep this first fill from
    // committing anything.
    slotUpdateMultiviewer();
}

void tr4cControlMultiviewer::editMultiviewer(int iTrack, const std::function<void(tr4cDataRuntimeMultiviewer&)>& rSet)
{
    // The first function finds the track's item, the second changes it and commits it. The commit
    // has to follow rSet(), or it would pass on the item without the change.
    tr4cUtilsModel::edit<tr4cLockerRuntime>([iTrack](tr4cModelRuntime& m) { return m.multiviewer(iTrack); },
                                            [&](tr4cModelRuntime& m, tr4cDataRuntimeMultiviewer& rItem) {
                                                rSet(rItem);
                                                m.commitTrack(iTrack, rItem);
                                            });
}

void tr4cControlMultiviewer::retranslate()
{
    m_sdi->setText(tr("Use SDI Out"));
    m_sdi->setToolTip(tr("Activate preview on SDI output"));
    m_swap->setText(tr("Swap"));
    m_swap->setToolTip(tr("Swap track outputs"));
}

void tr4cControlMultiviewer::slotSdiChanged(int iState)
{
    // Only a full tick counts as on; a partly checked box, which stands for a value not read,
    // would count as off.
    const bool on = iState == Qt::Checked;
    for (int track = 0; track < 2; ++track)
        editMultiviewer(track, [on](tr4cDataRuntimeMultiviewer& rItem) { rItem.setSdiOutput(on); });
}

void tr4cControlMultiviewer::slotSwapChanged(int iState)
{
    const int swap = iState == Qt::Checked ? 1 : 0;
    // The two assignments are always opposite: unticked, swap is 0, so track 0 takes 0 and track 1
    // takes 1 - 0 = 1. Each track is a commit of its own.
    editMultiviewer(0, [swap](tr4cDataRuntimeMultiviewer& rItem) { rItem.setAssignment(swap); });
    editMultiviewer(1, [swap](tr4cDataRuntimeMultiviewer& rItem) { rItem.setAssignment(1 - swap); });
}

void tr4cControlMultiviewer::slotUpdateMultiviewer()
{
    // These values stay when there is no model or no item for track 0.
    bool sdiOutput = false;
    int assignment = 0;
    {
        // The item is used only while the locker lives. Its two values are copied out, and the
        // block ends before the widgets are touched.
        tr4cLockerRuntime locker;
        tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeMultiviewer* item = model ? model->multiviewer(0) : nullptr) {
            sdiOutput = item->sdiOutput();
            assignment = item->assignment();
        }
    }
    // Asks whether track 0's value for this command has been read, since the item alone cannot
    // tell a default from a value received.
    const auto known = [](tr40Telegram::MultiviewerCommand eCommand) {
        return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetMultiviewerMode,
                                                     {tr40UtilsTelegramValues::multiviewerIndexKey(0), eCommand});
    };
    // Without the blockers a changed box would run slotSdiChanged() or slotSwapChanged() and
    // commit track 0's values to both tracks.
    const QSignalBlocker blockSdi(m_sdi);
    const QSignalBlocker blockSwap(m_swap);
    tr4cUtilsNotRead::setChecked(m_sdi, known(tr40Telegram::MultiviewerCommand_SdiOutputEnabled), sdiOutput);
    // Any assignment of track 0 other than 0 shows as swapped.
    tr4cUtilsNotRead::setChecked(m_swap, known(tr40Telegram::MultiviewerCommand_OutputAssignment), assignment != 0);
}

} // namespace Vek
