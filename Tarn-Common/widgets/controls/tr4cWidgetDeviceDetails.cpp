/*
 * Shows a device's names, versions, address and MAC address as label texts in three group boxes.
 * The constructor builds and styles the labels and fills the values with the not-read text;
 * slotUpdateBackendDevice() later replaces them, taking the data from the backend model and asking
 * the communicator which of it is known. No copy of the data is kept beside the labels, so the
 * getters hand back display text, the not-read text included.
 */
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcLabelElided.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace Vek {

// Pointers are registered with the checker while still null and assigned afterwards. A new member
// needs its add() before its new, and both before check(), since the code below check() uses the
// pointers without testing them.
tr4cWidgetDeviceDetails::tr4cWidgetDeviceDetails(QWidget* parent) : QWidget(parent)
{
    tcPointerChecker checker(this);
    // Addresses of the members, as the pointers themselves are still null here. The one table
    // serves to register, create and style the labels; a label left out of it would still be null
    // when the layouts and retranslate() use it.
    QLabel** labels[] = {&m_captionName, &m_valueName, &m_captionDefaultName, &m_valueDefaultName,
                         &m_captionArm,  &m_valueArm,  &m_captionFpga,        &m_valueFpga,
                         &m_captionNios, &m_valueNios, &m_captionHardware,    &m_valueHardware,
                         &m_captionMac,  &m_valueMac,  &m_captionAddress,     &m_valueAddress};
    checker.add(m_layout);
    checker.add(m_groupDevice);
    checker.add(m_groupVersions);
    checker.add(m_groupNetwork);
    checker.add(m_layoutDevice);
    checker.add(m_layoutVersions);
    checker.add(m_layoutNetwork);
    for (QLabel** label : labels)
        checker.add(*label);
    m_layout = new QGridLayout(this);
    m_groupDevice = new QGroupBox(this);
    m_groupVersions = new QGroupBox(this);
    m_groupNetwork = new QGroupBox(this);
    // Each layout is built on its group box. The labels start as children of this widget and move
    // into their box when addWidget() puts them in its layout.
    m_layoutDevice = new QGridLayout(m_groupDevice);
    m_layoutVersions = new QGridLayout(m_groupVersions);
    m_layoutNetwork = new QGridLayout(m_groupNetwork);
    for (QLabel** label : labels) {
        // The names come from the device: cut to the room there is.
        const bool name = label == &m_valueName || label == &m_valueDefaultName;
        *label = name ? new tcLabelElided(this) : new QLabel(this);
    }
    checker.check();

    // The names on a row of their own, the whole width: beside the two
    // other boxes a name within its sixteen characters was cut.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_groupDevice, 0, 0, 1, 2);
    m_layout->addWidget(m_groupVersions, 1, 0);
    m_layout->addWidget(m_groupNetwork, 1, 1);
    // Four numbers beside four captions take more than an address.
    m_layout->setColumnStretch(0, 3);
    // Shares of 3 to 2: of 500 pixels the versions get about 300 and the network about 200, as
    // long as neither box needs more.
    m_layout->setColumnStretch(1, 2);

    m_layoutDevice->addWidget(m_captionName, 0, 0);
    m_layoutDevice->addWidget(m_valueName, 0, 1);
    m_layoutDevice->addWidget(m_captionDefaultName, 1, 0);
    m_layoutDevice->addWidget(m_valueDefaultName, 1, 1);

    // Two pairs to a row: captions in columns 0 and 2, values in 1 and 3. That keeps this box at
    // two rows, like the network box beside it.
    m_layoutVersions->addWidget(m_captionArm, 0, 0);
    m_layoutVersions->addWidget(m_valueArm, 0, 1);
    m_layoutVersions->addWidget(m_captionFpga, 0, 2);
    m_layoutVersions->addWidget(m_valueFpga, 0, 3);
    m_layoutVersions->addWidget(m_captionNios, 1, 0);
    m_layoutVersions->addWidget(m_valueNios, 1, 1);
    m_layoutVersions->addWidget(m_captionHardware, 1, 2);
    m_layoutVersions->addWidget(m_valueHardware, 1, 3);

    m_layoutNetwork->addWidget(m_captionAddress, 0, 0);
    m_layoutNetwork->addWidget(m_valueAddress, 0, 1);
    m_layoutNetwork->addWidget(m_captionMac, 1, 0);
    m_layoutNetwork->addWidget(m_valueMac, 1, 1);
    // Three boxes share the About dialog's fixed width: tight insides keep
    // eight-digit versions and the MAC address whole.
    for (QGridLayout* layout : {m_layoutDevice, m_layoutVersions, m_layoutNetwork}) {
        layout->setContentsMargins(4, 2, 4, 2);
        layout->setHorizontalSpacing(4);
    }
    // Each value beside its caption; the room to spare goes to the names
    // and to the right of the address.
    m_layoutDevice->setColumnStretch(1, 1);
    // Column 2 holds no widget. As the only column with a stretch it takes the spare width, which
    // keeps caption and value together on the left.
    m_layoutNetwork->setColumnStretch(2, 1);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    for (QGroupBox* group : {m_groupDevice, m_groupVersions, m_groupNetwork})
        tcUtilsStyleSheetWidget::set(group, style->styleSheetQGroupBox());
    for (QLabel** label : labels)
        tcUtilsApplication::applyWidgetPalette(*label, style->paletteLabel());

    retranslate();
    // Nothing is read before the first update.
    for (QLabel* value : {m_valueName, m_valueDefaultName, m_valueArm, m_valueFpga, m_valueNios, m_valueHardware,
                          m_valueMac, m_valueAddress})
        value->setText(tr4cUtilsNotRead::text());
}

// Touches titles and captions only. The values keep their texts, so a language change neither
// loses them nor needs a new device update.
void tr4cWidgetDeviceDetails::retranslate()
{
    m_groupDevice->setTitle(tr("Device"));
    m_groupVersions->setTitle(tr("Versions"));
    m_groupNetwork->setTitle(tr("Network"));
    m_captionName->setText(tr("Device Name:"));
    m_captionDefaultName->setText(tr("Default Name:"));
    //: A name; it stays the same in every language.
    m_captionArm->setText(tr("ARM:"));
    //: A name; it stays the same in every language.
    m_captionFpga->setText(tr("FPGA:"));
    //: A name; it stays the same in every language.
    m_captionNios->setText(tr("NIOS:"));
    m_captionHardware->setText(tr("Hardware:"));
    //: A name; it stays the same in every language.
    m_captionMac->setText(tr("MAC:"));
    m_captionAddress->setText(tr("Address:"));
}

// Pads with zeros to eight digits in base 16: 0x1A2B gives "00001a2b", and toUpper() makes it
// "00001A2B". The largest 32-bit value has just eight digits, so the length is the same for every
// version.
QString tr4cWidgetDeviceDetails::versionText(quint32 iVersion)
{
    return QStringLiteral("%1").arg(iVersion, 8, 16, QLatin1Char('0')).toUpper();
}

// Works in two steps: copy the values while the locker exists, then decide for each label whether
// its value is shown. A value present in the model still reads as not read until the communicator
// knows its parameter.
void tr4cWidgetDeviceDetails::slotUpdateBackendDevice()
{
    QString name;
    QString defaultName;
    // In the order ARM, FPGA, NIOS, hardware; the labels below pick their number by this index.
    quint32 versions[4] = {0, 0, 0, 0};
    QHostAddress address;
    tcMacAddress mac;
    {
        // Held to the end of this block only. The device pointer must not be used beyond it, which
        // is why the values are copied out and the labels are set afterwards from the copies.
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        // Without a model or a device the locals keep their start values: empty names, zero
        // versions and a null address.
        if (const tr4cDataBackendDevice* device = model ? model->device() : nullptr) {
            name = device->deviceName();
            defaultName = device->deviceDefaultName();
            versions[0] = device->versionArm();
            versions[1] = device->versionFpga();
            versions[2] = device->versionNios();
            versions[3] = device->versionHardware();
            address = device->hostAddress();
            mac = device->macAddress();
        }
    }
    // What the device has not reported reads "---", not a zero version or
    // an empty MAC address.
    const auto known = [](tr40Telegram::DiscoverParameter eParameter) {
        return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_Discover, {eParameter});
    };
    const QString none = tr4cUtilsNotRead::text();
    m_valueName->setText(known(tr40Telegram::DiscoverParameter_Name) ? name : none);
    m_valueDefaultName->setText(known(tr40Telegram::DiscoverParameter_DefaultName) ? defaultName : none);
    // One parameter covers all four numbers, so they change between placeholder and value
    // together. A known version of 0 shows as "00000000".
    const bool versionsKnown = known(tr40Telegram::DiscoverParameter_Version);
    m_valueArm->setText(versionsKnown ? versionText(versions[0]) : none);
    m_valueFpga->setText(versionsKnown ? versionText(versions[1]) : none);
    m_valueNios->setText(versionsKnown ? versionText(versions[2]) : none);
    m_valueHardware->setText(versionsKnown ? versionText(versions[3]) : none);
    // Three cases: the placeholder while the parameter is not known, an empty label for a known
    // but null address, else the address as text.
    m_valueAddress->setText(!known(tr40Telegram::DiscoverParameter_IpPortMask) ? none
                            : address.isNull()                                 ? QString()
                                                                               : address.toString());
    m_valueMac->setText(known(tr40Telegram::DiscoverParameter_MacAddress) ? mac.toString() : none);
}

// Like the getters below, asks the label and not the model: the answer is as old as the last
// update.
QString tr4cWidgetDeviceDetails::deviceName() const
{
    return m_valueName->text();
}

QString tr4cWidgetDeviceDetails::deviceDefaultName() const
{
    return m_valueDefaultName->text();
}

// Text from versionText() or the not-read text, so it is not always a hexadecimal number.
QString tr4cWidgetDeviceDetails::versionArm() const
{
    return m_valueArm->text();
}

QString tr4cWidgetDeviceDetails::versionFpga() const
{
    return m_valueFpga->text();
}

QString tr4cWidgetDeviceDetails::versionNios() const
{
    return m_valueNios->text();
}

QString tr4cWidgetDeviceDetails::versionHardware() const
{
    return m_valueHardware->text();
}

QString tr4cWidgetDeviceDetails::macAddress() const
{
    return m_valueMac->text();
}

// Can also be empty, when the address is known but null.
QString tr4cWidgetDeviceDetails::address() const
{
    return m_valueAddress->text();
}

} // namespace Vek
