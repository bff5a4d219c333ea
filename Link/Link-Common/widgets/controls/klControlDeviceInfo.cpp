/*
 * Shows the selected device's address, gateway, MAC, DHCP state and up to VersionCount firmware
 * versions as rows of labels. The constructor builds and styles the labels, then calls
 * retranslate(), which sets the fixed captions and ends in slotUpdateRuntimeSelection(). That slot
 * reads the current selection and rewrites the values, so a change of language, selection or
 * device data ends in the same refresh. Apart from the translated DHCP words, the text shown comes
 * from the device or, for version captions, from its plug-in.
 */
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcVSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace Vek {

namespace {

// Stands for a value when no device is selected, and for a version without a caption.
const QString NotReported = QStringLiteral("---");

// "00001234": eight hexadecimal digits at least, upper case.
QString versionText(int iVersion)
{
    // The cast prints a negative number as its 32-bit pattern, so -1 becomes FFFFFFFF; 43981
    // becomes 0000ABCD. toUpper() is needed because arg() writes lower-case digits.
    return QStringLiteral("%1").arg(static_cast<uint>(iVersion), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

klControlDeviceInfo::klControlDeviceInfo(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    // A new child needs its own add() here as well as its creation below; check() has to stay
    // after the last creation and before the first use.
    checker.add(m_layout);
    checker.add(m_layoutVersions);
    checker.add(m_captionAddress);
    checker.add(m_valueAddress);
    checker.add(m_captionGateway);
    checker.add(m_valueGateway);
    checker.add(m_captionMac);
    checker.add(m_valueMac);
    checker.add(m_captionDhcp);
    checker.add(m_valueDhcp);
    checker.add(m_captionFirmware);
    for (int i = 0; i < VersionCount; ++i) {
        checker.add(m_captionVersions[i]);
        checker.add(m_valueVersions[i]);
    }
    checker.add(m_buttonUpdate);
    m_layout = new QGridLayout(this);
    // Created without a parent; addLayout() below hands it to m_layout, which then owns it.
    m_layoutVersions = new QGridLayout;
    m_captionAddress = new QLabel(this);
    m_valueAddress = new QLabel(this);
    m_captionGateway = new QLabel(this);
    m_valueGateway = new QLabel(this);
    m_captionMac = new QLabel(this);
    m_valueMac = new QLabel(this);
    m_captionDhcp = new QLabel(this);
    m_valueDhcp = new QLabel(this);
    m_captionFirmware = new QLabel(this);
    for (int i = 0; i < VersionCount; ++i) {
        m_captionVersions[i] = new QLabel(this);
        m_valueVersions[i] = new QLabel(this);
    }
    m_buttonUpdate = new QToolButton(this);
    checker.check();

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    QLabel* const column[] = {m_captionAddress, m_valueAddress, m_captionGateway, m_valueGateway,
                              m_captionMac, m_valueMac, m_captionDhcp, m_valueDhcp};
    // Captions and values alternate down column 0, from the address in rows 0 and 1 to DHCP in
    // rows 6 and 7. The bound has to match the array's length.
    for (int row = 0; row < 8; ++row)
        m_layout->addWidget(column[row], row, 0);
    // The heading spans both columns of row 0, which is why version i goes into row i + 1.
    m_layoutVersions->addWidget(m_captionFirmware, 0, 0, 1, 2);
    for (int i = 0; i < VersionCount; ++i) {
        m_layoutVersions->addWidget(m_captionVersions[i], i + 1, 0);
        m_layoutVersions->addWidget(m_valueVersions[i], i + 1, 1);
    }
    // Lines close together: the section has to fit a short screen.
    const QMargins margins = m_layout->contentsMargins();
    m_layout->setContentsMargins(margins.left(), 4, margins.right(), 4);
    m_layout->setVerticalSpacing(2);
    m_layoutVersions->setVerticalSpacing(2);
    // A caption as wide as its column still keeps off its value.
    m_layoutVersions->setHorizontalSpacing(8);
    // The versions sit in column 1 beside rows 0 to 4, from the address caption to the MAC
    // caption.
    m_layout->addLayout(m_layoutVersions, 0, 1, 5, 1);
    m_layout->addWidget(m_buttonUpdate, 5, 1, 2, 1);
    m_layout->addItem(new tcVSpacerItem(30), 6, 1, 3, 1);

    // The version labels are found too, since their parent is this frame and not the nested
    // layout. A label created after this loop would miss the plain text format, palette and font.
    const QList<QLabel*> labels = findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        // Captions come from the plug-in, values from the device.
        label->setTextFormat(Qt::PlainText);
        tcUtilsApplication::applyWidgetPalette(label, style->paletteTextGrey());
        QFont font = label->font();
        font.setPixelSize(14);
        label->setFont(font);
    }
    // Runs after the loop above so that the copied font already has its pixel size and only the
    // weight changes. The version captions are not listed and keep the normal weight.
    for (QLabel* caption : {m_captionAddress, m_captionGateway, m_captionFirmware, m_captionMac, m_captionDhcp}) {
        QFont font = caption->font();
        font.setWeight(75);
        caption->setFont(font);
    }

    // Firmware updates are the configuration program's: the button waits
    // for a use and stays hidden.
    m_buttonUpdate->setIcon(QIcon(QStringLiteral(":/pixmaps/buttons/button_update.png")));
    m_buttonUpdate->setIconSize(QSize(24, 24));
    m_buttonUpdate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_buttonUpdate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tcUtilsStyleSheetWidget::set(m_buttonUpdate, style->styleSheetQToolButton());
    // An explicit hide() lasts when the parent is shown, and the layout gives a hidden button no
    // room.
    m_buttonUpdate->hide();

    // Comes last because it writes to the labels and also fills in the values, so the control is
    // complete before any slot is called.
    retranslate();
}

klControlDeviceInfo::~klControlDeviceInfo() = default;

void klControlDeviceInfo::retranslate()
{
    m_captionAddress->setText(tr("Address"));
    m_captionGateway->setText(tr("Gateway"));
    m_captionMac->setText(tr("MAC"));
    //: The protocol's name; it stays the same in every language.
    m_captionDhcp->setText(tr("DHCP"));
    m_captionFirmware->setText(tr("Firmware version"));
    m_buttonUpdate->setText(tr("Update firmware"));
    //: DHCP switched on.
    m_textDhcpOn = tr("On");
    //: DHCP switched off.
    m_textDhcpOff = tr("Off");
    // The DHCP value and the plug-in's version captions in the new language.
    slotUpdateRuntimeSelection();
}

// Keeps nothing of the device between calls, so it can be called at any time and repeatedly.
void klControlDeviceInfo::slotUpdateRuntimeSelection()
{
    klDataRuntimeDevice device;
    // Stays empty without a selection or a plug-in, which turns every version row below into an
    // empty caption and "---".
    QStringList captions;
    if (!klUtilsDevice::selectedDevice(device)) {
        m_valueAddress->setText(NotReported);
        m_valueGateway->setText(NotReported);
        m_valueMac->setText(NotReported);
        m_valueDhcp->setText(NotReported);
    } else {
        m_valueAddress->setText(device.hostAddress().toString());
        m_valueGateway->setText(device.gateway().toString());
        m_valueMac->setText(device.mac().toString());
        m_valueDhcp->setText(device.dhcpEnabled() ? m_textDhcpOn : m_textDhcpOff);
        const QString type = device.deviceType();
        if (klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type))
            captions = plugin->versionLabels(type);
    }
    // The order ties versionA() to the plug-in's first caption, versionB() to the second and so
    // on. Raising VersionCount alone would leave the added entries at zero.
    const int versions[VersionCount] = {device.versionA(), device.versionB(), device.versionC(), device.versionD()};
    for (int i = 0; i < VersionCount; ++i) {
        // value() gives an empty string past the end of the list: with two captions, rows 2 and 3
        // show no caption and "---". Captions beyond VersionCount are ignored.
        const QString caption = captions.value(i);
        m_captionVersions[i]->setText(caption);
        m_valueVersions[i]->setText(caption.isEmpty() ? NotReported : versionText(versions[i]));
    }
}

void klControlDeviceInfo::slotUpdateRuntimeDevice()
{
    // The signal's slot gets no hint of what changed, so everything is read again.
    slotUpdateRuntimeSelection();
}

} // namespace Vek
