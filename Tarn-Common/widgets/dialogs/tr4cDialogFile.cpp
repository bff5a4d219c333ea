/*
 * Sets up the library's file dialog for a single suffix given by the derived class. The
 * constructor creates the filter proxy and the combo box decorator, checks both, and only then
 * hands them to the base class and applies the look.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogFile.h"

#include "Tarn-Common/utils/tr4cUtilsComboBoxDecorator.h"
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFile.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QMenu>
#include <QRegExp>

namespace Vek {

tr4cDialogFile::tr4cDialogFile(const QString& rSuffix, QWidget* parent) : tcDialogFile(parent)
{
    auto* checker = new tcPointerChecker(this);
    checker->add(m_proxy);
    checker->add(m_decorator);
    m_proxy = new tr4cProxyDialogFile(this);
    // The application's decorator: the current folder of "Look in" wears the highlight.
    m_decorator = new tr4cUtilsComboBoxDecorator(this);
    checker->check();
    delete checker;

    setPreviewVisible(false);
    setProxyModel(m_proxy);
    setComboBoxDecorator(m_decorator);
    setDefaultSuffix(QLatin1Char('.') + rSuffix);
    // The suffix comes without its dot: "wntf" gives the pattern "*.wntf", which also matches
    // names in capitals.
    m_proxy->setFilterRegExp(QRegExp(QStringLiteral("*.") + rSuffix, Qt::CaseInsensitive, QRegExp::Wildcard));
    tr4cUtilsDialogFile::applyLook(this);
}

void tr4cDialogFile::extendContextMenu(QMenu* menu)
{
    if (menu)
        tcUtilsStyleSheetWidget::set(menu, tr4cUtilsDialogFile::styleSheetMenu());
}

} // namespace Vek
