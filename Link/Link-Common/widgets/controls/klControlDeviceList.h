#pragma once

#include <QFrame>
#include <QList>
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

public slots:
    void slotUpdateStatus();

private slots:
    void slotDeleteRemoved();

private:
    void releaseDeleted();
    // Out of sight and out of the focus chain until deleted.
    static void putAway(QWidget* pItem);

    QVBoxLayout* m_layout = nullptr;
    QList<QWidget*> m_items;
    // Removed, out of sight and inert, waiting for their turn to be deleted.
    QList<QPointer<QWidget>> m_removed;
    int m_deletedSinceRelease = 0;
    // A part or more was deleted: what follows is given back as well.
    bool m_releaseDue = false;
    QTimer* m_releaseTimer = nullptr;
};

} // namespace Vek
