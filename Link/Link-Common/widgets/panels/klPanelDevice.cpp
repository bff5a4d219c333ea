/*
 * Shows the selected device: its name as a title, and below it the description, the presets and
 * the device information. The constructor builds and sizes the controls once; afterwards both
 * update slots lead to updateTitle(), which reads the current selection anew, sets the title and
 * asks the network manager for the presets. The panel keeps no copy of the device, only the
 * translated base name for a device without one.
 */
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "Link/Link-Common/widgets/utils/klUtilsPanel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcHLineWidget.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vek {

namespace {

// In pixels: the fixed height of the two section titles and the least height of the main title.
constexpr int SectionTitleHeight = 40;

} // namespace

klPanelDevice::klPanelDevice(QWidget* parent) : QFrame(parent)
{
    // Its design height is a preference: on a short screen the picture
    // gives way first, so that every control stays in the window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // The checker is given the members while they are still null, and check() comes after the last
    // one is made; a new control belongs in both lists.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_titleMain);
    checker.add(m_groupBox);
    checker.add(m_layoutGrid);
    checker.add(m_description);
    checker.add(m_titlePresets);
    checker.add(m_presets);
    checker.add(m_titleInformation);
    checker.add(m_information);
    checker.add(m_line);
    checker.add(m_buttonManual);
    m_layout = new QVBoxLayout(this);
    m_titleMain = new tcWidgetTitle(this);
    m_groupBox = new QGroupBox(this);
    m_layoutGrid = new QGridLayout(m_groupBox);
    m_description = new klControlDeviceDescription(this);
    m_titlePresets = new tcWidgetTitle(this);
    m_presets = new klControlDevicePresets(this);
    m_titleInformation = new tcWidgetTitle(this);
    m_information = new klControlDeviceInfo(this);
    m_line = new tcHLineWidget(this);
    m_buttonManual = new QToolButton(this);
    checker.check();

    // Vertically, Preferred lets the description shrink below its size hint while Fixed holds the
    // presets at theirs. This is what makes the description give way first on a short screen.
    m_description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_presets->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The manual waits for a document to open; the button stays hidden.
    m_buttonManual->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_buttonManual->setIconSize(QSize(24, 24));
    m_buttonManual->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QIcon manual;
    manual.addFile(QStringLiteral(":/pixmaps/buttons/button_documentation.png"), QSize(), QIcon::Normal, QIcon::Off);
    m_buttonManual->setIcon(manual);

    m_titlePresets->setPixmap(QPixmap(QStringLiteral(":/pixmaps/titles/icon_title_preset_settings.png")));
    m_titleInformation->setPixmap(QPixmap(QStringLiteral(":/pixmaps/titles/icon_title_device_details.png")));

    m_titleMain->setObjectName(QStringLiteral("title"));
    // 60 pixels where there is room, as tall as the section titles where
    // there is not.
    m_titleMain->setMinimumHeight(SectionTitleHeight);
    m_titleMain->setMaximumHeight(60);
    m_titleMain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_layout->addWidget(m_titleMain);
    m_layout->addWidget(m_groupBox);
    m_layoutGrid->addWidget(m_description, 0, 0);
    m_layoutGrid->addWidget(m_titlePresets, 1, 0);
    m_layoutGrid->addWidget(m_presets, 2, 0);
    m_layoutGrid->addItem(new tcVSpacerItem, 3, 0);
    m_layoutGrid->addWidget(m_titleInformation, 4, 0);
    m_layoutGrid->addWidget(m_information, 5, 0);
    m_layoutGrid->addWidget(m_line, 6, 0);
    m_layoutGrid->addWidget(m_buttonManual, 7, 0);

    // The main title is left out: its height may range from 40 to 60, while these two stay at 40.
    for (tcWidgetTitle* title : {m_titlePresets, m_titleInformation}) {
        title->setObjectName(QStringLiteral("title"));
        title->setFixedHeight(SectionTitleHeight);
    }
    // Hidden explicitly, so they stay hidden when the panel is shown; the grid layout gives hidden
    // widgets no room. Both are still styled, and the button still gets its text.
    m_line->hide();
    m_buttonManual->hide();

    for (tcWidgetTitle* title : {m_titleMain, m_titlePresets, m_titleInformation})
        klUtilsPanel::styleTitle(title, font());
    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(m_buttonManual, style->styleSheetQToolButton());
    tcUtilsStyleSheetWidget::set(m_line, style->styleSheetLine());
    tcUtilsStyleSheetWidget::set(m_groupBox, style->styleSheetGroupBox());

    retranslate();
}

klPanelDevice::~klPanelDevice() = default;

// Leaves the main title alone, as its text depends on the device: a new m_textNoName reaches it at
// the next updateTitle().
void klPanelDevice::retranslate()
{
    m_titlePresets->setTitle(tr("Presets"));
    m_titleInformation->setTitle(tr("Device Information"));
    m_buttonManual->setText(tr("Manual"));
    m_description->retranslate();
    m_presets->retranslate();
    m_information->retranslate();
    //: Base of the name of a device that reports none and has no plug-in.
    m_textNoName = tr("no name");
}

void klPanelDevice::slotUpdateRuntimeSelection()
{
    updateTitle();
}

void klPanelDevice::slotUpdateRuntimeDevice()
{
    updateTitle();
}

void klPanelDevice::updateTitle()
{
    // The device alone is not enough: the index goes into the display name, and network and index
    // together tell the manager whose presets to query.
    int network = -1;
    int index = -1;
    klUtilsDevice::selection(network, index);
    klDataRuntimeDevice device;
    // With no device selected the title is emptied, so that the last device's name does not stay,
    // and no presets are asked for.
    if (!klUtilsDevice::selectedDevice(device)) {
        m_titleMain->setTitle(QString());
        return;
    }
    m_titleMain->setTitle(klUtilsDevice::displayName(device, index, m_textNoName));
    // Reached on device updates as well as on a new selection, so queryPresets() must bear
    // repeated calls for the same device.
    klTrackerManagers::instance()->managerNetwork()->queryPresets(network, index);
}

} // namespace Vek
