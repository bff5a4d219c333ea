#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

namespace Vek {

tr4cDialogFirmware::tr4cDialogFirmware(QWidget* parent) : QDialog(parent) {}

void tr4cDialogFirmware::slotUpdate()
{
    tr4cModelBackend* model = nullptr;
    tr4cDataBackendCommunicator* communicator = nullptr;
    {
        tr4cLockerBackend locker;
        model = tr4cLockerBackend::model();
        communicator = model ? model->communicator() : nullptr;
    }
    // Nothing clears it: the update ends with the device restarting.
    if (communicator) {
        communicator->setFirmwareUpdate(true);
        model->commit(*communicator);
    }
    accept();
}

} // namespace Vek
