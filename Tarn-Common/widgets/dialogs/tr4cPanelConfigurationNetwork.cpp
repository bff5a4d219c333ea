/*
 * Shows the device's MAC address, DHCP state and IP settings in one row each, and passes a click
 * on the change button to the dialog tracker. The update slot combines two sources: the backend
 * model supplies the values, the communicator says which of them have been read.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationNetwork.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include <QLabel>
#include <QPushButton>

namespace Vek {

namespace {

// The values double as row indexes for caption() and value(), in the order the constructor adds
// the rows. Row_Count must stay last because it bounds that loop.
enum Row { Row_Mac, Row_Dhcp, Row_Address, Row_Mask, Row_Gateway, Row_Count };

} // namespace

tr4cPanelConfigurationNetwork::tr4cPanelConfigurationNetwork(QWidget* parent)
    : tr4cPanelConfiguration(parent, Kind_Change)
{
    for (int row = 0; row < Row_Count; ++row)
        addRow();
    connect(m_change, &QPushButton::clicked, this, &tr4cPanelConfigurationNetwork::slotButtonChange);
    retranslate();
    slotUpdateBackendDevice();
}

void tr4cPanelConfigurationNetwork::retranslate()
{
    retranslateTitle(tr("Network configuration"));
    caption(Row_Mac)->setText(tr("MAC adress:"));
    //: The protocol's name: stays the same in every language.
    caption(Row_Dhcp)->setText(tr("DHCP:"));
    caption(Row_Address)->setText(tr("IP address:"));
    caption(Row_Mask)->setText(tr("Net mask:"));
    caption(Row_Gateway)->setText(tr("Gateway:"));
    // The update slot writes these two words into the DHCP row, so they must be set before the
    // call below, which redraws that row in the new language.
    m_enabled = tr("Enabled");
    m_disabled = tr("Disabled");
    slotUpdateBackendDevice();
}

void tr4cPanelConfigurationNetwork::slotUpdateBackendDevice()
{
    tr4cDataBackendDevice* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->device();
    }
    // What the device has not reported reads "---", not an all-zero MAC
    // address or an empty address.
    const auto known = [](tr40Telegram::DiscoverParameter eParameter) {
        return tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_Discover, {eParameter});
    };
    const QString none = tr4cUtilsNotRead::text();
    // One parameter covers address, mask and gateway, so these three rows change between known and
    // not read together.
    const bool addressKnown = known(tr40Telegram::DiscoverParameter_IpPortMask);
    if (!known(tr40Telegram::DiscoverParameter_MacAddress))
        value(Row_Mac)->setText(none);
    else
        value(Row_Mac)->setText(item ? item->macAddress().toString() : tcMacAddress().toString());
    value(Row_Dhcp)->setText(item && item->dhcpEnabled() ? m_enabled : m_disabled);
    // Three outcomes, here and in the next two rows: the not-read text while unreported, an empty
    // label when reported but without a device item, otherwise the address.
    value(Row_Address)->setText(!addressKnown ? none : item ? item->hostAddress().toString() : QString());
    value(Row_Mask)->setText(!addressKnown ? none : item ? item->hostMask().toString() : QString());
    value(Row_Gateway)->setText(!addressKnown ? none : item ? item->hostGateway().toString() : QString());
}

void tr4cPanelConfigurationNetwork::slotButtonChange()
{
    tr4cTrackerDialogMisc::instance()->execDialogNetwork();
}

} // namespace Vek
