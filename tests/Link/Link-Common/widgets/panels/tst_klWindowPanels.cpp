// The network and device lists side by side, over two loopback networks
// with one simulated device each.

#include "Link/Link-Common/managers/klTrackerNetwork.h"
#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"
#include "common/utils/tcNetworkSourceList.h"
#include "tests/Link/support/klTestWindowFixture.h"

#include "tests/vekTestWait.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QToolButton>
#include <QStandardItemModel>
#include <QtTest>

using namespace Vek;

namespace {

const QHostAddress s_first(QStringLiteral("127.0.0.2"));
const QHostAddress s_second(QStringLiteral("127.0.0.3"));
// Each network sends from an address of its own to its device.
const char* const s_twoNetworks = "net-a,ethernet,127.0.0.10,127.0.0.2;net-b,wlan,127.0.0.11,127.0.0.3";


} // namespace

class tst_klWindowPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_hostTable = klTrackerNetwork::instance()->model(); }

    void init()
    {
        m_fixture = std::make_unique<klTestWindowFixture>();
        m_first = m_fixture->startDevice(s_first);
        m_second = m_fixture->startDevice(s_second);
        setHostNetworks(QString::fromLatin1(s_twoNetworks));
        m_window = new QWidget;
        auto* layout = new QHBoxLayout(m_window);
        m_networkSet = new klPanelNetworkSet(m_window);
        m_deviceSet = new klPanelDeviceSet(m_window);
        layout->addWidget(m_networkSet);
        layout->addWidget(m_deviceSet);
        m_fixture->wire(m_window);
        m_networkSet->slotUpdateRuntimeNetwork();
        m_window->resize(900, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        klTrackerNetwork::instance()->setModel(m_hostTable);
        m_tables.clear();
        m_fixture.reset();
    }

    // One row per host network, with the network's icon and name.
    void rows()
    {
        QCOMPARE(rowModel()->rowCount(), 2);
        QCOMPARE(rowModel()->item(0)->text(), QStringLiteral("net-a"));
        QCOMPARE(rowModel()->item(1)->text(), QStringLiteral("net-b"));
        QCOMPARE(rowModel()->item(1)->data(klPanelNetworkSet::NetworkIndexRole).toInt(), 1);
        QVERIFY(rowModel()->item(0)->flags() & Qt::ItemIsEnabled);
        const QImage wired = rowModel()->item(0)->icon().pixmap(20).toImage();
        const QImage wireless = rowModel()->item(1)->icon().pixmap(20).toImage();
        QVERIFY(!wired.isNull() && !wireless.isNull());
        QVERIFY(wired != wireless);
        klLockerRuntime locker;
        QCOMPARE(m_fixture->model()->network(1)->address(), QHostAddress(QStringLiteral("127.0.0.11")));
        QCOMPARE(m_fixture->model()->network(1)->type(), klTypes::Wireless);
    }

    // A network the host does not know of is listed greyed and cannot be
    // selected: not by a click, and not by a refresh that finds it where
    // the selected network was.
    void unusableNetwork()
    {
        clickRow(0);
        QCOMPARE(selectedNetwork(), 0);
        setHostNetworks(QStringLiteral("net-a,ethernet,127.0.0.10,127.0.0.2,undefined;net-b,wlan,127.0.0.11,127.0.0.3"));
        m_networkSet->slotRefresh();
        QCOMPARE(rowModel()->rowCount(), 2);
        QCOMPARE(rowModel()->item(0)->flags(), Qt::NoItemFlags);
        QCOMPARE(selectedNetwork(), 1);
        QCOMPARE(m_networkSet->listView()->currentIndex().row(), 1);
        clickRow(0);
        QCOMPARE(selectedNetwork(), 1);

        // Screen readers hear what the eye sees: the row is disabled, the
        // other one usable, both with their names.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_networkSet->listView());
        QVERIFY(list);
        QCOMPARE(list->childCount(), 2);
        const struct
        {
            int row;
            const char* name;
            bool disabled;
        } rows[] = {{0, "net-a", true}, {1, "net-b", false}};
        for (const auto& row : rows) {
            QAccessibleInterface* entry = list->child(row.row);
            QVERIFY2(entry, row.name);
            QCOMPARE(entry->text(QAccessible::Name), QString::fromLatin1(row.name));
            QVERIFY2(entry->state().disabled == row.disabled, row.name);
            QVERIFY2(entry->state().selectable == !row.disabled, row.name);
            QCOMPARE(list->indexOfChild(entry), row.row);
        }
        QVERIFY(list->child(1)->state().selected);

        // Greyed: the text's strongest pixels, right of the icon, are in
        // the disabled colour, not in the colour of a usable row's.
        QListView* view = m_networkSet->listView();
        const QImage image = view->viewport()->grab().toImage();
        const QRect row = view->visualRect(rowModel()->index(0, 0));
        const QColor background = image.pixelColor(row.right() - 3, row.center().y());
        const auto distance = [](const QColor& rFirst, const QColor& rSecond) {
            return qAbs(rFirst.red() - rSecond.red()) + qAbs(rFirst.green() - rSecond.green())
                   + qAbs(rFirst.blue() - rSecond.blue());
        };
        QColor strongest = background;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left() + 70; x < row.right() - 3; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (distance(pixel, background) > distance(strongest, background))
                    strongest = pixel;
            }
        }
        QVERIFY2(distance(strongest, QColor(0x73, 0x79, 0x85)) < 30, qPrintable(strongest.name()));
    }

    // Each row's icon is centred with its name, drawn at the size of the
    // rows' icon area; a row without an icon keeps its name where the others
    // have theirs.
    void rowLook()
    {
        setHostNetworks(QStringLiteral("net-a,ethernet,127.0.0.10,127.0.0.2;net-b,wlan,127.0.0.11,127.0.0.3;"
                                       "net-c,unknown,127.0.0.12,127.0.0.4"));
        m_networkSet->slotRefresh();
        QCOMPARE(rowModel()->rowCount(), 3);
        QListView* view = m_networkSet->listView();
        view->doItemsLayout();
        const QImage image = view->viewport()->grab().toImage();
        QList<QRect> icons;
        QList<QRect> texts;
        for (int row = 0; row < 3; ++row) {
            const QRect rect = view->visualRect(rowModel()->index(row, 0));
            const QColor background = image.pixelColor(rect.right() - 3, rect.center().y());
            // The icon area is the row's first quarter; the name is centred
            // in the rest.
            QRect icon;
            QRect text;
            for (int y = rect.top() + 2; y < rect.bottom() - 1; ++y) {
                for (int x = rect.left() + 4; x < rect.right() - 4; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    const int distance = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
                                         + qAbs(pixel.blue() - background.blue());
                    if (distance < 60)
                        continue;
                    QRect& box = x < rect.left() + rect.width() / 4 ? icon : text;
                    box = box.isNull() ? QRect(x, y, 1, 1) : box.united(QRect(x, y, 1, 1));
                }
            }
            icons.append(icon);
            texts.append(text);
        }
        for (int row = 0; row < 2; ++row) {
            QVERIFY2(icons.at(row).height() >= 24, qPrintable(QString::number(icons.at(row).height())));
            QVERIFY2(qAbs(icons.at(row).center().y() - texts.at(row).center().y()) <= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(icons.at(row).center().y()).arg(texts.at(row).center().y())));
        }
        QVERIFY(icons.at(2).isNull());
        QVERIFY2(qAbs(texts.at(2).center().x() - texts.at(0).center().x()) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(texts.at(2).center().x()).arg(texts.at(0).center().x())));
    }

    // A click on a row selects its network, which is searched once; the
    // device found there is listed under its reported name.
    void clickSelectsNetwork()
    {
        m_first->clearRequestLog();
        m_second->clearRequestLog();
        clickRow(1);
        QCOMPARE(selectedNetwork(), 1);
        VEK_TRY_COMPARE(items().size(), 1);
        VEK_TRY_VERIFY(m_fixture->device(1, 0).deviceType() == klTestFakePlugin::Type);
        VEK_TRY_COMPARE(itemTexts(0).contains(QStringLiteral("Tarn-40")), true);
        QVERIFY(items().at(0)->isEnabled());
        QVERIFY(itemTexts(0).contains(QStringLiteral("127.0.0.3")));
        QTest::qWait(100);
        QCOMPARE(klTestWindowFixture::requestCount(*m_second, "ETH_REQ"), 1);
        QCOMPARE(klTestWindowFixture::requestCount(*m_first, "ETH_REQ"), 0);

        // Another device on the same network: the items are restyled, the
        // network is not searched again.
        m_second->clearRequestLog();
        m_fixture->select(1, 1);
        QTest::qWait(100);
        QCOMPARE(klTestWindowFixture::requestCount(*m_second, "ETH_REQ"), 0);
        QCOMPARE(items().size(), 1);

        // An empty model name: the plug-in's name and the number.
        m_second->setValue(QStringLiteral("ModelName"), QByteArray());
        m_deviceSet->refreshButton()->click();
        VEK_TRY_VERIFY(items().size() == 1 && itemTexts(0).contains(QStringLiteral("Halvorn Tarn-40 #1")));
    }

    // The selected network keeps being selected by its address when its
    // row moves, and is not committed again when it stays.
    void refreshFollowsSelectedNetwork()
    {
        clickRow(1);
        QCOMPARE(selectedNetwork(), 1);
        QSignalSpy selections(m_fixture->model(), &klModelRuntime::signalNotifySelection);
        m_networkSet->slotRefresh();
        QCOMPARE(selections.size(), 0);
        QCOMPARE(selectedNetwork(), 1);
        QCOMPARE(m_networkSet->listView()->currentIndex().row(), 1);

        // The first adapter went away.
        setHostNetworks(QStringLiteral("net-b,wlan,127.0.0.11,127.0.0.3"));
        m_second->clearRequestLog();
        m_networkSet->slotRefresh();
        QCOMPARE(selectedNetwork(), 0);
        QCOMPARE(selections.size(), 1);
        QCOMPARE(m_networkSet->listView()->currentIndex().row(), 0);
        QCOMPARE(rowModel()->rowCount(), 1);
        // The device list searches the network where it now is.
        VEK_TRY_COMPARE(items().size(), 1);
        QVERIFY(klTestWindowFixture::requestCount(*m_second, "ETH_REQ") >= 1);
    }

    // No networks at all: the list is empty and the selection falls to 0,
    // a network that does not exist, so the device list stays empty.
    void noNetworks()
    {
        clickRow(0);
        VEK_TRY_COMPARE(items().size(), 1);
        setHostNetworks(QString());
        m_networkSet->slotRefresh();
        QCOMPARE(rowModel()->rowCount(), 0);
        QCOMPARE(selectedNetwork(), 0);
        VEK_TRY_COMPARE(items().size(), 0);
        QTest::qWait(100);
        QCOMPARE(items().size(), 0);
    }

    // The list control itself.
    void deviceList()
    {
        klControlDeviceList list(nullptr);
        list.clear();
        list.addItem(nullptr);
        QVERIFY(list.items().isEmpty());
        auto* first = new QLabel(QStringLiteral("first"));
        auto* second = new QLabel(QStringLiteral("second"));
        list.addItem(first);
        list.addItem(second);
        QCOMPARE(list.items(), (QList<QWidget*>{first, second}));
        QPointer<QLabel> watched(first);
        list.clear();
        QVERIFY(list.items().isEmpty());
        QVERIFY(!first->isVisible());
        // Their turn to be deleted, then the deletion.
        QCoreApplication::sendPostedEvents(&list, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
    }

private:
    // Host networks from a list, as the environment variable would give.
    void setHostNetworks(const QString& rList)
    {
        m_tables.emplace_back(new klModelTableNetwork(nullptr, std::make_unique<tcNetworkSourceList>(rList)));
        klTrackerNetwork::instance()->setModel(m_tables.back().get());
    }

    QStandardItemModel* rowModel() const
    {
        return qobject_cast<QStandardItemModel*>(m_networkSet->listView()->model());
    }

    void clickRow(int iRow)
    {
        QListView* view = m_networkSet->listView();
        const QRect rect = view->visualRect(rowModel()->index(iRow, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    int selectedNetwork() const
    {
        klLockerRuntime locker;
        return m_fixture->model()->selection()->network();
    }

    QList<klControlDeviceItem*> items() const { return klTestWindowFixture::deviceItems(m_deviceSet); }

    QStringList itemTexts(int iItem) const
    {
        QStringList texts;
        if (iItem >= items().size())
            return texts;
        for (const QLabel* label : items().at(iItem)->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    }

    klModelTableNetwork* m_hostTable = nullptr;
    std::vector<std::unique_ptr<klModelTableNetwork>> m_tables;
    std::unique_ptr<klTestWindowFixture> m_fixture;
    simDevice* m_first = nullptr;
    simDevice* m_second = nullptr;
    QWidget* m_window = nullptr;
    klPanelNetworkSet* m_networkSet = nullptr;
    klPanelDeviceSet* m_deviceSet = nullptr;
};

QTEST_MAIN(tst_klWindowPanels)
#include "tst_klWindowPanels.moc"
