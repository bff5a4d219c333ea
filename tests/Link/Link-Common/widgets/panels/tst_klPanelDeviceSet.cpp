// The device list against several devices: each item follows its own
// device, a burst of changes costs one pass, and every follow-up query goes
// out once per device.

#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "tests/Link/support/klTestWindowFixture.h"
#include "common/utils/tcUtilsMemory.h"
#include "tools/simulator/simDiscoveryDatagram.h"

#include "tests/vekTestWait.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Vek;

namespace {

const QHostAddress s_host(QStringLiteral("127.0.0.1"));
const QHostAddress s_loopbackBroadcast(QStringLiteral("127.255.255.255"));

// Counts the times its layout places it.
class PlacedSpacer : public QSpacerItem
{
public:
    PlacedSpacer() : QSpacerItem(0, 0) {}
    void setGeometry(const QRect& rRect) override
    {
        ++placed;
        QSpacerItem::setGeometry(rRect);
    }
    int placed = 0;
};

// Counts the hide events the application delivers.
class HideCounter : public QObject
{
public:
    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Hide && pReceiver->isWidgetType())
            ++count;
        return false;
    }
    int count = 0;
};

// Counts the widgets the style sheet styles (it hands each to this style).
class CountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void polish(QWidget* pWidget) override
    {
        polished.append(pWidget);
        QProxyStyle::polish(pWidget);
    }
    QList<QWidget*> polished;
};

} // namespace

