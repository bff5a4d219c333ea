#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFan.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

#include <QLabel>

namespace Vek {

tr4cPanelConfigurationFan::tr4cPanelConfigurationFan(QWidget* parent) : tr4cPanelConfiguration(parent, Kind_Sensor)
{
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
    value(0)->setText(QString::number(item ? item->speedFan1() : 0));
    value(1)->setText(QString::number(item ? item->speedFan2() : 0));
}

} // namespace Vek
