#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTemperature.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"

#include <QLabel>

namespace Vek {

namespace {

enum Row { Row_Fpga, Row_Pcb, Row_Lm63, Row_Count };

} // namespace

tr4cPanelConfigurationTemperature::tr4cPanelConfigurationTemperature(QWidget* parent)
    : tr4cPanelConfiguration(parent, Kind_Sensor)
{
    for (int row = 0; row < Row_Count; ++row) {
        addRow();
        caption(row)->setFixedWidth(200);
    }
    caption(Row_Lm63)->hide();
    value(Row_Lm63)->hide();
    unit(Row_Lm63)->hide();
    retranslate();
    slotUpdateBackendDeviceSensors();
}

void tr4cPanelConfigurationTemperature::retranslate()
{
    retranslateTitle(tr("Temperatures"));
    //: The chip's name: stays the same in every language.
    caption(Row_Fpga)->setText(tr("FPGA:"));
    caption(Row_Pcb)->setText(tr("Main board:"));
    //: The sensor chip's name: stays the same in every language.
    caption(Row_Lm63)->setText(tr("LM63:"));
    for (int row = 0; row < Row_Count; ++row)
        //: The unit sign: stays the same in every language.
        unit(row)->setText(tr("&deg;C"));
}

void tr4cPanelConfigurationTemperature::slotUpdateBackendDeviceSensors()
{
    tr4cDataBackendDeviceSensors* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->deviceSensors();
    }
    // A temperature not read is no zero degrees.
    const bool known = tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetTemperatureAndFanStatus);
    const auto text = [known](int iValue) { return known ? QString::number(iValue) : tr4cUtilsNotRead::text(); };
    value(Row_Fpga)->setText(text(item ? item->temperatureFpga() : 0));
    value(Row_Pcb)->setText(text(item ? item->temperaturePcb() : 0));
    value(Row_Lm63)->setText(text(item ? item->temperatureLm63() : 0));
}

} // namespace Vek
