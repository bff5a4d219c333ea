#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"

#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsMemory.h"
#include "common/widgets/controls/tcVSpacerItem.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace Vek {

klControlDeviceList::klControlDeviceList(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    m_layout = new QVBoxLayout(this);
    checker.check();
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Grows with its items as it lays them out: else, in its scroll area,
    // new items overlapped until the area had grown it a turn later.
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
    m_layout->addItem(new tcVSpacerItem);
    m_releaseTimer = new QTimer(this);
    m_releaseTimer->setSingleShot(true);
    m_releaseTimer->setInterval(ReleaseDelay);
    connect(m_releaseTimer, &QTimer::timeout, this, [this] {
        m_releaseDue = false;
        releaseDeleted();
    });
    m_spareTimer = new QTimer(this);
    m_spareTimer->setSingleShot(true);
    connect(m_spareTimer, &QTimer::timeout, this, &klControlDeviceList::disposeSpares);
}

klControlDeviceList::~klControlDeviceList() = default;

void klControlDeviceList::addItem(QWidget* pItem)
{
    addItems({pItem});
}

void klControlDeviceList::addItems(const QList<QWidget*>& rItems)
{
    // Laid out once, when all are in: shown in a list whose layout is on,
    // each item laid the whole list out again. Laid out before the window
    // paints again, so that no item is ever painted where it does not stay.
    if (rItems.isEmpty())
        return;
    m_layout->setEnabled(false);
    for (QWidget* item : rItems) {
        if (!item)
            continue;
        m_items.append(item);
        m_layout->insertWidget(m_items.size() - 1, item);
        // Shown now rather than in a later turn, so that its cost falls in
        // the pass that made it.
        item->show();
    }
    m_layout->setEnabled(true);
    m_layout->activate();
}

void klControlDeviceList::clear()
{
    removeFrom(0);
}

void klControlDeviceList::removeFrom(int iFrom)
{
    iFrom = qMax(iFrom, 0);
    while (m_items.size() > iFrom) {
        QWidget* item = m_items.takeLast();
        // Until the event loop deletes it, a removed item must no longer
        // act on its device's connection events.
        bool selected = false;
        if (auto* device = qobject_cast<klControlDeviceItem*>(item)) {
            selected = device->isSelected();
            device->setDeviceIndex(-1);
        }
        // Taken by its place (the items come first, in order): a search
        // for each of a thousand items cost the square of the list.
        QLayoutItem* place = m_layout->itemAt(m_items.size());
        if (place && place->widget() == item)
            delete m_layout->takeAt(m_items.size());
        else
            m_layout->removeWidget(item);
        FocusPolicies focus = putAway(item);
        if (m_spareLife > 0) {
            m_spares.append({item, focus, selected});
            m_spareTimer->start(m_spareLife);
        } else {
            dispose(item);
        }
    }
}

void klControlDeviceList::dispose(QWidget* pItem)
{
    if (m_removed.isEmpty())
        QMetaObject::invokeMethod(this, "slotDeleteRemoved", Qt::QueuedConnection);
    m_removed.append(pItem);
}

void klControlDeviceList::setSpareLife(int iMilliseconds)
{
    m_spareLife = qMax(0, iMilliseconds);
    if (m_spareLife == 0)
        disposeSpares();
}

QWidget* klControlDeviceList::takeSpare(bool* pWasSelected)
{
    while (!m_spares.isEmpty()) {
        const Spare spare = m_spares.takeLast();
        if (!spare.item)
            continue;
        for (const auto& widget : spare.focus) {
            if (widget.first)
                widget.first->setFocusPolicy(widget.second);
        }
        if (pWasSelected)
            *pWasSelected = spare.selected;
        // The rest are kept while items are still taken.
        if (!m_spares.isEmpty())
            m_spareTimer->start(m_spareLife);
        return spare.item;
    }
    m_spareTimer->stop();
    return nullptr;
}

QList<QWidget*> klControlDeviceList::spares() const
{
    QList<QWidget*> items;
    for (const Spare& spare : m_spares) {
        if (spare.item)
            items.append(spare.item);
    }
    return items;
}

void klControlDeviceList::disposeSpares()
{
    m_spareTimer->stop();
    const QList<Spare> spares = std::exchange(m_spares, {});
    for (const Spare& spare : spares) {
        if (spare.item)
            dispose(spare.item);
    }
}

klControlDeviceList::FocusPolicies klControlDeviceList::putAway(QWidget* pItem)
{
    FocusPolicies focus;
    // The focus leaves the way it does for a hidden widget.
    if (pItem->isAncestorOf(QApplication::focusWidget())) {
        pItem->hide();
        return focus;
    }
    // Moved out of sight rather than hidden: hiding tells a screen reader
    // of every widget in it, one message each, and a Refresh removes
    // thousands; a move tells nothing. Out of the focus chain as well.
    QList<QWidget*> inside = pItem->findChildren<QWidget*>();
    inside.prepend(pItem);
    for (QWidget* widget : qAsConst(inside)) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        focus.append({widget, widget->focusPolicy()});
        widget->setFocusPolicy(Qt::NoFocus);
    }
    pItem->move(pItem->x(), -pItem->height() - 1);
    return focus;
}

void klControlDeviceList::releaseDeleted()
{
    m_deletedSinceRelease = 0;
    tcUtilsMemory::releaseFreeHeap();
}

void klControlDeviceList::slotDeleteRemoved()
{
    // What the part before freed goes back now, a part a turn: the pages of
    // a thousand items lie scattered over the heap, and handing them all
    // back at once (a system call for each free block) held the window up
    // for a quarter of a second.
    if (m_releaseDue && m_deletedSinceRelease > 0)
        releaseDeleted();
    for (int i = 0; i < MaxDeletionsPerTurn && !m_removed.isEmpty(); ++i) {
        if (QWidget* item = m_removed.takeFirst()) {
            item->deleteLater();
            ++m_deletedSinceRelease;
        }
    }
    if (m_deletedSinceRelease >= MaxDeletionsPerTurn)
        m_releaseDue = true;
    if (!m_removed.isEmpty())
        QMetaObject::invokeMethod(this, "slotDeleteRemoved", Qt::QueuedConnection);
    else if (m_releaseDue)
        m_releaseTimer->start();
}

void klControlDeviceList::slotUpdateStatus()
{
    for (QWidget* item : qAsConst(m_items)) {
        if (auto* device = qobject_cast<klControlDeviceItem*>(item))
            device->updateStatus();
    }
}

} // namespace Vek
