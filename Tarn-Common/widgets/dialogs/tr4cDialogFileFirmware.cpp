#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"

#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

namespace Vek {

tr4cDialogFileFirmware::tr4cDialogFileFirmware(QWidget* parent) : tr4cDialogFile(QStringLiteral("wntf"), parent)
{
    retranslate();
}

void tr4cDialogFileFirmware::retranslate()
{
    tcDialogFile::retranslate();
    setNameFilters(QStringList{tr("Firmware files (*.wntf)")});
}

QString tr4cDialogFileFirmware::getOpenFileName()
{
    // Places are read at every run, so a drive inserted meanwhile shows.
    tr4cUtilsDialogFile::updateBookmarks(this);
    return selectFiles(AcceptOpen).value(0);
}

QString tr4cDialogFileFirmware::getSaveFileName()
{
    tr4cUtilsDialogFile::updateBookmarks(this);
    return selectFiles(AcceptSave).value(0);
}

} // namespace Vek