class tst_klPanelDeviceSet : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_fixture = std::make_unique<klTestWindowFixture>();
        m_window = new QWidget;
        auto* layout = new QHBoxLayout(m_window);
        m_deviceSet = new klPanelDeviceSet(m_window);
        m_panel = new klPanelDevice(m_window);
        layout->addWidget(m_deviceSet);
        layout->addWidget(m_panel);
        m_fixture->wire(m_window);
        m_window->resize(1000, 600);
        m_window->show();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    // A burst of commits on one device changes that device's item alone,
    // in one pass over the list; no item is replaced.
    void itemsFollowTheirDevice()
    {
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, 0);
        m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.2")), QStringLiteral("Left"));
        m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.3")), QStringLiteral("Middle"), QString());
        m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.4")), QStringLiteral("Right"));
        VEK_TRY_COMPARE(items().size(), 3);
        const QList<QPointer<klControlDeviceItem>> before = pointers();
        QVERIFY(!items().at(1)->isEnabled());
        QVERIFY(texts(1).contains(QStringLiteral("???")));

        klTestFakePlugin::instance()->m_stateQueries = 0;
        for (int i = 0; i < 20; ++i) {
            m_fixture->editDevice(0, 1, [i](klDataRuntimeDevice& rDevice) {
                rDevice.setModelName(QStringLiteral("Middle %1").arg(i));
                rDevice.setDeviceType(klTestFakePlugin::Type);
            });
        }
        // Nothing was made or thrown away for the burst.
        QCOMPARE(m_deviceSet->findChildren<klControlDeviceItem*>().size(), 3);
        VEK_TRY_VERIFY(texts(1).contains(QStringLiteral("Middle 19")));
        QVERIFY(items().at(1)->isEnabled());
        QVERIFY(texts(1).contains(QStringLiteral("Tarn-40")));
        QCOMPARE(pointers(), before);
        QVERIFY(texts(0).contains(QStringLiteral("Left")));
        QVERIFY(texts(2).contains(QStringLiteral("Right")));
        // One pass asked the plug-in once for each of the three devices.
        QCOMPARE(klTestFakePlugin::instance()->m_stateQueries, 3);

        // The user's refresh empties the list; a new device gets one new item.
        m_fixture->network()->refresh(0, true);
        VEK_TRY_COMPARE(items().size(), 0);
        m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.5")), QStringLiteral("Late"));
        VEK_TRY_COMPARE(items().size(), 1);
        QVERIFY(texts(0).contains(QStringLiteral("Late")));
        // The removed items are deleted once their life as spares is over.
        VEK_TRY_COMPARE(m_deviceSet->findChildren<klControlDeviceItem*>().size(), 1);
    }

    // A Refresh whose replies fill the list again fills the items it
    // removed: none is deleted or made anew, and the heap is not given back
    // in between (a thousand deletions, a thousand new items and the heap's
    // trims between them held the window up). Each shows its new device,
    // styled for its own selection. Items not filled again within their
    // life are deleted.
    void refreshFillsItemsAgain()
    {
        constexpr int Count = 40;
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, 3);
        for (int i = 0; i < Count; ++i)
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)), QStringLiteral("D%1").arg(i));
        VEK_TRY_COMPARE(items().size(), Count);
        settleLayouts();
        const QList<QPointer<klControlDeviceItem>> before = pointers();
        const int releases = tcUtilsMemory::releaseCount();

        m_fixture->network()->refresh(0, true);
        VEK_TRY_COMPARE(items().size(), 0);
        // Another device selected while the list is empty.
        m_fixture->select(0, 5);
        for (int i = 0; i < Count; ++i)
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.2.%1").arg(i + 1)), QStringLiteral("E%1").arg(i));
        VEK_TRY_COMPARE(items().size(), Count);
        settleLayouts();
        QVERIFY(std::all_of(before.cbegin(), before.cend(), [](const auto& rItem) { return !rItem.isNull(); }));
        QCOMPARE(m_deviceSet->findChildren<klControlDeviceItem*>().size(), Count);
        for (int i = 0; i < Count; ++i) {
            QVERIFY(before.contains(items().at(i)));
            QVERIFY(texts(i).contains(QStringLiteral("E%1").arg(i)));
            QCOMPARE(items().at(i)->isSelected(), i == 5);
        }
        QCOMPARE(tcUtilsMemory::releaseCount(), releases);
        // The look of each follows its selection: the selected one alone
        // differs from the others.
        const auto corner = [this](int iItem) { return items().at(iItem)->grab().toImage().pixelColor(2, 2); };
        for (int i = 0; i < Count; ++i)
            QCOMPARE(corner(i) == corner(5), i == 5);

        // Half of them come back: the rest are deleted once their life is over.
        m_fixture->network()->refresh(0, true);
        VEK_TRY_COMPARE(items().size(), 0);
        for (int i = 0; i < Count / 2; ++i)
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.3.%1").arg(i + 1)), QStringLiteral("F%1").arg(i));
        VEK_TRY_COMPARE(items().size(), Count / 2);
        VEK_TRY_COMPARE(m_deviceSet->findChildren<klControlDeviceItem*>().size(), Count / 2);
    }

    // A burst of more devices than one pass makes items for: the items
    // come over several turns, but the devices are walked (and the plug-in
    // asked for their state) in one pass only, not once per few items.
    void largeBurstWalkedOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one pass") << 3;
        QTest::newRow("many passes") << 60;
    }
    void largeBurstWalkedOnce()
    {
        QFETCH(int, count);
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, 0);
        QCoreApplication::processEvents();
        klTestFakePlugin::instance()->m_stateQueries = 0;
        for (int i = 0; i < count; ++i)
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)), QStringLiteral("D%1").arg(i));
        VEK_TRY_COMPARE(items().size(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY(texts(i).contains(QStringLiteral("D%1").arg(i)));
        QCOMPARE(klTestFakePlugin::instance()->m_stateQueries, count);
    }

    // Another device selected: the item that loses the selection and the
    // one that gains it are styled again and show it, the other items of a
    // large list are left alone.
    void selectionRestylesTwoItems_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("restyled");
        QTest::newRow("to another") << 0 << 7 << QList<int>{0, 7};
        QTest::newRow("to the last") << 3 << 11 << QList<int>{3, 11};
        QTest::newRow("to none") << 5 << -1 << QList<int>{5};
        QTest::newRow("from none") << -1 << 2 << QList<int>{2};
        QTest::newRow("the same again") << 4 << 4 << QList<int>{};
    }
    void selectionRestylesTwoItems()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, restyled);
        constexpr int Count = 12;
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, from);
        for (int i = 0; i < Count; ++i)
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.%1").arg(i + 2)), QStringLiteral("D%1").arg(i));
        VEK_TRY_COMPARE(items().size(), Count);

        auto* style = new CountingStyle;
        // Set on each item's style sheet style as its base, so that what it
        // styles is seen here; the layouts it changes settle first.
        QApplication::setStyle(style);
        settleLayouts();
        QList<QImage> before;
        for (klControlDeviceItem* item : items())
            before.append(item->grab().toImage());
        style->polished.clear();
        m_fixture->select(0, to);
        QList<int> polishedItems;
        for (int i = 0; i < Count; ++i) {
            if (style->polished.contains(items().at(i)))
                polishedItems.append(i);
        }
        QCOMPARE(polishedItems, restyled);
        for (int i = 0; i < Count; ++i) {
            QCOMPARE(items().at(i)->isSelected(), i == to);
            // The band shows the selection: only the restyled items look
            // different.
            QCOMPARE(items().at(i)->grab().toImage() != before.at(i), restyled.contains(i));
        }
    }

    // Once the removed items are deleted, the memory they held goes back to
    // the system, though other allocations live between theirs.
    void removedItemsGiveMemoryBack()
    {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
        QSKIP("the sanitizer's allocator keeps freed memory in quarantine");
#endif
        constexpr int Count = 400;
        constexpr int Payload = 16 * 1024;
        klControlDeviceList list(nullptr);
        std::vector<QByteArray> keepers;
        // What the first items cost once (style, fonts) stays.
        for (int i = 0; i < klControlDeviceList::MaxDeletionsPerTurn; ++i)
            list.addItem(new QWidget(&list));
        list.clear();
        VEK_TRY_VERIFY(list.findChildren<QWidget*>().isEmpty());
        // Free pages earlier tests left in the heap would take the new items
        // without growing it.
        malloc_trim(0);
        const qint64 before = anonymousKib();
        for (int i = 0; i < Count; ++i) {
            auto* item = new QWidget(&list);
            item->setProperty("payload", QByteArray(Payload, char('a' + i % 26)));
            list.addItem(item);
            keepers.emplace_back(64, 'k');
        }
        const qint64 grown = anonymousKib() - before;
        QVERIFY2(grown >= Count * Payload / 1024 / 2, qPrintable(QStringLiteral("grew %1 KiB").arg(grown)));
        list.clear();
        VEK_TRY_VERIFY2_WITH_TIMEOUT(anonymousKib() - before < grown / 2,
                                     qPrintable(QStringLiteral("%1 of %2 KiB still held")
                                                        .arg(anonymousKib() - before)
                                                        .arg(grown)),
                                     10000);
    }

    // Removed items leave the list's sight at once and are deleted a part
    // per turn of the event loop: hundreds deleted in one turn held the
    // window up.
    void removedItemsDeletedInParts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstTurn");
        constexpr int Part = klControlDeviceList::MaxDeletionsPerTurn;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("one part") << Part << Part;
        QTest::newRow("several parts") << 2 * Part + 3 << Part;
    }
    void removedItemsDeletedInParts()
    {
        QFETCH(int, count);
        QFETCH(int, firstTurn);
        klControlDeviceList list(nullptr);
        QList<QPointer<QWidget>> items;
        for (int i = 0; i < count; ++i) {
            items.append(new QWidget(&list));
            list.addItem(items.last());
        }
        list.show();
        list.clear();
        QVERIFY(list.items().isEmpty());
        for (const QPointer<QWidget>& item : qAsConst(items))
            QVERIFY(item && !list.rect().intersects(item->geometry()));
        // One turn: the queued deletion, then what it handed to deleteLater.
        QCoreApplication::sendPostedEvents(&list, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto deleted = [&items] {
            return int(std::count_if(items.cbegin(), items.cend(), [](const QPointer<QWidget>& rItem) {
                return rItem.isNull();
            }));
        };
        QCOMPARE(deleted(), firstTurn);
        VEK_TRY_COMPARE(deleted(), count);
    }

    // Items added together are laid out together once, before the window
    // paints: each laid the whole list out again as it was shown, the
    // square of a full list.
    void burstLaidOutOnce()
    {
        // In a scroll area, as in the window.
        QScrollArea window;
        auto* list = new klControlDeviceList(nullptr);
        window.setWidget(list);
        window.setWidgetResizable(true);
        window.resize(300, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* spacer = new PlacedSpacer;
        list->layout()->addItem(spacer);
        list->addItem(new QLabel(QStringLiteral("Device"), list));
        settleLayouts();
        spacer->placed = 0;
        QList<QWidget*> burst;
        for (int i = 0; i < 100; ++i) {
            // Of a fixed height, as the device items.
            burst.append(new QLabel(QStringLiteral("Device %1").arg(i), list));
            burst.last()->setFixedHeight(30);
        }
        list->addItems(burst);
        QCOMPARE(spacer->placed, 1);
        // In place at once: below one another without overlapping, in a list
        // grown to hold them, as wide as the list.
        for (int i = 1; i < list->items().size(); ++i) {
            QVERIFY2(list->items().at(i)->y() >= list->items().at(i - 1)->geometry().bottom() + 1,
                     qPrintable(QStringLiteral("item %1 overlaps the one above").arg(i)));
            QCOMPARE(list->items().at(i)->width(), list->contentsRect().width());
        }
        QVERIFY(list->rect().contains(list->items().last()->geometry()));
    }

    // Removing items hides none of their widgets: with a screen reader
    // listening, each hidden widget is a message to it, and a Refresh of a
    // full list hid thousands in one turn. They leave the picture at once,
    // and the focus chain with it.
    void removedItemsLeaveUnhidden_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::newRow("the whole list") << 40 << 0;
        QTest::newRow("the end of it") << 40 << 30;
    }
    void removedItemsLeaveUnhidden()
    {
        QFETCH(int, count);
        QFETCH(int, from);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* list = new klControlDeviceList(&window);
        layout->addWidget(list);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Window, Qt::black);
        list->setPalette(palette);
        list->setAutoFillBackground(true);
        QList<QPointer<QWidget>> items;
        for (int i = 0; i < count; ++i) {
            auto* item = new QWidget(list);
            auto* inside = new QHBoxLayout(item);
            inside->addWidget(new QLabel(QStringLiteral("Device %1").arg(i), item));
            inside->addWidget(new QToolButton(item));
            QPalette red = item->palette();
            red.setColor(QPalette::Window, Qt::red);
            item->setPalette(red);
            item->setAutoFillBackground(true);
            items.append(item);
            list->addItem(item);
        }
        // The focus outside them: the one holding it is hidden.
        auto* outside = new QToolButton(&window);
        layout->addWidget(outside);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        outside->setFocus();
        settleLayouts();
        HideCounter hides;
        qApp->installEventFilter(&hides);
        list->removeFrom(from);
        QCOMPARE(list->items().size(), from);
        // Out of the picture before the first of them is deleted.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(std::any_of(items.cbegin() + from, items.cend(), [](const QPointer<QWidget>& rItem) { return !rItem.isNull(); }));
        const QImage picture = list->grab().toImage();
        const int keptBottom = from == 0 ? 0 : list->items().last()->geometry().bottom() + 1;
        QVERIFY(picture.height() > keptBottom);
        for (int y = keptBottom; y < picture.height(); ++y)
            QVERIFY2(picture.pixelColor(picture.width() / 2, y) != QColor(Qt::red),
                     qPrintable(QStringLiteral("a removed item shows in row %1").arg(y)));
        // No keypress reaches them: the focus walks the kept items alone.
        if (from > 0) {
            list->items().first()->findChild<QToolButton*>()->setFocus();
            for (int press = 0; press < 2 * count; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                for (int i = from; i < count; ++i)
                    QVERIFY2(!items.at(i) || !items.at(i)->isAncestorOf(QApplication::focusWidget()),
                             qPrintable(QStringLiteral("removed item %1 took the focus").arg(i)));
            }
        }
        VEK_TRY_VERIFY(std::all_of(items.cbegin() + from, items.cend(), [](const QPointer<QWidget>& rItem) { return rItem.isNull(); }));
        qApp->removeEventFilter(&hides);
        QCOMPARE(hides.count, 0);
    }

    // Kept as spares, removed items stay out of the focus chain until taken
    // again, then take the focus as before; those left are deleted when
    // their life ends.
    void sparesKeepTheirFocus()
    {
        klControlDeviceList list(nullptr);
        list.setSpareLife(60000);
        QList<QPointer<QWidget>> items;
        for (int i = 0; i < 3; ++i) {
            auto* item = new QWidget(&list);
            auto* inside = new QHBoxLayout(item);
            inside->addWidget(new QToolButton(item));
            items.append(item);
            list.addItem(item);
        }
        const Qt::FocusPolicy policy = items.first()->findChild<QToolButton*>()->focusPolicy();
        QVERIFY(policy != Qt::NoFocus);
        list.show();
        list.removeFrom(0);
        QCOMPARE(list.spares().size(), 3);
        QCoreApplication::sendPostedEvents(&list, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& item : qAsConst(items)) {
            QVERIFY(item);
            QCOMPARE(item->findChild<QToolButton*>()->focusPolicy(), Qt::NoFocus);
        }
        QWidget* taken = list.takeSpare();
        QVERIFY(items.contains(taken));
        QCOMPARE(taken->findChild<QToolButton*>()->focusPolicy(), policy);
        list.addItem(taken);
        QCOMPARE(list.items(), QList<QWidget*>{taken});
        QVERIFY(list.rect().contains(taken->geometry()));
        // Their life over, the other two go.
        list.setSpareLife(0);
        QVERIFY(list.spares().isEmpty());
        VEK_TRY_COMPARE(int(std::count_if(items.cbegin(), items.cend(), [](const auto& rItem) { return rItem.isNull(); })), 2);
        QVERIFY(!QPointer<QWidget>(taken).isNull());
    }

    // The removed item that holds the focus gives it up as a hidden one does.
    void focusLeavesARemovedItem()
    {
        klControlDeviceList list(nullptr);
        for (int i = 0; i < 3; ++i) {
            auto* item = new QWidget(&list);
            auto* inside = new QHBoxLayout(item);
            inside->addWidget(new QToolButton(item));
            list.addItem(item);
        }
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QPointer<QWidget> removed = list.items().last();
        removed->findChild<QToolButton*>()->setFocus();
        QVERIFY(removed->isAncestorOf(QApplication::focusWidget()));
        list.removeFrom(2);
        QVERIFY(!removed->isAncestorOf(QApplication::focusWidget()));
        VEK_TRY_VERIFY(removed.isNull());
    }

    // The heap's free pages go back after each part of deleted items, and
    // after the last: given back once after a Refresh's thousand deletions,
    // they held the window up for a quarter of a second.
    void removedItemsReleasedInParts_data()
    {
        QTest::addColumn<int>("count");
        constexpr int Part = klControlDeviceList::MaxDeletionsPerTurn;
        QTest::newRow("one part") << Part;
        QTest::newRow("several parts and a rest") << 3 * Part + 5;
        QTest::newRow("a full list") << 1024;
    }
    void removedItemsReleasedInParts()
    {
        QFETCH(int, count);
        klControlDeviceList list(nullptr);
        // The releases done before each item was deleted.
        QList<int> releasesAtDeletion;
        for (int i = 0; i < count; ++i) {
            auto* item = new QWidget(&list);
            connect(item, &QObject::destroyed, this,
                    [&releasesAtDeletion] { releasesAtDeletion.append(tcUtilsMemory::releaseCount()); });
            list.addItem(item);
        }
        list.clear();
        VEK_TRY_COMPARE(releasesAtDeletion.size(), count);
        // The last part went back as well.
        VEK_TRY_VERIFY(tcUtilsMemory::releaseCount() > releasesAtDeletion.last());
        QMap<int, int> deletedBetweenReleases;
        for (int releases : qAsConst(releasesAtDeletion))
            ++deletedBetweenReleases[releases];
        for (auto it = deletedBetweenReleases.cbegin(); it != deletedBetweenReleases.cend(); ++it)
            QVERIFY2(it.value() <= klControlDeviceList::MaxDeletionsPerTurn,
                     qPrintable(QStringLiteral("%1 items deleted before release %2").arg(it.value()).arg(it.key())));
    }

    // Three devices found and completed, the presets of two read: each
    // device got each query it needed once, however many changes came.
    void followUpsOncePerDevice()
    {
        QList<simDevice*> devices;
        for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
            devices.append(m_fixture->startDevice(QHostAddress(QString::fromLatin1(address))));
            // Replies come late, so that many changes happen while queries
            // are still open.
            devices.last()->setLatency(100);
        }
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, s_loopbackBroadcast);
        m_fixture->select(0, 0);
        VEK_TRY_VERIFY_WITH_TIMEOUT(completed(3) && m_fixture->device(0, 0).presetName().size() == 4, 10000);
        m_fixture->select(0, 1);
        VEK_TRY_VERIFY_WITH_TIMEOUT(m_fixture->device(0, 1).presetName().size() == 4, 10000);

        // More changes of every device: nothing more is asked.
        QSignalSpy changes(m_fixture->model(), &klModelRuntime::signalNotifyDevice);
        m_fixture->network()->protocol(0)->slotBroadcastingEthernetRequest();
        VEK_TRY_VERIFY(changes.size() >= 3);
        QTest::qWait(300);

        for (simDevice* device : qAsConst(devices)) {
            int index = -1;
            for (int i = 0; i < 3; ++i) {
                if (m_fixture->device(0, i).hostAddress() == device->address())
                    index = i;
            }
            QVERIFY(index >= 0);
            const QByteArray mac = device->state().macAddress();
            // A reply later than the query turn (a loaded machine) is asked
            // for again, a turn after: never once per change.
            for (const QByteArray name : {"GET_MODEL", "GET_VERSION", "GET_MODEL_NAME"})
                QVERIFY2(askedOncePerTurn(*device, mac, name), name.constData());
            QCOMPARE(requests(*device, mac, "GET_PRESET_COUNT"), index < 2 ? 1 : 0);
            QCOMPARE(requests(*device, mac, "GET_PRESET_NAME"), index < 2 ? 4 : 0);
        }
    }

