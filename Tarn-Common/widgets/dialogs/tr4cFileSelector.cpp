/*
 * Moves a firmware path from the browse dialog through the firmware manager into two places, the
 * visible field and the backend model's firmware item. Browsing ends in selectFile, so a chosen
 * path takes the same check as one passed in directly. setPath and recordPath run as a pair, after
 * a successful load and on clearing, which keeps field and model in step.
 */
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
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
    tr4cManagerFirmware* manager = tr4cTrackerManagers::instance()->managerFirmware();
    if (!manager->loadFile(rPath)) {
        // A file that changed while it was read may have cost the one
        // loaded before: then it is no longer offered.
        if (!path().isEmpty() && !hasFirmware())
            slotClear();
        tr4cDialogMessageBox::invalidFirmwareFile(manager->lastError());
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

// The locker lives until the return, so the item's bytes are looked at while it is held. A missing
// model or item counts as no firmware, and selectFile then clears a path still shown.
bool tr4cFileSelector::hasFirmware()
{
    tr4cLockerBackend locker;
    const tr4cModelBackend* model = tr4cLockerBackend::model();
    const tr4cDataBackendFirmware* item = model ? model->firmware() : nullptr;
    return item && !item->firmware().isEmpty();
}

void tr4cFileSelector::recordPath(const QString& rPath)
{
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.firmware(); },
                                            [&rPath](tr4cModelBackend& m, tr4cDataBackendFirmware& rItem) {
                                                // The path is set on the item first, as commit is
                                                // handed that item.
                                                rItem.setPath(rPath);
                                                m.commit(rItem);
                                            });
}

} // namespace Vek
