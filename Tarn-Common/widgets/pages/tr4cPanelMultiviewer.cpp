/*
 * Shows and edits one track's multiviewer mode and output assignment, and loads or clears its
 * background picture. slotUpdateRuntimeMultiviewer copies the values out of the runtime model
 * under its lock and then sets the buttons with signals blocked. Clicks go the other way through
 * editMultiviewer into the model. A value the device has not reported yet is shown as not read
 * instead of as a default. The background button depends on the backend's connection state, which
 * slotUpdateBackendCommunicator follows separately.
 */
#include "Tarn-Common/widgets/pages/tr4cPanelMultiviewer.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlMultiviewer.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/controls/tcWidthPreferred.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace Vek {

namespace {

// Both side frames prefer the same width, which keeps the mode buttons near the middle. On the
// left, the swap button at 140 and the spacing of 2 leave 88 of the 230 pixels for the caption.
constexpr int SideWidth = 230;
constexpr int ModeWidth = 140;
constexpr int BackgroundWidth = 150;

// The selected picture is registered for Active with On and for Selected with Off. A checked
// button asks for the On state, and without a Normal picture for it QIcon falls back to the Active
// one.
QIcon multiviewerIcon(const QString& rNormal, const QString& rSelected)
{
    const QPixmap selected(rSelected);
    QIcon icon;
    icon.addPixmap(QPixmap(rNormal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(selected, QIcon::Active, QIcon::On);
    icon.addPixmap(selected, QIcon::Selected, QIcon::Off);
    return icon;
}

// The multiviewer control's edit: one writer of the item for both.
constexpr auto editMultiviewer = &tr4cControlMultiviewer::editMultiviewer;

// Whether the device has reported a multiviewer value of the track.
bool multiviewerKnown(int iTrack, tr40Telegram::MultiviewerCommand eCommand)
{
    // The key joins the track's multiviewer index with the value asked for, so mode and assignment
    // become known independently: one can be shown while the other is still not read.
    return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetMultiviewerMode,
                                                 {tr40UtilsTelegramValues::multiviewerIndexKey(iTrack), eCommand});
}

} // namespace

tr4cPanelMultiviewer::tr4cPanelMultiviewer(QWidget* parent) : QGroupBox(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_frameLeft);
    checker.add(m_frameMiddle);
    checker.add(m_frameRight);
    checker.add(m_layoutLeft);
    checker.add(m_layoutMiddle);
    checker.add(m_layoutRight);
    checker.add(m_caption);
    checker.add(m_buttonSwap);
    checker.add(m_stretchFirst);
    checker.add(m_buttonPreview);
    checker.add(m_buttonMotion);
    checker.add(m_buttonQuad);
    checker.add(m_buttonFull);
    checker.add(m_stretchSecond);
    checker.add(m_buttonBackground);
    checker.add(m_groupMode);
    m_layout = new QHBoxLayout(this);
    // The side frames and the buttons take their design widths as preferred
    // widths: whole texts in every language, and a narrower window.
    m_frameLeft = new tcWidthPreferred<QFrame>(SideWidth, this);
    m_frameMiddle = new QFrame(this);
    m_frameRight = new tcWidthPreferred<QFrame>(SideWidth, this);
    m_layoutLeft = new QHBoxLayout(m_frameLeft);
    m_layoutMiddle = new QHBoxLayout(m_frameMiddle);
    m_layoutRight = new QHBoxLayout(m_frameRight);
    // The label and buttons start as children of the panel; adding them to the inner layouts below
    // moves them into the three frames. They remain descendants of the panel, so its style sheet
    // still reaches them.
    m_caption = new QLabel(this);
    m_buttonSwap = new tcWidthPreferred<QToolButton>(ModeWidth, this);
    m_stretchFirst = new tcHSpacerItem();
    m_buttonPreview = new tcWidthPreferred<QToolButton>(ModeWidth, this);
    m_buttonMotion = new tcWidthPreferred<QToolButton>(ModeWidth, this);
    m_buttonQuad = new tcWidthPreferred<QToolButton>(ModeWidth, this);
    m_buttonFull = new tcWidthPreferred<QToolButton>(ModeWidth, this);
    m_stretchSecond = new tcHSpacerItem();
    m_buttonBackground = new tcWidthPreferred<QToolButton>(BackgroundWidth, this);
    m_groupMode = new QButtonGroup(this);
    checker.check();

    m_layout->addWidget(m_frameLeft);
    // A spacer has no parent widget; the layout owns it from addItem on.
    m_layout->addItem(m_stretchFirst);
    m_layout->addWidget(m_frameMiddle);
    m_layout->addItem(m_stretchSecond);
    m_layout->addWidget(m_frameRight);
    for (QHBoxLayout* layout : {m_layoutLeft, m_layoutMiddle, m_layoutRight})
        layout->setContentsMargins(0, 0, 0, 0);
    m_layoutLeft->setSpacing(2);
    m_layoutRight->setSpacing(2);
    m_layoutLeft->addWidget(m_caption);
    m_layoutLeft->addWidget(m_buttonSwap);
    m_layoutMiddle->addWidget(m_buttonPreview);
    m_layoutMiddle->addWidget(m_buttonMotion);
    m_layoutMiddle->addWidget(m_buttonQuad);
    m_layoutMiddle->addWidget(m_buttonFull);
    m_layoutRight->addWidget(m_buttonBackground, 0, Qt::AlignRight | Qt::AlignVCenter);

