/*
 * Stacks the configuration panels on a scrolling page with a Close button below it, and switches
 * the panels' Change buttons with the state of the device. The constructor builds, sizes and
 * styles everything, then calls retranslate() and slotUpdateBackendCommunicator() for the first
 * texts and button states. The slot reads the editable state from the backend model; it runs again
 * at every showing, so the buttons are right even if no update came while the dialog was hidden.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFan.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTemperature.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTriggers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcScrollArea.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QPushButton>

namespace Vek {

tr4cDialogConfiguration::tr4cDialogConfiguration(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QGridLayout* outer = nullptr;
    QWidget* page = nullptr;
    QGridLayout* grid = nullptr;
    tcScrollArea* scroll = nullptr;
    tcPointerChecker checker(this);
    checker.add(outer);
    checker.add(page);
    checker.add(grid);
    checker.add(m_deviceName);
    checker.add(m_outputSdi3g);
    checker.add(m_firmware);
    checker.add(m_network);
    checker.add(m_triggers);
    checker.add(m_temperature);
    checker.add(m_fan);
    checker.add(m_close);
    checker.add(scroll);
    outer = new QGridLayout(this);
    // The page carries the panels and is handed to the scroll area below. Close is a child of the
    // dialog instead, so it does not scroll away.
    page = new QWidget(this);
    grid = new QGridLayout(page);
    m_deviceName = new tr4cPanelConfigurationDeviceName(page);
    m_outputSdi3g = new tr4cPanelConfigurationOutputSdi3g(page);
    m_firmware = new tr4cPanelConfigurationFirmware(page);
    m_network = new tr4cPanelConfigurationNetwork(page);
    m_triggers = new tr4cPanelConfigurationTriggers(page);
    m_temperature = new tr4cPanelConfigurationTemperature(page);
    m_fan = new tr4cPanelConfigurationFan(page);
    m_close = new QPushButton(this);
    scroll = new tcScrollArea(page, this);
    checker.check();

    // The panels keep their height of 800 where the screen has room and
    // scroll below it; Close stays in sight.
    grid->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 0, 0, 1, 4);

    // Equal limits fix the width and leave the height free for fitToScreen() in showEvent().
    setMinimumWidth(800);
    setMaximumWidth(800);
    // The gap keeps the stack at least 800 pixels high.
    grid->addItem(new tcVSpacerItem(800), 0, 0, 7, 1);
    struct Row
    {
        QWidget* panel;
        int minimumHeight;
    };
    // The minimum heights add up to 3 * 95 + 160 + 175 + 100 = 720, so the 800 of the spacer
    // decides the height unless the panels ask for more. The spacer lies in column 0 behind the
    // panels and spans rows 0 to 6; a further panel would take the free row 6.
    const Row rows[] = {{m_deviceName, 95}, {m_outputSdi3g, 95}, {m_firmware, 95},
                        {m_network, 160},   {m_triggers, 175},   {m_temperature, 100}};
    int row = 0;
    for (const Row& entry : rows) {
        entry.panel->setMinimumHeight(entry.minimumHeight);
        grid->addWidget(entry.panel, row++, 0, 1, 4);
    }
    m_fan->setMinimumHeight(30);
    // The fan panel is in no layout. Without this explicit hide it would appear with its parent,
    // on top of the other panels.
    m_fan->hide();
    // The scroll area spans four columns; Close takes the middle two.
    outer->addWidget(m_close, 1, 1, 1, 2);
    m_close->setMinimumSize(80, 30);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    // Its button's, the panels' Change buttons' and the panels' own sheet
    // once, on the dialog: Qt parses a copy per widget that holds one. The
    // panels' copies go before they are first polished, so are never parsed.
    for (QWidget* panel : std::initializer_list<QWidget*>{m_deviceName, m_outputSdi3g, m_firmware, m_network,
                                                           m_triggers, m_temperature, m_fan})
        tcUtilsStyleSheetWidget::set(panel, QString());
    // A sheet set on the dialog reaches all its children, so the panels and their buttons are
    // styled from here. The line break keeps the two sheets apart.
    tcUtilsStyleSheetWidget::set(
            this, style->styleSheetQPushButton() + QLatin1Char('\n') + tr4cPanelConfiguration::styleSheetText());
    scroll->setBarPalette(style->paletteScrollBar());

    retranslate();
    slotUpdateBackendCommunicator();
}

void tr4cDialogConfiguration::slotUpdateBackendCommunicator()
{
    // Stays false without a model or a communicator item, which disables the buttons.
    bool editable = false;
    {
        // The item is read while the locker exists; only the copied flag leaves the block, and the
        // buttons are changed after it.
        tr4cLockerBackend locker;
        const tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendCommunicator* item = model ? model->communicator() : nullptr)
            editable = item->editable();
    }
    for (tr4cPanelConfiguration* panel : std::initializer_list<tr4cPanelConfiguration*>{
                 m_deviceName, m_outputSdi3g, m_network, m_triggers})
        panel->changeButton()->setEnabled(editable);
}

// Buttons and size are settled before the base class handles the event.
void tr4cDialogConfiguration::showEvent(QShowEvent* event)
{
    slotUpdateBackendCommunicator();
    tcScrollArea::fitToScreen(this);
    tcDialog::showEvent(event);
}

// Passes the call on to every panel, the hidden fan panel too. A new panel has to be added here,
// or it keeps its old language.
void tr4cDialogConfiguration::retranslate()
{
    m_deviceName->retranslate();
    m_outputSdi3g->retranslate();
    m_firmware->retranslate();
    m_network->retranslate();
    m_triggers->retranslate();
    m_temperature->retranslate();
    m_fan->retranslate();
    m_close->setText(tr("Close"));
}

} // namespace Vek
