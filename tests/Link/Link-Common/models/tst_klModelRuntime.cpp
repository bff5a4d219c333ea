/*
 * Checks a model of networks that hold devices: what it stores, which of its three signals a
 * change raises, and how it finds entries by address or MAC. Cases start from the same small
 * content made by fill(), and the data tables carry the change itself as a function. The find
 * functions are static and take no model; they work on the one installed in klTrackerRuntime.
 * Cases for them therefore use the installed model, or put another in its place for a while and
 * restore it. Changes to an installed model are made under a klLockerRuntime.
 */
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klTrackerRuntime.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

// All networks share one interface name, so a test can tell them apart only by address.
klDataRuntimeNetwork makeNetwork(const char* address)
{
    klDataRuntimeNetwork network;
    network.setInterfaceName(QStringLiteral("lab"));
    network.setAddress(QHostAddress(QString::fromLatin1(address)));
    return network;
}

// One number marks both keys of a device: 2 gives the MAC 025434300002 and the address 127.0.0.2.
// Tests can so look up the same device either way.
klDataRuntimeDevice makeDevice(int last)
{
    klDataRuntimeDevice device;
    // Only one byte is appended, so the number should stay within 0 to 255. At 256 the MAC would
    // end in 00 again while the address moved on to 127.0.1.0.
    device.setMac(tcMacAddress(QByteArray::fromHex("0254343000") + char(last)));
    device.setHostAddress(QHostAddress(quint32(0x7f000000 + last)));
    return device;
}

// A model with two networks; the first holds devices .2 and .3.
void fill(klModelRuntime& model)
{
    // Networks go in before devices, because a device for a network that does not exist is
    // refused.
    model.insertNetwork(0, makeNetwork("127.0.0.1"));
    model.insertNetwork(1, makeNetwork("127.0.1.1"));
    model.insertDevice(0, 0, makeDevice(2));
    model.insertDevice(0, 1, makeDevice(3));
}

using Action = std::function<void(klModelRuntime&)>;

} // namespace

// Lets a function be a column of a test table. It has to stand outside the namespace and ahead of
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Action)