private:
    // Until no layout request is left: each reaches the next parent up in
    // a round of its own.
    static void settleLayouts()
    {
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    QList<klControlDeviceItem*> items() const { return klTestWindowFixture::deviceItems(m_deviceSet); }

    QList<QPointer<klControlDeviceItem>> pointers() const
    {
        QList<QPointer<klControlDeviceItem>> found;
        for (klControlDeviceItem* item : items())
            found.append(item);
        return found;
    }

    QStringList texts(int iItem) const
    {
        QStringList found;
        for (const QLabel* label : items().at(iItem)->findChildren<QLabel*>())
            found.append(label->text());
        return found;
    }

    // Every device listed with its type, versions and model name.
    bool completed(int iCount) const
    {
        if (items().size() != iCount)
            return false;
        for (int i = 0; i < iCount; ++i) {
            const klDataRuntimeDevice device = m_fixture->device(0, i);
            if (device.deviceType().isEmpty() || device.modelName().isEmpty() || device.versionA() == 0)
                return false;
        }
        return true;
    }

    // The process's anonymous resident memory.
    static qint64 anonymousKib()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon:"))
                return line.mid(8).trimmed().split(' ').first().toLongLong();
        }
        return 0;
    }

    // Requests of the name meant for this device: a broadcast that names
    // another device's MAC reaches every device but is not for this one.
    static QList<QDateTime> requestTimes(const simDevice& rDevice, const QByteArray& rMac, const QByteArray& rName)
    {
        QList<QDateTime> times;
        for (const simRequestLogEntry& entry : rDevice.requestLog(0)) {
            simDiscoveryDatagram datagram;
            datagram.parse(entry.raw);
            if (entry.commandName == rName && (datagram.macAddress().isEmpty() || datagram.macAddress() == rMac))
                times.append(entry.time);
        }
        return times;
    }
    static int requests(const simDevice& rDevice, const QByteArray& rMac, const QByteArray& rName)
    {
        return requestTimes(rDevice, rMac, rName).size();
    }
    // Asked, and asked again only a query turn after the last time (half
    // a turn allowed for datagrams read late).
    static bool askedOncePerTurn(const simDevice& rDevice, const QByteArray& rMac, const QByteArray& rName)
    {
        const QList<QDateTime> times = requestTimes(rDevice, rMac, rName);
        for (int i = 1; i < times.size(); ++i) {
            if (times.at(i - 1).msecsTo(times.at(i)) < klManagerProtocolUdp::RequeryInterval / 2)
                return false;
        }
        return !times.isEmpty();
    }

    std::unique_ptr<klTestWindowFixture> m_fixture;
    QWidget* m_window = nullptr;
    klPanelDeviceSet* m_deviceSet = nullptr;
    klPanelDevice* m_panel = nullptr;
};

QTEST_MAIN(tst_klPanelDeviceSet)
#include "tst_klPanelDeviceSet.moc"
