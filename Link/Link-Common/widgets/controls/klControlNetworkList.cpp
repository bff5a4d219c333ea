/*
 * Gives a list view of networks its own accessibility tree, so that a screen reader gets the text,
 * place and state of every row. Constructing the first list installs a factory, which Qt then asks
 * for an interface and which answers for this one class name. The list's interface makes row
 * interfaces on demand in child(), registers them with Qt and keeps their ids next to persistent
 * indexes in m_rows. Later look-ups reuse those entries, and the next child() call with a number
 * in range deletes the ones whose row has gone.
 */
#include "Link/Link-Common/widgets/controls/klControlNetworkList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

namespace Vek {

namespace {

// One row of the list. Qt's own rows never report a disabled state.
class klAccessibleNetworkRow : public QAccessibleInterface
{
public:
    klAccessibleNetworkRow(QListView* pView, const QModelIndex& rIndex) : m_view(pView), m_index(rIndex) {}

    // Turns false when the view is destroyed or the model drops the row, because the guarded
    // pointer and the persistent index clear themselves. A reader may still hold the interface
    // then, so text(), rect() and state() ask this first.
    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text eText) const override
    {
        if (!isValid())
            return QString();
        if (eText == QAccessible::Name)
            return m_index.data(Qt::DisplayRole).toString();
        if (eText == QAccessible::Description)
            return m_index.data(Qt::ToolTipRole).toString();
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The rectangle is relative to the viewport, so the viewport, not the view with its frame,
        // has to map it to the screen.
        const QRect area = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const Qt::ItemFlags flags = m_index.flags();
        // Taken from the model's flags, apart from the selectable state: a row can be reported
        // disabled and still be selectable.
        state.disabled = !(flags & Qt::ItemIsEnabled);
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
        }
        if (const QItemSelectionModel* selection = m_view->selectionModel()) {
            state.selected = selection->isSelected(m_index);
            state.focused = selection->currentIndex() == m_index;
        }
        // A row scrolled wholly out of the viewport is invisible; one that shows in part is not.
        state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(m_index));
        return state;
    }

private:
    QPointer<QListView> m_view;
    QPersistentModelIndex m_index;
};

// The list: its children are the rows, one interface per row for as long
// as the row exists.
class klAccessibleNetworkList : public QAccessibleWidget
{
public:
    explicit klAccessibleNetworkList(QListView* pView) : QAccessibleWidget(pView, QAccessible::List) {}

    ~klAccessibleNetworkList() override
    {
        // The rows were registered with Qt, so they are deleted through their ids, which also
        // takes them out of Qt's register.
        for (const Row& row : qAsConst(m_rows))
            QAccessible::deleteAccessibleInterface(row.id);
    }

    int childCount() const override
    {
        const QAbstractItemModel* model = view()->model();
        return model ? model->rowCount(view()->rootIndex()) : 0;
    }

    QAccessibleInterface* child(int iIndex) const override
    {
        const QAbstractItemModel* model = view()->model();
        if (!model || iIndex < 0 || iIndex >= childCount())
            return nullptr;
        // Cleaning up here keeps m_rows from growing with every rebuild of the model.
        forgetRemoved();
        const QModelIndex index = model->index(iIndex, view()->modelColumn(), view()->rootIndex());
        // The same row has to give the same interface each time, since indexOfChild() finds a row
        // by comparing pointers.
        for (const Row& row : qAsConst(m_rows)) {
            if (row.index == index)
                return QAccessible::accessibleInterface(row.id);
        }
        auto* row = new klAccessibleNetworkRow(view(), index);
        // Registering hands the interface to Qt; only the id is kept, and it is needed to find or
        // delete the row later.
        m_rows.append(Row{QPersistentModelIndex(index), QAccessible::registerAccessibleInterface(row)});
        return row;
    }

    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        for (const Row& row : qAsConst(m_rows)) {
            // The row number comes from the persistent index, so it is right even after rows
            // moved: a row made as 0 that now stands third gives 2.
            if (QAccessible::accessibleInterface(row.id) == pChild)
                return row.index.isValid() ? row.index.row() : -1;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int iX, int iY) const override
    {
        // The point comes in screen coordinates. Below the last row there is no index, and the
        // answer is null.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(iX, iY)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return current.isValid() ? child(current.row()) : nullptr;
    }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }

    // Rows the model dropped (a rebuild drops them all) lose their interfaces.
    void forgetRemoved() const
    {
        // Runs backwards, so that removing an entry does not shift those still to be looked at.
        for (int i = m_rows.size() - 1; i >= 0; --i) {
            if (m_rows.at(i).index.isValid())
                continue;
            QAccessible::deleteAccessibleInterface(m_rows.at(i).id);
            m_rows.removeAt(i);
        }
    }

    // Followed by the model as rows move; a few networks at most.
    struct Row
    {
        QPersistentModelIndex index;
        QAccessible::Id id;
    };
    // Mutable because the const child() fills and cleans it as a cache.
    mutable QList<Row> m_rows;
};

QAccessibleInterface* networkListFactory(const QString& rClass, QObject* pObject)
{
    // Qt passes the class name with its namespace, so this text has to follow a rename of either.
    // Null lets Qt go on to other factories and to the base class.
    if (rClass == QLatin1String("Vek::klControlNetworkList") && pObject && pObject->isWidgetType())
        return new klAccessibleNetworkList(static_cast<QListView*>(pObject));
    return nullptr;
}

} // namespace

klControlNetworkList::klControlNetworkList(QWidget* parent) : QListView(parent)
{
    // A local static is initialised once, so further lists do not install the factory again.
    static const bool s_installed = [] {
        QAccessible::installFactory(networkListFactory);
        return true;
    }();
    Q_UNUSED(s_installed)
}

klControlNetworkList::~klControlNetworkList() = default;

} // namespace Vek
