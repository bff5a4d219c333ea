/*
 * Shows the trigger conditions of eight frames and the levels of two GPOs as rows of small
 * pictures. The constructor builds the labels and loads a normal and a selected picture per
 * condition; the two update slots then read the runtime model and choose among these pictures.
 * Where the communicator reports a value as not read, the icon stays empty and counts as not
 * selected. Icons are found by pairs of indexes, so the loops that create, place and update them
 * must agree on the ranges.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTriggers.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcHSpacerItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Vek {

namespace {

// condition, mask bit, picture base name
struct Condition
{
    // Tested against the frame's trigger mask; the bits do not follow the order of the table. A
    // mask of 3 selects both increasing (2) and decreasing (1).
    int bit;
    const char* picture;
};
// The position in this table is the condition index used for the icons, m_normal and m_selected,
// so reordering it also affects s_low and s_high.
const Condition s_conditions[tr4cPanelConfigurationTriggers::Conditions] = {
    {2, "increasing_signal"},
    {1, "decreasing_signal"},
    {4, "low_signal"},
    {8, "high_signal"},
};
// Indexes into s_conditions, not mask bits: entry 2 is the low signal with bit 4, entry 3 the high
// signal with bit 8.
const int s_low = 2;
const int s_high = 3;

// For low_signal the path ends in icon_trigger_low_signal.png, or in
// icon_trigger_low_signal_selected.png when selected.
QPixmap picture(const char* pName, bool bSelected)
{
    return QPixmap(QStringLiteral(":/pixmaps/triggers/icon_trigger_%1%2.png")
                           .arg(QLatin1String(pName), bSelected ? QStringLiteral("_selected") : QString()));
}

} // namespace

tr4cPanelConfigurationTriggers::tr4cPanelConfigurationTriggers(QWidget* parent)
    : tr4cPanelConfiguration(parent, Kind_Change)
{
    QGridLayout* frameGrid = nullptr;
    QGridLayout* gpoGrid = nullptr;
    // The four pointers are registered while still null and checked together once the areas and
    // grids have been created.
    tcPointerChecker checker(this);
    checker.add(m_frameArea);
    checker.add(frameGrid);
    checker.add(m_gpoArea);
    checker.add(gpoGrid);
    m_frameArea = new QWidget(this);
    frameGrid = new QGridLayout(m_frameArea);
    m_gpoArea = new QWidget(this);
    gpoGrid = new QGridLayout(m_gpoArea);
    checker.check();

    for (int row = 0; row < FrameRows; ++row) {
        m_frameNames.append(createName(m_frameArea));
        for (int condition = 0; condition < Conditions; ++condition)
            m_frameIcons.insert({row, condition}, createIcon(m_frameArea));
    }
    for (int gpo = 0; gpo < 2; ++gpo) {
        m_gpoNames.append(createName(m_gpoArea));
        for (int level = 0; level < 2; ++level)
            m_gpoIcons.insert({gpo, level}, createIcon(m_gpoArea));
    }

    // Both areas span three columns of the base class's grid, in rows 2 and 3.
    m_layout->addWidget(m_frameArea, 2, 0, 1, 3);
    m_layout->addWidget(m_gpoArea, 3, 0, 1, 3);
    // Frames 1-4 on the left half, 5-8 on the right.
    frameGrid->setContentsMargins(0, 0, 0, 8);
    for (int row = 0; row < 4; ++row) {
        for (int half = 0; half < 2; ++half) {
            // Each half takes six columns: the name, four icons and a spacer. Frame index 6, shown
            // as frame 7, has row 2 and half 1, so its name sits in column 6, its icons in 7 to 10
            // and the spacer in 11.
            const int frame = row + half * 4;
            const int column = half * 6;
            frameGrid->addWidget(m_frameNames.at(frame), row, column);
            for (int condition = 0; condition < Conditions; ++condition)
                frameGrid->addWidget(m_frameIcons.value({frame, condition}), row, column + 1 + condition);
            frameGrid->addItem(new tcHSpacerItem(), row, column + 5);
        }
    }
    gpoGrid->setContentsMargins(0, 8, 0, 0);
    for (int gpo = 0; gpo < 2; ++gpo) {
        // Each GPO takes four columns: name, low icon, high icon and spacer. The second one
        // therefore starts at column 4.
        gpoGrid->addWidget(m_gpoNames.at(gpo), 0, gpo * 4);
        gpoGrid->addWidget(m_gpoIcons.value({gpo, 0}), 0, gpo * 4 + 1);
        gpoGrid->addWidget(m_gpoIcons.value({gpo, 1}), 0, gpo * 4 + 2);
        gpoGrid->addItem(new tcHSpacerItem(), 0, gpo * 4 + 3);
    }
    // Must come before the update slots below, which copy their pictures from these arrays.
    for (int condition = 0; condition < Conditions; ++condition) {
        m_normal[condition] = picture(s_conditions[condition].picture, false);
        m_selected[condition] = picture(s_conditions[condition].picture, true);
    }
    m_gpoArea->hide();
    connect(m_change, &QPushButton::clicked, this, &tr4cPanelConfigurationTriggers::slotButtonChange);

    retranslate();
    slotUpdateRuntimeGpoOutputs();
    slotUpdateRuntimeTriggers();
}

// The fixed size keeps an icon's place in the grid even while it has no picture, and scaled
// contents fit any picture to 24 by 20. The parent widget owns the label.
QLabel* tr4cPanelConfigurationTriggers::createIcon(QWidget* pParent)
{
    QLabel* icon = new QLabel(pParent);
    tcPointerChecker::checkPointer(this, icon);
    icon->setScaledContents(true);
    icon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    icon->setFixedSize(24, 20);
    return icon;
}

QLabel* tr4cPanelConfigurationTriggers::createName(QWidget* pParent)
{
    QLabel* name = new QLabel(pParent);
    tcPointerChecker::checkPointer(this, name);
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    name->setMinimumWidth(80);
    applyLabelPalette(name);
    return name;
}

void tr4cPanelConfigurationTriggers::retranslate()
{
    retranslateTitle(tr("Triggers"));
    for (int row = 0; row < m_frameNames.size(); ++row)
        m_frameNames.at(row)->setText(tr("Frame %1:").arg(row + 1));
    for (int gpo = 0; gpo < m_gpoNames.size(); ++gpo)
        m_gpoNames.at(gpo)->setText(tr("GPO %1:").arg(gpo + 1));
}

// A null icon, or one whose property was never set, counts as not selected.
bool tr4cPanelConfigurationTriggers::isSelected(QLabel* pIcon) const
{
    return pIcon && pIcon->property("selected").toBool();
}

void tr4cPanelConfigurationTriggers::slotUpdateRuntimeTriggers()
{
    auto show = [](QLabel* icon, const QPixmap& rPicture, bool bSelected) {
        icon->setPixmap(rPicture);
        // Kept beside the picture so that tests and the look can tell the
        // states apart even where the pictures are missing.
        icon->setProperty("selected", bSelected);
    };
    for (int track = 0; track < 2; ++track) {
        for (int frame = 0; frame < 4; ++frame) {
            tr4cDataRuntimeTriggers* item = nullptr;
            {
                tr4cLockerRuntime locker;
                if (tr4cModelRuntime* model = tr4cLockerRuntime::model())
                    item = model->triggers(track, frame);
            }
            const int mask = item ? item->triggers() : 0;
            // The model is addressed by track and frame, the icons by a running row: track 1,
            // frame 2 gives row 6, labelled frame 7.
            const int row = track * 4 + frame;
            // The triggers come with the frame's speed; until it is read
            // the conditions are left out, neither chosen nor not.
            const bool known = tr4cManagerCommunicator::isValueKnown(
                    tr40Telegram::Command_GetTrackSpeed, {tr40UtilsTelegramValues::inputIndexKey(track),
                                                          tr40UtilsTelegramValues::frameIndexKey(frame)});
            for (int condition = 0; condition < Conditions; ++condition) {
                // Testing known first keeps the property false for an unread frame, whatever its
                // mask holds.
                const bool selected = known && (mask & s_conditions[condition].bit);
                show(m_frameIcons.value({row, condition}),
                     !known ? QPixmap() : selected ? m_selected[condition] : m_normal[condition], selected);
            }
            // Only the increasing and decreasing icons remain visible in a frame's row. The hidden
            // ones still carry their state, so isSelected() answers for them too.
            m_frameIcons.value({row, s_low})->hide();
            m_frameIcons.value({row, s_high})->hide();
        }
    }
}

void tr4cPanelConfigurationTriggers::slotUpdateRuntimeGpoOutputs()
{
    for (int gpo = 0; gpo < 2; ++gpo) {
        tr4cDataRuntimeGpoOutputs* item = nullptr;
        {
            tr4cLockerRuntime locker;
            if (tr4cModelRuntime* model = tr4cLockerRuntime::model())
                item = model->gpoOutputs(gpo, 0);
        }
        // The value is compared with the level itself, not used as a mask: 0 selects the low icon,
        // 1 the high icon, and any other value neither. Without an item, a known GPO reads as low.
        const int value = item ? item->gpoOutputs() : 0;
        const bool known = tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetGpoConfiguration,
                                                                 {tr40UtilsTelegramValues::inputIndexKey(gpo)});
        for (int level = 0; level < 2; ++level) {
            const int condition = level == 0 ? s_low : s_high;
            QLabel* icon = m_gpoIcons.value({gpo, level});
            const bool selected = known && value == level;
            icon->setPixmap(!known ? QPixmap() : selected ? m_selected[condition] : m_normal[condition]);
            icon->setProperty("selected", selected);
        }
    }
}

void tr4cPanelConfigurationTriggers::slotButtonChange()
{
    tr4cTrackerDialogMisc::instance()->execDialogTriggers();
}

} // namespace Vek
