/*
 * Shows the names of the device's presets on four buttons and turns clicks into calls to the
 * presets manager or to a dialog. The two update slots read the backend model inside a
 * tr4cLockerBackend scope, keep what they need in a local and touch the widgets after that scope
 * has ended. Labels come from the device's list and from m_defaultNames, which retranslate() has
 * to fill before slotUpdateBackendDevice() uses it. Loading a preset has two steps: the manager's
 * load slot, then resetFrameMaximize().
 */
#include "Tarn-Common/widgets/pages/tr4cPanelPresets.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/controls/tcVLineWidget.h"
#include "common/widgets/utils/tcUtilsElide.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QPushButton>

namespace Vek {

namespace {

// Tied to the cases of buttonPreset() and the list in retranslate(): with a larger count alone,
// the label loop would get a null button and use it.
constexpr int PresetCount = 4;
// The two limits belong together: 15 characters and three dots make 18 again, so a shortened name
// is no longer than the longest one left whole.
constexpr int LongestName = 18;
constexpr int ShortenedName = 15;

} // namespace

tr4cPanelPresets::tr4cPanelPresets(QWidget* parent) : QFrame(parent, Qt::WindowFlags())
{
    // Each pointer member is listed before the first is created; check() follows the last creation
    // and precedes their first use.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_spacerLeft);
    checker.add(m_buttonPreset1);
    checker.add(m_buttonPreset2);
    checker.add(m_buttonPreset3);
    checker.add(m_buttonPreset4);
    checker.add(m_line);
    checker.add(m_buttonSave);
    checker.add(m_spacerMiddle);
    checker.add(m_buttonPositions);
    checker.add(m_spacerRight);
    m_layout = new QGridLayout(this);
    m_spacerLeft = new tcHSpacerItem();
    m_buttonPreset1 = new QPushButton(this);
    m_buttonPreset2 = new QPushButton(this);
    m_buttonPreset3 = new QPushButton(this);
    m_buttonPreset4 = new QPushButton(this);
    m_line = new tcVLineWidget(this);
    m_buttonSave = new QPushButton(this);
    m_spacerMiddle = new tcHSpacerItem(150);
    m_buttonPositions = new QPushButton(this);
    m_spacerRight = new tcHSpacerItem();
    checker.check();

    // The gap before Default Positions gives way on a narrow screen.
    m_spacerMiddle->changeSize(150, 0, QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_layout->setSpacing(2);
    // One row, columns 0 to 9. The layout takes ownership of the spacer items, which are given no
    // parent here.
    m_layout->addItem(m_spacerLeft, 0, 0);
    m_layout->addWidget(m_buttonPreset1, 0, 1);
    m_layout->addWidget(m_buttonPreset2, 0, 2);
    m_layout->addWidget(m_buttonPreset3, 0, 3);
    m_layout->addWidget(m_buttonPreset4, 0, 4);
    m_layout->addWidget(m_line, 0, 5);
    m_layout->addWidget(m_buttonSave, 0, 6);
    m_layout->addItem(m_spacerMiddle, 0, 7);
    m_layout->addWidget(m_buttonPositions, 0, 8);
    m_layout->addItem(m_spacerRight, 0, 9);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    // Reaches the load, save and positions buttons alike, so it must come after their creation. It
    // must also precede the first labelling, which cuts names to what a button can show.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFixedSize(150, 30);
        // Focus draws a button orange, which would read as the preset in use.
        button->setFocusPolicy(Qt::NoFocus);
    }
    // The buttons' sheet goes with the panel's: one parsed copy, not one per button.
    tcUtilsStyleSheetWidget::set(
            this, style->styleSheetFramePanelPresets() + QLatin1Char('\n') + style->styleSheetQPushButton());

    connect(m_buttonPreset1, &QPushButton::clicked, this, &tr4cPanelPresets::slotPreset1Load);
    connect(m_buttonPreset2, &QPushButton::clicked, this, &tr4cPanelPresets::slotPreset2Load);
    connect(m_buttonPreset3, &QPushButton::clicked, this, &tr4cPanelPresets::slotPreset3Load);
    connect(m_buttonPreset4, &QPushButton::clicked, this, &tr4cPanelPresets::slotPreset4Load);
    connect(m_buttonSave, &QPushButton::clicked, this, &tr4cPanelPresets::slotPresetSave);
    connect(m_buttonPositions, &QPushButton::clicked, this, &tr4cPanelPresets::slotPosition);

    // Comes first among the updates because it fills the default names.
    retranslate();
    slotUpdateBackendDevice();
    slotUpdateBackendCommunicator();
}

QPushButton* tr4cPanelPresets::buttonPreset(int iNumber) const
{
    // Counts from 1, so callers with a list index add one; any other number gives null.
    switch (iNumber) {
    case 1:
        return m_buttonPreset1;
    case 2:
        return m_buttonPreset2;
    case 3:
        return m_buttonPreset3;
    case 4:
        return m_buttonPreset4;
    default:
        return nullptr;
    }
}

QString tr4cPanelPresets::shortName(const QString& rName)
{
    // A name of 18 characters stays whole; one of 19 becomes 15 characters and the dots.
    if (rName.size() > LongestName)
        return rName.left(ShortenedName) + QStringLiteral("...");
    return rName;
}

void tr4cPanelPresets::retranslate()
{
    m_defaultNames = QStringList{tr("Preset 1"), tr("Preset 2"), tr("Preset 3"), tr("Preset 4")};
    m_buttonSave->setText(tr("Save Preset"));
    m_buttonPositions->setText(tr("Default Positions"));
    // The default names and the tool tips are translated too, so the preset buttons are labelled
    // again.
    slotUpdateBackendDevice();
    m_buttonSave->setToolTip(tr("Save current settings as selected preset"));
    m_buttonPositions->setToolTip(tr("Set the default positions of the frames"));
}

void tr4cPanelPresets::slotUpdateBackendCommunicator()
{
    // Stays false without a model or a communicator, which leaves the panel disabled.
    bool connected = false;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendCommunicator* item = model ? model->communicator() : nullptr)
            connected = item->editable();
    }
    // Disabling the panel disables its child buttons with it.
    setEnabled(connected);
}