    tr4cManagerStyle_Tarn* look = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(m_caption, look->paletteLabel());

    // Checkable, because the swap state is carried by toggled: checked means that this track's
    // output shows the other track.
    m_buttonSwap->setCheckable(true);
    m_buttonSwap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    const QIcon quad = multiviewerIcon(QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_quad_view.png"),
                                       QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_quad_view_selected.png"));
    const QIcon full = multiviewerIcon(QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_full_view.png"),
                                       QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_full_view_selected.png"));
    // Both states use the same picture, as this button is not checkable.
    const QIcon refresh = multiviewerIcon(QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_refresh.png"),
                                          QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_refresh.png"));
    // The ids run 0 to 3 in the order Preview, Motion, Quad, Full. slotUpdateRuntimeMultiviewer
    // looks a button up with the model's mode as the id, so this order has to agree with the
    // MultiviewerMode values.
    int id = 0;
    for (QToolButton* button : {m_buttonPreview, m_buttonMotion, m_buttonQuad, m_buttonFull}) {
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(24, 24));
        button->setIcon(button == m_buttonFull ? full : quad);
        m_groupMode->addButton(button, id++);
    }
    // Hidden but still in the exclusive group: when the model's mode selects this button, the
    // three visible ones are all unchecked.
    m_buttonFull->hide();

    m_buttonBackground->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_buttonBackground->setIconSize(QSize(24, 24));
    // With this policy a right click emits customContextMenuRequested instead of opening a menu;
    // it is connected below to clear the background.
    m_buttonBackground->setContextMenuPolicy(Qt::CustomContextMenu);
    m_buttonBackground->setIcon(refresh);

    // On the panel once, not on each of its six buttons.
    tcUtilsStyleSheetWidget::set(this, look->styleSheetQToolButton());

    // buttonClicked comes from clicks and not from setChecked, so a model update cannot reach the
    // mode slot. The overload is named because QButtonGroup may also offer one with the id.
    connect(m_groupMode, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &tr4cPanelMultiviewer::slotMultiviewerModeChanged);
    // toggled fires for setChecked as well, which is why the update slot has to block this
    // button's signals.
    connect(m_buttonSwap, &QToolButton::toggled, this, &tr4cPanelMultiviewer::slotMultiviewerAssignmentChanged);
    connect(m_buttonBackground, &QToolButton::clicked, this, &tr4cPanelMultiviewer::slotBackground);
    connect(m_buttonBackground, &QToolButton::customContextMenuRequested, this,
            &tr4cPanelMultiviewer::slotBackgroundReset);

    // The first fill comes after the connections and relies on the blockers in the update slot to
    // write nothing back. That slot also replaces the swap text just set, once it has found out
    // whether the assignment is known.
    retranslate();
    slotUpdateRuntimeMultiviewer();
    slotUpdateBackendCommunicator();
}

// Switches the panel to another track and reads that track's values again. The connection state
// does not depend on the track, so the background button is left alone.
void tr4cPanelMultiviewer::setTrack(int iTrack)
{
    m_track = iTrack;
    setObjectName(QStringLiteral("multiviewer%1").arg(iTrack));
    // Still uses the previous track's m_assignmentKnown for the swap text; the update that follows
    // sets the flag and the text for the new track, so it has to come second.
    retranslate();
    slotUpdateRuntimeMultiviewer();
}

void tr4cPanelMultiviewer::retranslate()
{
    m_caption->setText(tr("Multiviewer:"));
    // A language change must keep the not read text while the assignment is unknown.
    m_buttonSwap->setText(m_assignmentKnown ? tr("Swap") : tr4cUtilsNotRead::text());
    m_buttonSwap->setToolTip(tr("Swap track outputs"));
    m_buttonPreview->setText(tr("Preview"));
    m_buttonPreview->setToolTip(tr("Show current views for all frames"));
    m_buttonMotion->setText(tr("Motion"));
    m_buttonMotion->setToolTip(tr("Show source, destination and transition areas for selected frame"));
    m_buttonQuad->setText(tr("Quad view"));
    m_buttonQuad->setToolTip(tr("Show current views as quad output"));
    m_buttonFull->setText(tr("Full preview"));
    m_buttonFull->setToolTip(tr("Show all active areas for all frames"));
    m_buttonBackground->setText(tr("Load background"));
    m_buttonBackground->setToolTip(tr("Load background from device"));
}

void tr4cPanelMultiviewer::slotUpdateRuntimeMultiviewer()
{
    // These values stand when the model or the track's item is missing. They are copied inside the
    // block below so that the lock is released before any widget changes.
    int mode = tr4cTypes::MultiviewerMode_Full;
    int assignment = 0;
    bool sdiOutput = false;
    {
        tr4cLockerRuntime locker;
        tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeMultiviewer* item = model ? model->multiviewer(m_track) : nullptr) {
            mode = item->mode();
            assignment = item->assignment();
            sdiOutput = item->sdiOutput();
        }
    }
    // The SDI output flag is read for this log line alone; no widget shows it.
    TC_DEBUG("preview") << QStringLiteral("multiviewer[%1]").arg(m_track)
                        << tr4cTypes::toString(tr4cTypes::MultiviewerMode(mode)) << assignment << sdiOutput;
    {
        // A mode not read has none of the buttons checked.
        const QSignalBlocker block(m_groupMode);
        // Setting a button unchecked has no effect on the checked one of an exclusive group, hence
        // the helper. A mode without a button of that id leaves the current check as it is.
        if (!multiviewerKnown(m_track, tr40Telegram::MultiviewerCommand_Mode))
            tr4cUtilsNotRead::uncheckAll(m_groupMode);
        else if (QAbstractButton* button = m_groupMode->button(mode))
            button->setChecked(true);
    }
    m_assignmentKnown = multiviewerKnown(m_track, tr40Telegram::MultiviewerCommand_OutputAssignment);
    const QSignalBlocker block(m_buttonSwap);
    // Swapped means that the output shows a track other than its own: for track 1, assignment 0
    // checks the button and assignment 1 does not. Without the block above, this would run
    // slotMultiviewerAssignmentChanged and write the shown state back to both items.
    m_buttonSwap->setChecked(m_assignmentKnown && assignment != m_track);
    // Neither swapped nor not while the assignment is not read.
    m_buttonSwap->setText(m_assignmentKnown ? tr("Swap") : tr4cUtilsNotRead::text());
}

// Without a model or communicator item the device counts as not connected, and loading a
// background is disabled.
void tr4cPanelMultiviewer::slotUpdateBackendCommunicator()
{
    bool connected = false;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendCommunicator* item = model ? model->communicator() : nullptr)
            connected = item->connected();
    }
    m_buttonBackground->setEnabled(connected);
}

