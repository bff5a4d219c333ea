/*
 * Puts a tcProxyComboBox between the caller's model and the combo box, and shows its rows in a
 * separate QListView. The constructor wires both once; afterwards setModel() changes just the
 * proxy's source, and each change of the current index goes to the proxy's slot.
 */
#include "common/widgets/controls/tcComboBoxView.h"

#include "common/widgets/models/tcProxyComboBox.h"
#include "common/utils/tcPointerChecker.h"

#include <QListView>

namespace Vek {

tcComboBoxView::tcComboBoxView(QWidget* parent) : QComboBox(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_view);
    checker.add(m_proxy);
    m_view = new QListView(this);
    m_proxy = new tcProxyComboBox(this);
    checker.check();

    QComboBox::setView(m_view);
    m_view->setObjectName(QStringLiteral("comboboxlistview"));
    // Qualified on purpose: the plain name is this class's setModel(), which would make the proxy
    // its own source.
    QComboBox::setModel(m_proxy);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), m_proxy, &tcProxyComboBox::slotCurrentIndex);
}

void tcComboBoxView::setModel(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
}

void tcComboBoxView::setDecorator(tcUtilsComboBoxDecorator* decorator)
{
    m_proxy->setDecorator(decorator);
}

QListView* tcComboBoxView::listView() const
{
    return m_view;
}

tcProxyComboBox* tcComboBoxView::proxy() const
{
    return m_proxy;
}

} // namespace Vek
