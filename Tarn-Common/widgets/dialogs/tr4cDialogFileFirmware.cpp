/*
 * Lets the user choose a firmware file to open or to save, with the library's file dialog limited
 * to the .wntf suffix. The constructor installs the proxy and the decorator; the two getters
 * refresh the bookmarks and run the dialog.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"

#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"
#include "common/utils/tcPointerChecker.h"
#include "Tarn-Common/utils/tr4cUtilsComboBoxDecorator.h"
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFileFirmware.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QMenu>
#include <QRegExp>

namespace Vek {

tr4cDialogFileFirmware::tr4cDialogFileFirmware(QWidget* parent) : tcDialogFile(parent)
{
    auto* checker = new tcPointerChecker(this);
    checker->add(m_proxy);
    checker->add(m_decorator);
    m_proxy = new tr4cProxyDialogFileFirmware(this);
    // The application's decorator: the current folder of "Look in" wears the highlight.
    m_decorator = new tr4cUtilsComboBoxDecorator(this);
    checker->check();
    delete checker;

    setPreviewVisible(false);
    setProxyModel(m_proxy);
    setComboBoxDecorator(m_decorator);
    setDefaultSuffix(QStringLiteral(".wntf"));
    m_proxy->setFilterRegExp(QRegExp(QStringLiteral("*.wntf"), Qt::CaseInsensitive, QRegExp::Wildcard));
    tr4cUtilsDialogFile::applyLook(this);
    // Last step of the set-up: the name filter is set nowhere else.
    retranslate();
}

// The base class goes first, then the filter text is replaced in the new language.
void tr4cDialogFileFirmware::retranslate()
{
    tcDialogFile::retranslate();
    setNameFilters(QStringList{tr("Firmware files (*.wntf)")});
}

QString tr4cDialogFileFirmware::getOpenFileName()
{
    // Places are read at every run, so a drive inserted meanwhile shows.
    tr4cUtilsDialogFile::updateBookmarks(this);
    // value(0) turns an empty list into an empty string, so a caller must test for that before
    // using the path.
    return selectFiles(AcceptOpen).value(0);
}

QString tr4cDialogFileFirmware::getSaveFileName()
{
    tr4cUtilsDialogFile::updateBookmarks(this);
    return selectFiles(AcceptSave).value(0);
}

void tr4cDialogFileFirmware::extendContextMenu(QMenu* menu)
{
    if (menu)
        tcUtilsStyleSheetWidget::set(menu, tr4cUtilsDialogFile::styleSheetMenu());
}

} // namespace Vek
