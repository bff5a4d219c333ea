/*
 * Edits which signal level or edge triggers the animation of a frame, plus the levels of the GPO
 * outputs, as groups of checkable picture buttons. The constructor builds the buttons and files
 * them in maps keyed by row and trigger or by output and level; loading and saving find them only
 * through these keys. The update slots copy the runtime model into the buttons, and exec() repeats
 * that before a run. slotSave() goes the other way, committing to the model and then asking the
 * communicator to send the triggers. A row stands for track * 4 + frame, so row 6 is track 1,
 * frame 2.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"

#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Vek {

namespace {

// trigger index, mask bit, picture base name, shown
struct TriggerRow
{
    // The value stored in the model's trigger mask. The entries use separate bits, so one can be
    // tested without regard to the others.
    int bit;
    const char* picture;
    // False hides the button but still creates it, so a mask of 4 or 8 from the model is loaded
    // into a hidden button and written back by Save.
    bool shown;
};
// The position in this table is the trigger part of the button key and sets the column. Reordering
// moves the pictures but leaves the stored masks alone; changing a bit changes their meaning.
const TriggerRow s_triggers[tr4cDialogTriggers::TriggersPerFrame] = {
    {2, "increasing_signal", true},
    {1, "decreasing_signal", true},
    {4, "low_signal", false},
    {8, "high_signal", false},
};

QPixmap triggerPixmap(const char* pName, bool bSelected)
{
    // For "low_signal" and selected this gives
    // :/pixmaps/triggers/icon_trigger_low_signal_selected.png. A name without a matching resource
    // gives a null pixmap, hence an empty button.
    return QPixmap(QStringLiteral(":/pixmaps/triggers/icon_trigger_%1%2.png")
                           .arg(QLatin1String(pName), bSelected ? QStringLiteral("_selected") : QString()));
}

} // namespace

tr4cDialogTriggers::tr4cDialogTriggers(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QGridLayout* grid = nullptr;
    tcPointerChecker checker(this);
    checker.add(grid);
    checker.add(m_explanation);
    checker.add(m_groupTriggers);
    checker.add(m_gridTriggers);
    checker.add(m_groupGpo);
    checker.add(m_gridGpo);
    checker.add(m_save);
    checker.add(m_cancel);
    checker.add(m_groupGpo1);
    checker.add(m_groupGpo2);
    grid = new QGridLayout(this);
    m_explanation = new QLabel(this);
    m_groupTriggers = new QGroupBox(this);
    m_gridTriggers = new QGridLayout(m_groupTriggers);
    m_groupGpo = new QGroupBox(this);
    m_gridGpo = new QGridLayout(m_groupGpo);
    m_save = new QPushButton(this);
    m_cancel = new QPushButton(this);
    m_groupGpo1 = new QButtonGroup(this);
    m_groupGpo2 = new QButtonGroup(this);
    checker.check();

    grid->addWidget(m_explanation, 0, 0, 1, 4);
    grid->addWidget(m_groupTriggers, 1, 0, 1, 4);
    grid->addWidget(m_groupGpo, 2, 0, 1, 4);
    grid->addWidget(m_save, 3, 1);
    grid->addWidget(m_cancel, 3, 2);
    m_explanation->setWordWrap(true);
    m_save->setMinimumHeight(30);
    m_cancel->setMinimumHeight(30);

    for (int row = 0; row < FrameRows; ++row) {
        QLabel* label = new QLabel(m_groupTriggers);
        // Exclusive by default, so a frame has at most one trigger checked.
        QButtonGroup* group = new QButtonGroup(this);
        tcPointerChecker::checkPointer(this, label);
        tcPointerChecker::checkPointer(this, group);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Appended in row order: retranslate() and slotUpdateRuntimeTriggers() use the list
        // position as the row.
        m_frameLabels.append(label);
        m_frameGroups.append(group);
        // Frames 1-4 on the left half, 5-8 on the right.
        const int gridRow = row % 4;
        // The label takes this column and the four buttons the next ones: 0 to 4 on the left, 5 to
        // 9 on the right. Row 6 lands in grid row 2 with its label in column 5.
        const int column = row < 4 ? 0 : 5;
        m_gridTriggers->addWidget(label, gridRow, column);
        for (int trigger = 0; trigger < TriggersPerFrame; ++trigger) {
            const TriggerRow& entry = s_triggers[trigger];
            QToolButton* button = createButton(m_groupTriggers, triggerPixmap(entry.picture, false),
                                               triggerPixmap(entry.picture, true));
            button->setMinimumSize(30, 25);
            button->setVisible(entry.shown);
            group->addButton(button);
            m_triggerButtons.insert({row, trigger}, button);
            m_gridTriggers->addWidget(button, gridRow, column + 1 + trigger);
        }
    }

    QButtonGroup* gpoGroups[GpoCount] = {m_groupGpo1, m_groupGpo2};
    for (int gpo = 0; gpo < GpoCount; ++gpo) {
        QLabel* label = new QLabel(m_groupGpo);
        tcPointerChecker::checkPointer(this, label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_gpoLabels.append(label);
        // Three columns per output, label, low and high: GPO 0 uses 0 to 2, GPO 1 uses 3 to 5.
        m_gridGpo->addWidget(label, 0, gpo * 3);
        // The choice is also the level kept in the model, 0 for low and 1 for high, so a level can
        // serve directly as the second part of the key.
        for (int choice = 0; choice < 2; ++choice) {
            const char* picture = choice == 0 ? "low_signal" : "high_signal";
            QToolButton* button = createButton(m_groupGpo, triggerPixmap(picture, false), triggerPixmap(picture, true));
            button->setMinimumHeight(40);
            gpoGroups[gpo]->addButton(button);
            m_gpoButtons.insert({gpo, choice}, button);
            m_gridGpo->addWidget(button, 0, gpo * 3 + 1 + choice);
        }
    }
    // Only hidden: the GPO buttons are still loaded from the model and read by slotSave(), so they
    // have to exist.
    m_groupGpo->hide();
    setFixedSize(600, 300);

    connect(m_save, &QPushButton::clicked, this, &tr4cDialogTriggers::slotSave);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    // The groups carry their buttons' sheet: one parsed copy per group
    // rather than one per button.
    const QString groupSheet = style->styleSheetQGroupBox() + QLatin1Char('\n') + style->styleSheetQToolButton();
    tcUtilsStyleSheetWidget::set(m_groupTriggers, groupSheet);
    tcUtilsStyleSheetWidget::set(m_groupGpo, groupSheet);
    tcUtilsApplication::applyWidgetPalette(m_explanation, style->paletteLabel());
    for (QLabel* label : m_frameLabels + m_gpoLabels)
        tcUtilsApplication::applyWidgetPalette(label, style->paletteLabel());
    // The buttons' sheet once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(this, style->styleSheetQPushButton());
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());

    // The texts and the model's state come last, since these calls need the finished lists and
    // maps. value() returns null for a key that was not inserted, and its result is used
    // unchecked.
    retranslate();
    slotUpdateRuntimeGpoOutputs();
    slotUpdateRuntimeTriggers();
}

QToolButton* tr4cDialogTriggers::createButton(QWidget* pParent, const QPixmap& rNormal, const QPixmap& rSelected)
{
    QToolButton* button = new QToolButton(pParent);
    tcPointerChecker::checkPointer(this, button);
    QIcon icon;
    // The picture depends on both mode and state: plain while unchecked, selected while checked or
    // when the style draws the icon in Selected mode.
    icon.addPixmap(rNormal, QIcon::Normal, QIcon::Off);
    icon.addPixmap(rSelected, QIcon::Active, QIcon::On);
    icon.addPixmap(rSelected, QIcon::Selected, QIcon::Off);
    // A checked button shows the selected picture in every mode.
    icon.addPixmap(rSelected, QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    // The pictures at the size the configuration panel shows them.
    button->setIconSize(QSize(24, 20));
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

void tr4cDialogTriggers::retranslate()
{
    m_explanation->setText(tr("In this configuration panel you can select triggers to activate the animation for a "
                              "particular frame. Also you can set the GPO output."));
    m_groupTriggers->setTitle(tr("Animation triggers configuration"));
    m_groupGpo->setTitle(tr("Output GPO configuration"));
    // Rows count from 0, the visible frame numbers from 1.
    for (int row = 0; row < m_frameLabels.size(); ++row)
        m_frameLabels.at(row)->setText(tr("Frame %1:").arg(row + 1));
    for (int gpo = 0; gpo < m_gpoLabels.size(); ++gpo)
        m_gpoLabels.at(gpo)->setText(tr("GPO %1:").arg(gpo + 1));
    m_save->setText(tr("Save"));
    m_cancel->setText(tr("Cancel"));
}

void tr4cDialogTriggers::clearGroup(QButtonGroup* pGroup)
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared. It must be restored afterwards, or several triggers could be checked
    // for one frame.
    pGroup->setExclusive(false);
    for (QAbstractButton* button : pGroup->buttons())
        button->setChecked(false);
    pGroup->setExclusive(true);
}

// Reloads the outputs from the model; a call while the dialog is open replaces choices not yet
// saved.
void tr4cDialogTriggers::slotUpdateRuntimeGpoOutputs()
{
    QButtonGroup* groups[GpoCount] = {m_groupGpo1, m_groupGpo2};
    for (int gpo = 0; gpo < GpoCount; ++gpo) {
        const tr4cDataRuntimeGpoOutputs* item =
                tr4cUtilsModel::lookup<tr4cLockerRuntime>([gpo](tr4cModelRuntime& m) { return m.gpoOutputs(gpo, 0); })
                        .second;
        // A missing item is shown as level 0, low.
        const int value = item ? item->gpoOutputs() : 0;
        // A level that is neither low nor high shows neither, so that Save
        // cannot write a level the model never held.
        clearGroup(groups[gpo]);
        if (value == 0 || value == 1)
            m_gpoButtons.value({gpo, value})->setChecked(true);
    }
}

void tr4cDialogTriggers::slotUpdateRuntimeTriggers()
{
    for (int track = 0; track < 2; ++track) {
        for (int frame = 0; frame < 4; ++frame) {
            // Must be the same formula as in slotSave(), or a frame's trigger would be written
            // back to another frame.
            const int row = track * 4 + frame;
            const tr4cDataRuntimeTriggers* item =
                    tr4cUtilsModel::lookup<tr4cLockerRuntime>(
                            [track, frame](tr4cModelRuntime& m) { return m.triggers(track, frame); })
                            .second;
            // A missing item counts as mask 0, which leaves the frame with no button checked.
            const int mask = item ? item->triggers() : 0;
            // Cleared first: a mask of 0 must not leave an older choice behind.
            clearGroup(m_frameGroups.at(row));
            for (int trigger = 0; trigger < TriggersPerFrame; ++trigger) {
                // A mask of 1 matches table position 1 and checks the button with the decreasing
                // picture; a mask of 2 matches position 0.
                if (mask & s_triggers[trigger].bit)
                    m_triggerButtons.value({row, trigger})->setChecked(true);
            }
        }
    }
}

int tr4cDialogTriggers::exec()
{
    // The dialog object can be run again, so both parts are reloaded to drop choices left from a
    // cancelled run.
    slotUpdateRuntimeGpoOutputs();
    slotUpdateRuntimeTriggers();
    return tcDialog::exec();
}

// Writes the outputs first, then goes through the eight frames, committing and sending them one by
// one whether or not they were changed, and closes the dialog at the end.
void tr4cDialogTriggers::slotSave()
{
    for (int gpo = 0; gpo < GpoCount; ++gpo) {
        const int value = m_gpoButtons.value({gpo, 0})->isChecked() ? 0 : 1;
        tr4cUtilsModel::edit<tr4cLockerRuntime>([gpo](tr4cModelRuntime& m) { return m.gpoOutputs(gpo, 0); },
                                                [&](tr4cModelRuntime& m, tr4cDataRuntimeGpoOutputs& rItem) {
                                                    rItem.setGpoOutputs(value);
                                                    m.commitTrack(gpo, 0, rItem);
                                                });
    }
    tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator();
    for (int track = 0; track < 2; ++track) {
        for (int frame = 0; frame < 4; ++frame) {
            const int row = track * 4 + frame;
            // Stays 0 when no button is checked. As the group is exclusive, the sum has at most
            // one term, such as 2 for the increasing picture.
            int mask = 0;
            for (int trigger = 0; trigger < TriggersPerFrame; ++trigger) {
                if (m_triggerButtons.value({row, trigger})->isChecked())
                    mask += s_triggers[trigger].bit;
            }
            tr4cUtilsModel::edit<tr4cLockerRuntime>(
                    [track, frame](tr4cModelRuntime& m) { return m.triggers(track, frame); },
                    [&](tr4cModelRuntime& m, tr4cDataRuntimeTriggers& rItem) {
                        rItem.setTriggers(mask);
                        m.commitTrack(track, frame, rItem);
                    });
            tcPointerChecker::checkPointer(this, communicator);
            // Gets only the position and not the mask, so the new mask must already be committed
            // to the model.
            communicator->sendTriggers(track, frame);
        }
    }
    accept();
}

} // namespace Vek
