/*
 * Shows two fan speeds from the backend's sensor item as rows of caption, number and RPM unit. The
 * constructor fills them once, and slotUpdateBackendDeviceSensors refreshes both together.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFan.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"

#include <QLabel>

namespace Vek {

tr4cPanelConfigurationFan::tr4cPanelConfigurationFan(QWidget* parent) : tr4cPanelConfiguration(parent, Kind_Sensor)
{
    // Two rows, matching indexes 0 and 1 used below; a further fan needs its own addRow before
    // retranslate.
    addRow();
    addRow();
    retranslate();
    slotUpdateBackendDeviceSensors();
}

void tr4cPanelConfigurationFan::retranslate()
{
    retranslateTitle(tr("Fans speed"));
    caption(0)->setText(tr("Fan 1:"));
    caption(1)->setText(tr("Fan 2:"));
    unit(0)->setText(tr("RPM"));
    unit(1)->setText(tr("RPM"));
}

void tr4cPanelConfigurationFan::slotUpdateBackendDeviceSensors()
{
    tr4cDataBackendDeviceSensors* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->deviceSensors();
    }
    // A speed not read is no stopped fan.
    const bool known = tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetTemperatureAndFanStatus);
    // One flag covers both fans. When known, 1200 becomes "1200" and a missing item shows "0";
    // when not, the number is ignored and both rows show the not-read text.
    const auto text = [known](int iValue) { return known ? QString::number(iValue) : tr4cUtilsNotRead::text(); };
    value(0)->setText(text(item ? item->speedFan1() : 0));
    value(1)->setText(text(item ? item->speedFan2() : 0));
}

} // namespace Vek
