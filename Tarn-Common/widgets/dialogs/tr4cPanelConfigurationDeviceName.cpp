/*
 * Shows the device name from the backend model in a single row and opens the rename dialog from
 * the Change button. The button handler does not touch the label itself; the text changes when
 * slotUpdateBackendDevice runs.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include <QLabel>
#include <QPushButton>

namespace Vek {

tr4cPanelConfigurationDeviceName::tr4cPanelConfigurationDeviceName(QWidget* parent)
    : tr4cPanelConfiguration(parent, Kind_Change)
{
    // Has to come before retranslate and the update slot: both use row 0 unchecked, and its labels
    // are null until the row exists.
    addRow();
    connect(m_change, &QPushButton::clicked, this, &tr4cPanelConfigurationDeviceName::slotButtonChange);
    retranslate();
    slotUpdateBackendDevice();
}

void tr4cPanelConfigurationDeviceName::retranslate()
{
    retranslateTitle(tr("Information about the device"));
    caption(0)->setText(tr("Name:"));
}

void tr4cPanelConfigurationDeviceName::slotUpdateBackendDevice()
{
    tr4cDataBackendDevice* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->device();
    }
    // Whether the name was read is decided before the item is used. Unread gives the not-read
    // text, while a name that counts as known but has no item gives an empty value.
    if (!tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_Discover, {tr40Telegram::DiscoverParameter_Name}))
        value(0)->setText(tr4cUtilsNotRead::text());
    else
        value(0)->setText(item ? item->deviceName() : QString());
}

void tr4cPanelConfigurationDeviceName::slotButtonChange()
{
    tr4cTrackerDialogMisc::instance()->execDialogDeviceName();
}

} // namespace Vek
