#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"

#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

namespace Vek {

tr4cDialogFileSession::tr4cDialogFileSession(QWidget* parent) : tr4cDialogFile(QStringLiteral("tarn40session"), parent)
{
    // Places once: the drives readable when the dialog was made.
    tr4cUtilsDialogFile::updateBookmarks(this);
    retranslate();
}

void tr4cDialogFileSession::retranslate()
{
    tcDialogFile::retranslate();
    setNameFilters(QStringList{tr("Tarn-40 Session files (*.tarn40session)")});
}

QString tr4cDialogFileSession::getOpenFileName()
{
    return selectFiles(AcceptOpen).value(0);
}

QString tr4cDialogFileSession::getSaveFileName(const SaveFunction& rSave)
{
    return selectFiles(AcceptSave, rSave).value(0);
}

} // namespace Vek
