#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>

class QTimer;
class QVBoxLayout;

namespace Vek {

// A plain vertical stack of device items above a stretch.
class klControlDeviceList : public QFrame
{
    Q_OBJECT
public:
    explicit klControlDeviceList(QWidget* parent);
    ~klControlDeviceList() override;

    // Appends above the stretch; a null item is ignored.
    void addItem(QWidget* pItem);
    // The same for several, laid out together once.
    void addItems(const QList<QWidget*>& rItems);
    // Items deleted in one turn of the event loop, once removed.
    static constexpr int MaxDeletionsPerTurn = 32;
    // Once at least a part of items was deleted, the heap's free pages go
    // back to the system, in the turn after each part and this long after
    // the last: the allocator keeps them otherwise, however many items a
    // Refresh removed.
    static constexpr int ReleaseDelay = 500;

    // Takes every item out of sight at once and lets the event loop delete
    // it, a part of them per turn: hundreds at once would hold the window
    // up.
    void clear();
    // The same for the items from index iFrom to the end.
    void removeFrom(int iFrom);
    const QList<QWidget*>& items() const { return m_items; }

    // With a life above 0, removed items are kept out of sight as spares
    // until that long passes without an item removed or taken, and only
    // then deleted as above: a Refresh removes a full list that its replies
    // fill again at once, and deleting a thousand items, making a thousand
    // new ones and giving the heap back between them cost far more than
    // reusing them. 0 (the default) deletes them at once.
    void setSpareLife(int iMilliseconds);
    // A removed item, with its focus as before its removal, to be filled
    // and added again; null when none is kept. rWasSelected: whether it was
    // a selected device item when removed (its look then).
    QWidget* takeSpare(bool* pWasSelected = nullptr);
    QList<QWidget*> spares() const;

public slots:
    void slotUpdateStatus();

private slots:
    void slotDeleteRemoved();

private:
    // The widgets taken out of the focus chain, and how they took it.
    using FocusPolicies = QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>>;
    struct Spare
    {
        QPointer<QWidget> item;
        FocusPolicies focus;
        bool selected = false;
    };

    void releaseDeleted();
    // Hands the item to the parts deleted a turn.
    void dispose(QWidget* pItem);
    // The spares go the way of removed items.
    void disposeSpares();
    // Out of sight and out of the focus chain until deleted or taken again.
    static FocusPolicies putAway(QWidget* pItem);

    QVBoxLayout* m_layout = nullptr;
    QList<QWidget*> m_items;
    // Removed, out of sight and inert, waiting for their turn to be deleted.
    QList<QPointer<QWidget>> m_removed;
    int m_deletedSinceRelease = 0;
    // A part or more was deleted: what follows is given back as well.
    bool m_releaseDue = false;
    QTimer* m_releaseTimer = nullptr;
    // Removed items kept for reuse, the last removed last.
    QList<Spare> m_spares;
    int m_spareLife = 0;
    QTimer* m_spareTimer = nullptr;
};

} // namespace Vek
