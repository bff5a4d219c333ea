/*
 * Opens and saves session files through a dialog that the constructor configures once: a filtering
 * proxy, a combo box decorator, bookmarks, suffix and look. Both path getters run the inherited
 * selectFiles() and differ in accept mode and in the save function. retranslate() sets the name
 * filter again, because its text is translated.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"

#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"
#include "common/utils/tcPointerChecker.h"
#include "Tarn-Common/utils/tr4cUtilsComboBoxDecorator.h"
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFileSession.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QMenu>
#include <QRegExp>

namespace Vek {

tr4cDialogFileSession::tr4cDialogFileSession(QWidget* parent) : tcDialogFile(parent)
{
    // Both members are registered while still unset and checked after the last allocation, so keep
    // the order add, create, check.
    auto* checker = new tcPointerChecker(this);
    checker->add(m_proxy);
    checker->add(m_decorator);
    m_proxy = new tr4cProxyDialogFileSession(this);
    // The application's decorator: the current folder of "Look in" wears the highlight.
    m_decorator = new tr4cUtilsComboBoxDecorator(this);
    checker->check();
    delete checker;

    setPreviewVisible(false);
    setProxyModel(m_proxy);
    setComboBoxDecorator(m_decorator);
    // Places once: the drives readable when the dialog was made.
    tr4cUtilsDialogFile::updateBookmarks(this);
    setDefaultSuffix(QStringLiteral(".tarn40session"));
    m_proxy->setFilterRegExp(QRegExp(QStringLiteral("*.tarn40session"), Qt::CaseInsensitive, QRegExp::Wildcard));
    tr4cUtilsDialogFile::applyLook(this);
    retranslate();
}

void tr4cDialogFileSession::retranslate()
{
    tcDialogFile::retranslate();
    setNameFilters(QStringList{tr("Tarn-40 Session files (*.tarn40session)")});
}

QString tr4cDialogFileSession::getOpenFileName()
{
    // value(0) yields an empty string when the list is empty, where an index access would be
    // invalid.
    return selectFiles(AcceptOpen).value(0);
}

QString tr4cDialogFileSession::getSaveFileName(const SaveFunction& rSave)
{
    return selectFiles(AcceptSave, rSave).value(0);
}

void tr4cDialogFileSession::extendContextMenu(QMenu* menu)
{
    if (menu)
        tcUtilsStyleSheetWidget::set(menu, tr4cUtilsDialogFile::styleSheetMenu());
}

} // namespace Vek