class tst_klModelRuntime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QtTest calls initTestCase before all other cases, so both converters are known from the
        // start. They are members because the registry is given their addresses and they have to
        // last through all cases.
        tcTrackerConverter::instance()->registerConverter(&m_addresses);
        tcTrackerConverter::instance()->registerConverter(&m_macs);
    }

    void freshModel()
    {
        const klModelRuntime model;
        QCOMPARE(model.networkCount(), 0);
        // The selection object exists from the start, with -1 for nothing chosen, so callers need
        // not wait for setSelection().
        QVERIFY(model.selection());
        QCOMPARE(model.selection()->network(), -1);
        QCOMPARE(model.selection()->device(), -1);
        QVERIFY(!model.network(0));
        // The answer is -1 and not 0, because there is no network 0 whose devices could be
        // counted.
        QCOMPARE(model.deviceCount(0), -1);
    }

    // Which of the three signals each change raises, exactly once.
    void signalMatrix_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<int>>("counts"); // Device, Network, Selection
        QTest::newRow("insert a network") << Action([](klModelRuntime& m) { m.insertNetwork(2, makeNetwork("127.0.2.1")); })
                                          << QList<int>{0, 1, 0};
        QTest::newRow("insert a device") << Action([](klModelRuntime& m) { m.insertDevice(1, 0, makeDevice(9)); })
                                         << QList<int>{1, 0, 0};
        // The way to change a device with notice: copy it, change the copy and commit it with
        // setDevice(). The same setter called on the stored device, as in "write into a device",
        // raises nothing.
        QTest::newRow("commit a device") << Action([](klModelRuntime& m) {
            klDataRuntimeDevice copy(*m.device(0, 1));
            copy.setOccupiedCount(2);
            // A failing QVERIFY in here leaves only the lambda; the test function still goes on to
            // compare the signal counts.
            QVERIFY(m.setDevice(0, 1, copy));
        }) << QList<int>{1, 0, 0};
        // Two devices go in one call and the signal comes once, so it counts changes and not
        // devices.
        QTest::newRow("remove the devices") << Action([](klModelRuntime& m) {
            m.network(0)->removeChildren(QStringLiteral("Device"));
        }) << QList<int>{1, 0, 0};
        QTest::newRow("select") << Action([](klModelRuntime& m) {
            klDataRuntimeSelection selection;
            selection.setNetwork(0);
            m.setSelection(selection);
        }) << QList<int>{0, 0, 1};
        // Writes through the returned pointer are silent, so whoever needs a signal must commit
        // through the model.
        QTest::newRow("write into a device") << Action([](klModelRuntime& m) {
            m.device(0, 0)->setOccupiedCount(5);
            m.device(0, 0)->setPresetName({QStringLiteral("x")});
        }) << QList<int>{0, 0, 0};
        QTest::newRow("write into a network") << Action([](klModelRuntime& m) {
            m.network(0)->setInterfaceName(QStringLiteral("other"));
        }) << QList<int>{0, 0, 0};
        QTest::newRow("write into the selection") << Action([](klModelRuntime& m) { m.selection()->setDevice(1); })
                                                  << QList<int>{0, 0, 0};
        // The first network holds devices 0 and 1, so index 2 is one too far. setDevice() does not
        // append: it returns false and stays silent.
        QTest::newRow("commit past the end") << Action([](klModelRuntime& m) { QVERIFY(!m.setDevice(0, 2, makeDevice(4))); })
                                             << QList<int>{0, 0, 0};
        QTest::newRow("device into a missing network") << Action([](klModelRuntime& m) {
            QVERIFY(!m.insertDevice(5, 0, makeDevice(4)));
        }) << QList<int>{0, 0, 0};
    }
    void signalMatrix()
    {
        QFETCH(Action, action);
        QFETCH(QList<int>, counts);
        klModelRuntime model;
        fill(model);
        // The spies are made after fill(), or its two networks and two devices would be counted
        // too.
        QSignalSpy device(&model, &klModelRuntime::signalNotifyDevice);
        QSignalSpy network(&model, &klModelRuntime::signalNotifyNetwork);
        QSignalSpy selection(&model, &klModelRuntime::signalNotifySelection);
        action(model);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QList<int>{device.count(), network.count(), selection.count()}), counts);
    }

    // A network inserted after devices went elsewhere still tells of the
    // devices inserted into it later, and so do the networks before it.
    void laterNetworksTellOfTheirDevices()
    {
        klModelRuntime model;
        fill(model);
        // Inserting at 0 moves the old networks from 0 and 1 to 1 and 2. The indices used below
        // are the new ones.
        model.insertNetwork(0, makeNetwork("127.0.3.1"));
        QSignalSpy device(&model, &klModelRuntime::signalNotifyDevice);
        QVERIFY(model.insertDevice(0, 0, makeDevice(7)));
        QCOMPARE(device.count(), 1);
        // Network 2 was network 1 before the insertion. Its device signal must still arrive after
        // the move.
        QVERIFY(model.insertDevice(2, 0, makeDevice(8)));
        QCOMPARE(device.count(), 2);
        // The first network of fill() now stands at 1 and has brought both of its devices along.
        QCOMPARE(model.deviceCount(1), 2);
        QCOMPARE(model.device(1, 0)->hostAddress(), QHostAddress(QStringLiteral("127.0.0.2")));
    }

    void insertKeepsOrderAndCopies()
    {
        klModelRuntime model;
        fill(model);
        klDataRuntimeDevice extra = makeDevice(4);
        QVERIFY(model.insertDevice(0, 1, extra));
        // The model holds its own copy: this late change to the local device must not show, so the
        // count read below is still 0.
        extra.setOccupiedCount(9);
        QCOMPARE(model.deviceCount(0), 3);
        QCOMPARE(model.device(0, 1)->hostAddress(), QHostAddress(QStringLiteral("127.0.0.4")));
        QCOMPARE(model.device(0, 1)->occupiedCount(), 0);
        QCOMPARE(model.device(0, 2)->hostAddress(), QHostAddress(QStringLiteral("127.0.0.3")));
        QCOMPARE(model.networkCount(), 2);
        QCOMPARE(model.network(1)->address(), QHostAddress(QStringLiteral("127.0.1.1")));
        // With three devices the valid indices are 0 to 2. One past the end and a negative index
        // both give null instead of failing.
        QVERIFY(!model.device(0, 3));
        QVERIFY(!model.device(0, -1));
        QVERIFY(!model.network(-1));
    }

    void lookups_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("index");
        // Both helpers wrap their value in a QVariant, so that one column can hold MACs as well as
        // addresses.
        const auto mac = [](const char* hex) { return QVariant::fromValue(tcMacAddress(QString::fromLatin1(hex))); };
        const auto address = [](const char* text) { return QVariant::fromValue(QHostAddress(QString::fromLatin1(text))); };
        QTest::newRow("device by address") << 0 << "HostAddress" << address("127.0.0.3") << 1;
        QTest::newRow("device by MAC text") << 0 << "Mac" << mac("025434300002") << 0;
        QTest::newRow("unknown address") << 0 << "HostAddress" << address("127.0.0.9") << -1;
        QTest::newRow("network without devices") << 1 << "HostAddress" << address("127.0.0.2") << -1;
        QTest::newRow("network out of range") << 2 << "HostAddress" << address("127.0.0.2") << -1;
        // Here -1 is a real argument passed to the lookup, which is why the network lookup is
        // marked by -2.
        QTest::newRow("negative network") << -1 << "Mac" << mac("025434300002") << -1;
        QTest::newRow("network by address") << -2 << "Address" << address("127.0.1.1") << 1;
        QTest::newRow("unknown network address") << -2 << "Address" << address("127.0.9.1") << -1;
    }
    // The static lookups go through the registered model; -2 stands for
    // the network lookup.
    void lookups()
    {
        QFETCH(int, network);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, index);
        {
            klLockerRuntime locker;
            klModelRuntime* model = klLockerRuntime::model();
            QVERIFY(model);
            if (model->networkCount() == 0)
                fill(*model);
        }
        int found = -2;
        if (network == -2)
            found = klModelRuntime::findNetworkByAddress(value.value<QHostAddress>());
        else if (key == QLatin1String("Mac"))
            found = klModelRuntime::findDeviceByMac(network, value.value<tcMacAddress>());
        else
            found = klModelRuntime::findDeviceByAddress(network, value.value<QHostAddress>());
        QCOMPARE(found, index);
    }

    // Lookups made before and after each kind of change answer as a walk
    // over the devices would: the first device with the value, none that
    // is gone.
    void lookupsFollowChanges_data()
    {
        QTest::addColumn<Action>("change");
        QTest::addColumn<int>("addressTwo");
        QTest::addColumn<int>("addressFour");
        QTest::addColumn<int>("macThree");
        const auto set = [](int index, int last, int macLast) {
            return Action([index, last, macLast](klModelRuntime& rModel) {
                klDataRuntimeDevice device = makeDevice(macLast);
                device.setHostAddress(QHostAddress(quint32(0x7f000000 + last)));
                rModel.setDevice(0, index, device);
            });
        };
        QTest::newRow("nothing") << Action([](klModelRuntime&) {}) << 0 << -1 << 1;
        QTest::newRow("appended") << Action([](klModelRuntime& rModel) { rModel.insertDevice(0, 2, makeDevice(4)); })
                                  << 0 << 2 << 1;
        QTest::newRow("inserted first") << Action([](klModelRuntime& rModel) { rModel.insertDevice(0, 0, makeDevice(4)); })
                                        << 1 << 0 << 2;
        QTest::newRow("address changed") << set(0, 4, 2) << -1 << 0 << 1;
        // The commit repeats both keys of device 1, so the answers must stay as they were.
        QTest::newRow("same address, other values") << set(1, 3, 3) << 0 << -1 << 1;
        QTest::newRow("MAC changed") << set(1, 3, 9) << 0 << -1 << -1;
        QTest::newRow("duplicate after, first kept") << set(1, 2, 3) << 0 << -1 << 1;
        QTest::newRow("first of two moves away") << Action([set](klModelRuntime& rModel) {
            set(1, 2, 3)(rModel);
            set(0, 4, 2)(rModel);
        }) << 1 << 0 << 1;
        QTest::newRow("duplicate appended") << Action([](klModelRuntime& rModel) {
            klDataRuntimeDevice device = makeDevice(4);
            device.setHostAddress(QHostAddress(quint32(0x7f000002)));
            rModel.insertDevice(0, 2, device);
        }) << 0 << -1 << 1;
        QTest::newRow("all removed") << Action([](klModelRuntime& rModel) {
            rModel.network(0)->removeChildren(QStringLiteral("Device"));
        }) << -1 << -1 << -1;
        QTest::newRow("removed, then others") << Action([](klModelRuntime& rModel) {
            rModel.network(0)->removeChildren(QStringLiteral("Device"));
            rModel.insertDevice(0, 0, makeDevice(4));
            rModel.insertDevice(0, 1, makeDevice(2));
        }) << 1 << 0 << -1;
        // In signalMatrix, writes into a stored device raise no signal, yet the lookup has to
        // notice this one. Anything kept for lookups can therefore not rely on the signals alone.
        QTest::newRow("written in place") << Action([](klModelRuntime& rModel) {
            rModel.device(0, 0)->setHostAddress(QHostAddress(quint32(0x7f000004)));
        }) << -1 << 0 << 1;
    }
    void lookupsFollowChanges()
    {
        QFETCH(Action, change);
        QFETCH(int, addressTwo);
        QFETCH(int, addressFour);
        QFETCH(int, macThree);
        klTrackerRuntime* tracker = klTrackerRuntime::instance();
        // The installed model is remembered and put back later, since other cases use it as well.
        klModelRuntime* installed = tracker->model();
        auto* model = new klModelRuntime;
        tracker->setModel(model);
        const QHostAddress two(QStringLiteral("127.0.0.2"));
        const QHostAddress four(QStringLiteral("127.0.0.4"));
        const tcMacAddress three(QStringLiteral("025434300003"));
        {
            klLockerRuntime locker;
            fill(*model);
        }
        // Looked up once before, so that what is kept of it must follow.
        QCOMPARE(klModelRuntime::findDeviceByAddress(0, two), 0);
        QCOMPARE(klModelRuntime::findDeviceByMac(0, three), 1);
        {
            klLockerRuntime locker;
            change(*model);
        }
        // The answers are stored first and compared only after the old model is back and the new
        // one deleted. A failing comparison returns at once and would otherwise leave the tracker
        // with this case's model.
        const int foundTwo = klModelRuntime::findDeviceByAddress(0, two);
        const int foundFour = klModelRuntime::findDeviceByAddress(0, four);
        const int foundThree = klModelRuntime::findDeviceByMac(0, three);
        tracker->setModel(installed);
        delete model;
        QCOMPARE(foundTwo, addressTwo);
        QCOMPARE(foundFour, addressFour);
        QCOMPARE(foundThree, macThree);
    }

    // Without an installed model every lookup answers -1.
    void lookupsWithoutModel()
    {
        klTrackerRuntime* tracker = klTrackerRuntime::instance();
        klModelRuntime* installed = tracker->model();
        // The case "lookups" has already filled the installed model with these same values, so -1
        // here comes from the missing model and not from missing entries.
        tracker->setModel(nullptr);
        QCOMPARE(klModelRuntime::findDeviceByAddress(0, QHostAddress(QStringLiteral("127.0.0.2"))), -1);
        QCOMPARE(klModelRuntime::findDeviceByMac(0, tcMacAddress(QStringLiteral("025434300002"))), -1);
        QCOMPARE(klModelRuntime::findNetworkByAddress(QHostAddress(QStringLiteral("127.0.0.1"))), -1);
        tracker->setModel(installed);
    }

    // The registry makes its model with itself and hands it out under a
    // lock that the same thread may take again.
    void registryAndLocker()
    {
        QCOMPARE(klTrackerRuntime::instance(), klTrackerRuntime::instance());
        klLockerRuntime outer;
        // Taken while the outer one is still held; a lock that is not recursive would hang here.
        klLockerRuntime inner;
        QVERIFY(klLockerRuntime::model());
        // As a QObject child, the model is deleted together with the registry.
        QCOMPARE(klLockerRuntime::model()->parent(), klTrackerRuntime::instance());
    }

private:
    tcConverter_QHostAddress m_addresses;
    tcConverter_tcMacAddress m_macs;
};

// Starts only a QCoreApplication, so cases that need pixmaps or widgets cannot be added here.
QTEST_GUILESS_MAIN(tst_klModelRuntime)
#include "tst_klModelRuntime.moc"
