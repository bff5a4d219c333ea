#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"

#include <QLabel>

namespace Vek {

tr4cFileSelector::tr4cFileSelector(QWidget* parent) : tcFileSelector(parent)
{
    if (QLabel* label = findChild<QLabel*>(QStringLiteral("label")))
        label->setFixedWidth(90);
}

bool tr4cFileSelector::selectFile(const QString& rPath)
{
    if (rPath.isEmpty())
        return false;
    if (!tr4cTrackerManagers::instance()->managerFirmware()->loadFile(rPath)) {
        tr4cDialogMessageBox::invalidFirmwareFile();
        return false;
    }
    setPath(rPath);
    recordPath(rPath);
    return true;
}

void tr4cFileSelector::slotDialog()
{
    selectFile(tr4cTrackerDialogFirmware::instance()->openFileName());
}

void tr4cFileSelector::slotClear()
{
    setPath(QString());
    recordPath(QString());
}

void tr4cFileSelector::recordPath(const QString& rPath)
{
    tr4cModelBackend* model = nullptr;
    tr4cDataBackendFirmware* firmware = nullptr;
    {
        tr4cLockerBackend locker;
        model = tr4cLockerBackend::model();
        firmware = model ? model->firmware() : nullptr;
    }
    if (!firmware)
        return;
    tr4cDataBackendFirmware item(*firmware);
    item.setPath(rPath);
    model->commit(item);
}

} // namespace Vek
