/*
 * Shows the selected device's presets as up to four buttons and passes a click to the device's
 * plug-in. slotUpdateRuntimeSelection copies the device, keeps the full names in m_names and
 * decides which buttons are visible and enabled; updateTexts then cuts each name to the width of
 * its button. An event filter repeats the cutting when a button is shown or resized. Clicks end in
 * loadPreset, which looks the device up again under the runtime lock rather than using what was
 * last displayed.
 */
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vek {

klControlDevicePresets::klControlDevicePresets(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    for (QToolButton*& button : m_buttons)
        checker.add(button);
    m_layout = new QVBoxLayout(this);
    // By reference, so that the new buttons land in the member array and not in a loop copy.
    for (QToolButton*& button : m_buttons)
        button = new QToolButton(this);
    checker.check();

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    const QString sheet = klTrackerManagers::instance()->managerStyle()->styleSheetQToolButton();
    for (int i = 0; i < PresetCount; ++i) {
        QToolButton* button = m_buttons[i];
        // Pictures are numbered from 1 and the array from 0: button 0 takes icon_preset_1.png.
        const QString plain = QStringLiteral(":/pixmaps/presets/icon_preset_%1.png").arg(i + 1);
        const QString highlighted = QStringLiteral(":/pixmaps/presets/icon_preset_%1_selected.png").arg(i + 1);
        QIcon icon;
        // The plain picture is used for the disabled state alone, so a device that is not
        // connected shows plain presets and a connected one highlighted ones.
        icon.addFile(highlighted, QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(highlighted, QSize(), QIcon::Active, QIcon::On);
        icon.addFile(highlighted, QSize(), QIcon::Selected, QIcon::Off);
        icon.addFile(plain, QSize(), QIcon::Disabled, QIcon::Off);
        button->setIcon(icon);
        // A name from the device never widens the panel.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tcUtilsStyleSheetWidget::set(button, sheet);
        button->hide();
        // Lets eventFilter see when the layout gives the button a new width, which is when its
        // text has to be cut again.
        button->installEventFilter(this);
        m_layout->addWidget(button);
    }
    // Uses indexes 0 to 3, so PresetCount must not be below 4.
    connect(m_buttons[0], &QToolButton::clicked, this, &klControlDevicePresets::slotPreset1Clicked);
    connect(m_buttons[1], &QToolButton::clicked, this, &klControlDevicePresets::slotPreset2Clicked);
    connect(m_buttons[2], &QToolButton::clicked, this, &klControlDevicePresets::slotPreset3Clicked);
    connect(m_buttons[3], &QToolButton::clicked, this, &klControlDevicePresets::slotPreset4Clicked);
    // No update here: the buttons wait hidden for the first model signal.
    updateTexts();
}

klControlDevicePresets::~klControlDevicePresets() = default;

void klControlDevicePresets::retranslate()
{
    // The default names are texts of the language.
    slotUpdateRuntimeSelection();
}

bool klControlDevicePresets::eventFilter(QObject* watched, QEvent* event)
{
    // A button's width comes from the layout, after it is shown.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        updateTexts();
    // The event is only observed and still reaches the button.
    return QFrame::eventFilter(watched, event);
}

void klControlDevicePresets::updateTexts()
{
    for (int i = 0; i < PresetCount; ++i) {
        QToolButton* button = m_buttons[i];
        const QFontMetrics metrics = button->fontMetrics();
        // What the button needs besides its text: icon, spacing, padding.
        const int chrome = button->sizeHint().width() - metrics.horizontalAdvance(button->text());
        // The width besides the text is measured with the text now set, cut or not, so it stays
        // the same: a hint of 120 with a text of 70 gives 50, and a button 90 wide leaves 40 for
        // the name. A button not yet visible has no settled width and takes the full name.
        const QString shown = button->isVisible()
                ? metrics.elidedText(m_names[i], Qt::ElideRight, qMax(0, button->width() - chrome))
                : m_names[i];
        // Set only when different: a new text asks for a new layout, whose resize would come back
        // here through the event filter.
        if (shown != button->text())
            button->setText(shown);
        // A cut name can be read in full in the tool tip.
        button->setToolTip(shown == m_names[i] ? tr("Select preset") : m_names[i]);
    }
}

void klControlDevicePresets::slotUpdateRuntimeSelection()
{
    klDataRuntimeDevice device;
    const bool found = klUtilsDevice::selectedDevice(device);
    // Without a selected device the count is 0, which hides all the buttons.
    const int count = found ? device.presetsCount() : 0;
    const QStringList names = found ? device.presetName() : QStringList();
    const bool connected = found && device.status() == klTypes::Connected;
    const QString defaults[PresetCount] = {tr("Preset 1"), tr("Preset 2"), tr("Preset 3"), tr("Preset 4")};
    for (int i = 0; i < PresetCount; ++i) {
        QToolButton* button = m_buttons[i];
        // value() gives an empty string past the end of the list, so a missing name falls back to
        // the default just as an empty one does.
        const QString name = names.value(i);
        m_names[i] = name.isEmpty() ? defaults[i] : name;
        button->setEnabled(connected);
        // With a count of 2, buttons 0 and 1 show and the others hide; a count above PresetCount
        // shows them all.
        button->setVisible(count >= i + 1);
    }
    // Last, because it reads the names and the visibility set in the loop.
    updateTexts();
}

void klControlDevicePresets::slotUpdateRuntimeDevice()
{
    slotUpdateRuntimeSelection();
}

void klControlDevicePresets::slotPreset1Clicked()
{
    // Presets count from 1 towards the plug-in, so the first button sends 1.
    loadPreset(1);
}

void klControlDevicePresets::slotPreset2Clicked()
{
    loadPreset(2);
}

void klControlDevicePresets::slotPreset3Clicked()
{
    loadPreset(3);
}

void klControlDevicePresets::slotPreset4Clicked()
{
    loadPreset(4);
}

void klControlDevicePresets::loadPreset(int iPreset)
{
    // The selection is read at the click, so the preset goes to the device selected now.
    int network = -1;
    int index = -1;
    klUtilsDevice::selection(network, index);
    // Held across the plug-in call, as every reader of the device is.
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeDevice* device = model ? model->device(network, index) : nullptr;
    if (!device)
        return;
    // The plug-in is found by device type; without one the click does nothing.
    const QString type = device->deviceType();
    if (klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type))
        plugin->loadPreset(type, device->hostAddress(), iPreset);
}

} // namespace Vek