// The button is told by its pointer, not by its id; the Full button and any unlisted one give
// Full. Clicking the button that is already checked writes the same mode again.
void tr4cPanelMultiviewer::slotMultiviewerModeChanged(QAbstractButton* pButton)
{
    tr4cTypes::MultiviewerMode mode = tr4cTypes::MultiviewerMode_Full;
    if (pButton == m_buttonPreview)
        mode = tr4cTypes::MultiviewerMode_Preview;
    else if (pButton == m_buttonMotion)
        mode = tr4cTypes::MultiviewerMode_Animation;
    else if (pButton == m_buttonQuad)
        mode = tr4cTypes::MultiviewerMode_Quad;
    TC_DEBUG("preview") << QStringLiteral("multiviewer mode [%1]:").arg(m_track) << tr4cTypes::toString(mode);
    editMultiviewer(m_track, [mode](tr4cDataRuntimeMultiviewer& rItem) { rItem.setMode(mode); });
}

// There are two outputs, so 1 - m_track is the other track; this holds for tracks 0 and 1 alone.
// Checked on track 0, own is 1: item 0 gets assignment 1 and item 1 gets 0. Unchecked, each gets
// its own number back.
void tr4cPanelMultiviewer::slotMultiviewerAssignmentChanged(bool bChecked)
{
    // The two outputs always show different tracks.
    const int own = bChecked ? 1 - m_track : m_track;
    editMultiviewer(m_track, [own](tr4cDataRuntimeMultiviewer& rItem) { rItem.setAssignment(own); });
    // The other track's item must change too: its panel compares its own assignment with its own
    // track and so comes to the same swap state.
    editMultiviewer(1 - m_track, [own](tr4cDataRuntimeMultiviewer& rItem) { rItem.setAssignment(1 - own); });
}

void tr4cPanelMultiviewer::slotBackground()
{
    // This only starts the request; the panel itself changes nothing here and does not wait for
    // the picture.
    tr4cTrackerManagers::instance()->managerCommunicator()->dumpInput(m_track);
}

void tr4cPanelMultiviewer::slotBackgroundReset()
{
    // The file stays: the application removes the pictures when it ends.
    tr4cUtilsModel::edit<tr4cLockerRuntime>([this](tr4cModelRuntime& m) { return m.track(m_track); },
                                            [this](tr4cModelRuntime& m, tr4cDataRuntimeTrack& rItem) {
                                                // The path belongs to the runtime track item and not
                                                // to the multiviewer item, so editMultiviewer cannot
                                                // be used. An empty path means no background.
                                                rItem.setBackgroundPath(QString());
                                                m.commitAt(m_track, rItem);
                                            });
}

} // namespace Vek
