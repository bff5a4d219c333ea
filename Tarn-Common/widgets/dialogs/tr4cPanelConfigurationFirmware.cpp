/*
 * Formats the device's ARM, FPGA, NIOS and hardware versions into a single row of text and passes
 * a click on the change button to the dialog tracker. The device item comes from the backend
 * model, while the communicator decides whether its versions count as read at all.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include <QLabel>
#include <QPushButton>

namespace Vek {

tr4cPanelConfigurationFirmware::tr4cPanelConfigurationFirmware(QWidget* parent)
    : tr4cPanelConfiguration(parent, Kind_Change)
{
    // The row must exist before retranslate() and the update slot run, as both address it by index
    // 0.
    addRow();
    connect(m_change, &QPushButton::clicked, this, &tr4cPanelConfigurationFirmware::slotButtonChange);
    retranslate();
    slotUpdateBackendDevice();
}

void tr4cPanelConfigurationFirmware::retranslate()
{
    retranslateTitle(tr("Firmware"));
    caption(0)->setText(tr("Firmware version:"));
}

void tr4cPanelConfigurationFirmware::slotUpdateBackendDevice()
{
    tr4cDataBackendDevice* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->device();
    }
    const quint32 versions[4] = {item ? item->versionArm() : 0u, item ? item->versionFpga() : 0u,
                                 item ? item->versionNios() : 0u, item ? item->versionHardware() : 0u};
    // Not translated: the version line reads the same in every language.
    QString text = QStringLiteral("ARM: %1 FPGA: %2 NIOS: %3 Hardware: %4");
    // Versions not read are no zeros.
    const bool known =
            tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_Discover, {tr40Telegram::DiscoverParameter_Version});
    // Each arg() fills the lowest-numbered marker left, so the array must keep the order of the
    // text: ARM, FPGA, NIOS, hardware. A version of 0x1a2b becomes 00001A2B, padded to eight hex
    // digits; toUpper() also turns the label Hardware into HARDWARE.
    for (quint32 version : versions)
        text = known ? text.arg(version, 8, 16, QLatin1Char('0')).toUpper() : text.arg(tr4cUtilsNotRead::text()).toUpper();
    value(0)->setText(text);
}

void tr4cPanelConfigurationFirmware::slotButtonChange()
{
    tr4cTrackerDialogMisc::instance()->execDialogFirmware();
}

} // namespace Vek