void tr4cPanelPresets::slotUpdateBackendDevice()
{
    // Stays empty without a model or a device; all four buttons then show dashes.
    QStringList names;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendDevice* device = model ? model->device() : nullptr)
            names = device->presetName();
    }
    for (int index = 0; index < PresetCount; ++index) {
        // value() gives an empty string past the end of the list, so a short list needs no check
        // here.
        const QString full = names.value(index);
        const QString name = shortName(full);
        QPushButton* button = buttonPreset(index + 1);
        // Shortened by its length, and then to what the button can show;
        // the whole name is in the tool tip. A name the device has not
        // reported yet is not shown as its default: that would pass for read.
        QString shown = name.isEmpty() ? m_defaultNames.value(index) : tcUtilsElide::buttonText(button, name);
        // Tells an unreported name from an empty one: with "Studio" and an empty string reported,
        // button 2 shows its default name and buttons 3 and 4 show dashes.
        if (index >= names.size())
            shown = QStringLiteral("---");
        button->setText(shown);
        // A label that shows the whole name needs only the hint; a shortened one gets the full
        // name above it. Both texts go into one arg() call, so a "%2" inside a preset's name is
        // not taken for a placeholder.
        button->setToolTip(shown == full ? tr("Load preset") : QStringLiteral("%1\n%2").arg(full, tr("Load preset")));
    }
}

void tr4cPanelPresets::slotPreset1Load()
{
    // The load is called before the maximise records are cleared, and the clearing does not depend
    // on its outcome. The other three load slots keep the same order.
    tr4cTrackerManagers::instance()->managerPresets()->slotLoad1();
    resetFrameMaximize();
}

void tr4cPanelPresets::slotPreset2Load()
{
    tr4cTrackerManagers::instance()->managerPresets()->slotLoad2();
    resetFrameMaximize();
}

void tr4cPanelPresets::slotPreset3Load()
{
    tr4cTrackerManagers::instance()->managerPresets()->slotLoad3();
    resetFrameMaximize();
}

void tr4cPanelPresets::slotPreset4Load()
{
    tr4cTrackerManagers::instance()->managerPresets()->slotLoad4();
    resetFrameMaximize();
}

void tr4cPanelPresets::slotPresetSave()
{
    // Unlike the load slots, this one does not reset the maximise records.
    tr4cTrackerDialogMisc::instance()->execDialogPresetSave();
}

void tr4cPanelPresets::slotPosition()
{
    tr4cTrackerDialogMisc::instance()->execDialogFramePositions();
}

void tr4cPanelPresets::resetFrameMaximize()
{
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        for (int frame = 0; frame < tr4cTypes::FrameCount; ++frame) {
            tr4cDataBackendFrameMaximize* item = nullptr;
            {
                tr4cLockerBackend locker;
                tr4cModelBackend* model = tr4cLockerBackend::model();
                item = model ? model->frameMaximize(track, frame) : nullptr;
            }
            // A frame without a record is passed over and the others are still reset; without a
            // model nothing changes.
            if (!item)
                continue;
            // A size of -1 by -1 is invalid to Qt, so it cannot be mistaken for a real rectangle,
            // while the positions return to the origin.
            item->setSourceSize(QSizeF(-1.0, -1.0));
            item->setDestinationSize(QSizeF(-1.0, -1.0));
            item->setSourcePosition(QPointF(0.0, 0.0));
            item->setDestinationPosition(QPointF(0.0, 0.0));
        }
    }
}

} // namespace Vek
