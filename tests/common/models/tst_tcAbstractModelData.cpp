/*
 * Checks how a model resolves slash-separated paths such as Network:0/Device:1 in a tcData tree,
 * counts the children a path names and finds the first child that passes a set of filters. Two
 * small models supply the trees: Networks for counting and filtering, Model for plain lookup and
 * for the state without a root. Filter values are compared as variants or through converters, so
 * the converters must be registered before the filter cases run. One case covers the observer that
 * turns node changes into a signal for chosen keys.
 */
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/models/tcAbstractModelData.h"
#include "common/models/tcData.h"
#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcMacAddress.h"

#include <QtTest>

// A value type without an equality of its own: two variants holding equal
// tags differ, so only a converter can tell that they are the same.
struct Tag
{
    QString text;
    // Left out of the converter's text, so two tags may differ here and still count as the same.
    QByteArray padding;
};
// The macro has to be used outside any namespace, and QVariant::fromValue needs it for this type.
Q_DECLARE_METATYPE(Tag)

// The same without a converter.
struct Plain
{
    QString text;
};
Q_DECLARE_METATYPE(Plain)

using namespace Vek;

namespace {

QVariant tag(const QString& text, const QByteArray& padding)
{
    return QVariant::fromValue(Tag{text, padding});
}

class TagConverter : public tcAbstractConverter
{
public:
    // A variant holding another type gives a default-constructed Tag here and so an empty text.
    QString toString(const QVariant& value) const override { return value.value<Tag>().text; }
    QVariant fromString(const QString& text) const override { return tag(text, QByteArray()); }
    // Equals the metatype name declared for Tag, so a lookup by a variant's type name can find
    // this converter.
    QString typeName() const override { return QStringLiteral("Tag"); }
};

// root: Network (three devices), Network (none), Selection
class Networks : public tcAbstractModelData
{
public:
    explicit Networks(int networks)
    {
        setRoot(&m_root);
        // Appended before the networks, yet a path part without a name leads to Network. Child
        // names are sorted, so the order of appending different names doesn't count.
        m_root.appendChild(tcData(QStringLiteral("Selection")));
        for (int n = 0; n < networks; ++n) {
            tcData network(QStringLiteral("Network"));
            // The condition on n gives devices to the first network only: Networks(2) has three
            // under Network:0 and none under Network:1.
            for (int d = 0; n == 0 && d < 3; ++d) {
                tcData device(QStringLiteral("Device"));
                device.setValue(QStringLiteral("Mac"),
                                QVariant::fromValue(tcMacAddress(QStringLiteral("02:00:00:00:00:0%1").arg(d))));
                device.setValue(QStringLiteral("HostAddress"),
                                QVariant::fromValue(QHostAddress(QStringLiteral("127.0.0.%1").arg(d + 2))));
                device.setValue(QStringLiteral("Kind"), d == 1 ? QStringLiteral("b") : QStringLiteral("a"));
                device.setValue(QStringLiteral("Tag"), tag(QStringLiteral("t%1").arg(d), QByteArray(d + 1, 'x')));
                // appendChild() stores a copy, so the device must be complete by now; values set
                // on the local afterwards would not reach the tree. The same holds for the network
                // below.
                network.appendChild(device);
            }
            m_root.appendChild(network);
        }
    }

private:
    tcData m_root{QStringLiteral("Runtime")};
};

using Filters = tcAbstractModelData::FilterList;

// root: a (with b x3 and a nested a), a (second), c
class Model : public tcAbstractModelData
{
public:
    explicit Model(bool withRoot)
    {
        // Returning before setRoot() leaves the model without a root, as the WithoutRoot cases
        // need it.
        if (!withRoot)
            return;
        m_tree.reset(new tcData(QStringLiteral("Root")));
        tcData a(QStringLiteral("a"));
        for (int i = 0; i < 3; ++i) {
            tcData b(QStringLiteral("b"));
            b.setValue(QStringLiteral("Id"), QStringLiteral("b%1").arg(i));
            a.appendChild(b);
        }
        a.setValue(QStringLiteral("Id"), QStringLiteral("a0"));
        m_tree->appendChild(a);
        tcData second(QStringLiteral("a"));
        second.setValue(QStringLiteral("Id"), QStringLiteral("a1"));
        m_tree->appendChild(second);
        m_tree->setValue(QStringLiteral("Id"), QStringLiteral("root"));
        // The model gets a plain pointer while m_tree stays the owner of the nodes.
        setRoot(m_tree.get());
    }

private:
    std::unique_ptr<tcData> m_tree;
};

} // namespace

class tst_tcAbstractModelData : public QObject
{
    Q_OBJECT
private slots:
    void findDataResolvesPaths_data()
    {
        QTest::addColumn<QString>("path");
        // An empty id means that no node is expected. Each node of Model has an Id, so a found
        // node can't be mistaken for a missing one.
        QTest::addColumn<QString>("id");
        QTest::newRow("empty path is the root") << "" << "root";
        QTest::newRow("first child by name") << "a" << "a0";
        QTest::newRow("child by index") << "a:1" << "a1";
        QTest::newRow("nested index") << "a/b:2" << "b2";
        QTest::newRow("nested index past the end") << "a/b:3" << "";
        // QString::toInt() gives 0 for text that is no number, which selects the first child. The
        // -1 of the next row does parse, but is out of range.
        QTest::newRow("index that is no number counts as 0") << "a:x" << "a0";
        QTest::newRow("negative index") << "a:-1" << "";
        QTest::newRow("two colons") << "a:0:1" << "";
        // findData() keeps empty parts, and an empty name matches no child, so a stray slash makes
        // the lookup fail. childCount() and childIndex() drop such parts instead.
        QTest::newRow("leading slash") << "/a" << "";
        QTest::newRow("trailing slash") << "a/" << "";
        QTest::newRow("double slash") << "a//b" << "";
        QTest::newRow("empty name before colon") << ":0" << "";
        QTest::newRow("unknown name") << "z" << "";
        // The second a exists but has no children, so the walk fails at its last part.
        QTest::newRow("below a missing node") << "a:1/b" << "";
    }
    void findDataResolvesPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        const Model model(true);
        const tcData* node = model.findData(path);
        QCOMPARE(node ? node->value(QStringLiteral("Id")).toString() : QString(), id);
    }

    void findDataWithoutRoot()
    {
        const Model model(false);
        QVERIFY(!model.root());
        // Even the empty path, which otherwise stands for the root, gives null here.
        QVERIFY(!model.findData(QString()));
        QVERIFY(!model.findData(QStringLiteral("a")));
    }

    void signalObserverFiltersKeys()
    {
        tcData node(QStringLiteral("n"));
        // Without keys this observer passes nothing on until setKeys() is called.
        tcObserverDataSignal silent(nullptr);
        tcObserverDataSignal observer({QStringLiteral("Name"), QStringLiteral("Speed")}, nullptr);
        node.addObserver(&silent);
        node.addObserver(&observer);
        QSignalSpy spy(&observer, &tcObserverDataSignal::signalNotify);
        QSignalSpy silentSpy(&silent, &tcObserverDataSignal::signalNotify);

        node.setValue(QStringLiteral("Speed"), 1);
        // Keys are compared with case, so of these three changes only Speed is signalled.
        node.setValue(QStringLiteral("speed"), 1);
        node.setValue(QStringLiteral("Other"), 1);
        QCOMPARE(spy.count(), 1);
        // Appending a child notifies under the child's name, which passes the key filter just as a
        // value's name does.
        node.appendChild(tcData(QStringLiteral("Name")));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(silentSpy.count(), 0);

        silent.setKeys({QStringLiteral("Other")});
        // The value must differ from the 1 stored above, since setting an equal one notifies
        // nobody.
        node.setValue(QStringLiteral("Other"), 2);
        QCOMPARE(silentSpy.count(), 1);
    }

    void childCountWalksThePath_data()
    {
        QTest::addColumn<int>("networks");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::newRow("root's networks") << 2 << "Network" << 2;
        QTest::newRow("devices of a network") << 2 << "Network:0/Device" << 3;
        QTest::newRow("network without devices") << 2 << "Network:1/Device" << 0;
        QTest::newRow("empty parts dropped") << 2 << "/Network:0//Device/" << 3;
        // The result is -1 if the direct parent of the counted name can't be resolved, as with
        // Network:5/Device. If the walk already fails one step before that parent, as in
        // Network:5/Device:0/Preset, it is 0. An existing parent without such children gives 0
        // too, so callers can't tell these last two apart.
        QTest::newRow("no network on an empty model") << 0 << "Network:0/Device" << -1;
        QTest::newRow("network past the end") << 2 << "Network:5/Device" << -1;
        QTest::newRow("negative index") << 2 << "Network:-1/Device" << -1;
        QTest::newRow("three pieces") << 2 << "Network:0:1/Device" << -1;
        QTest::newRow("failing earlier gives 0") << 2 << "Network:5/Device:0/Preset" << 0;
        QTest::newRow("a device without presets") << 2 << "Network:0/Device:1/Preset" << 0;
        // The empty name selects the first child name, Network, and the empty index counts as 0,
        // so this is Network:0/Device with its three devices.
        QTest::newRow("no name takes the first child name") << 2 << ":/Device" << 3;
        QTest::newRow("empty path") << 2 << "" << -1;
        QTest::newRow("unknown name") << 2 << "Nothing" << 0;
    }
    void childCountWalksThePath()
    {
        QFETCH(int, networks);
        QFETCH(QString, path);
        QFETCH(int, count);
        const Networks model(networks);
        QCOMPARE(model.childCount(path), count);
    }

    void childCountWithoutRoot()
    {
        const Model model(false);
        QCOMPARE(model.childCount(QStringLiteral("a")), -1);
        // The missing root is not the direct parent of b but one step above it, hence 0 and not
        // -1.
        QCOMPARE(model.childCount(QStringLiteral("a/b")), 0);
    }

    void childIndexMatchesFilters_data()
    {
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("index");
        // The length is passed because the bytes contain zeros, at which a plain C string would
        // end. They spell the MAC of device 1.
        const QVariant mac1 = QVariant::fromValue(tcMacAddress(QByteArray("\x02\0\0\0\0\x01", 6)));
        const QVariant address2 = QVariant::fromValue(QHostAddress(quint32(0x7f000004)));
        const QString kind = QStringLiteral("Kind");
        QTest::newRow("MAC made from bytes") << Filters{{"Mac", mac1}} << 0 << 1;
        QTest::newRow("address made from a number") << Filters{{"HostAddress", address2}} << 0 << 2;
        QTest::newRow("no filter takes the start") << Filters{} << 1 << 1;
        // Kind a is on devices 0 and 2, and starting at 1 leaves only 2. The result is an index
        // among all devices, not counted from the start position.
        QTest::newRow("start skips earlier matches") << Filters{{kind, "a"}} << 1 << 2;
        QTest::newRow("negative start counts from 0") << Filters{{kind, "a"}} << -4 << 0;
        // Devices 0 and 2 have the kind and device 1 has the MAC, so no single device passes both
        // filters.
        QTest::newRow("every filter must match") << Filters{{kind, "a"}, {"Mac", mac1}} << 0 << -1;
        QTest::newRow("two filters that match") << Filters{{kind, "b"}, {"Mac", mac1}} << 0 << 1;
        QTest::newRow("start past the end") << Filters{} << 3 << -1;
        QTest::newRow("no match") << Filters{{kind, "c"}} << 0 << -1;
        QTest::newRow("missing key") << Filters{{"Other", "a"}} << 0 << -1;
        // The text equals what device 2 shows, but a string never matches a stored QHostAddress.
        QTest::newRow("other variant type") << Filters{{"HostAddress", "127.0.0.4"}} << 0 << -1;
        // The padding differs from the stored xxx and the text is equal, so the converter decides
        // for device 2. The next row turns this round, with equal padding and another text, and
        // finds nothing.
        QTest::newRow("converter compares the text") << Filters{{"Tag", tag("t2", "other")}} << 0 << 2;
        QTest::newRow("converter text differs") << Filters{{"Tag", tag("t9", "xxx")}} << 0 << -1;
    }
    void childIndexMatchesFilters()
    {
        QFETCH(Filters, filters);
        QFETCH(int, from);
        QFETCH(int, index);
        const Networks model(2);
        QCOMPARE(model.childIndex(QStringLiteral("Network:0/Device"), filters, from), index);
        // The same devices reached through other spellings of the path.
        QCOMPARE(model.childIndex(QStringLiteral("/Network//Device"), filters, from), index);
        // A part without an index counts as index 0, and one without a name as the first child
        // name, so all three spellings lead to the same network.
        QCOMPARE(model.childIndex(QStringLiteral(":/Device"), filters, from), index);
    }

    // Without a converter, values that are not equal variants never match,
    // even when they hold the same.
    void childIndexWithoutConverter()
    {
        Networks model(2);
        tcData* device = model.findData(QStringLiteral("Network:0/Device:1"));
        QVERIFY(device);
        device->setValue(QStringLiteral("Plain"), QVariant::fromValue(Plain{QStringLiteral("p")}));
        const QVariant same = QVariant::fromValue(Plain{QStringLiteral("p")});
        // Guards the premise: if the two variants compared equal, the -1 expected below would be
        // wrong.
        QVERIFY(same != device->value(QStringLiteral("Plain")));
        QCOMPARE(model.childIndex(QStringLiteral("Network:0/Device"), {{QStringLiteral("Plain"), same}}, 0), -1);
        // A copy of the stored variant does equal it, so the same filter now finds device 1
        // without any converter.
        const QVariant stored = device->value(QStringLiteral("Plain"));
        QCOMPARE(model.childIndex(QStringLiteral("Network:0/Device"), {{QStringLiteral("Plain"), stored}}, 0), 1);
    }

    // Qt Test calls this before the first case, wherever it stands in the class. Plain is
    // deliberately left unregistered for the case above.
    void initTestCase()
    {
        tcTrackerConverter* converters = tcTrackerConverter::instance();
        converters->registerConverter(&m_addresses);
        converters->registerConverter(&m_macs);
        converters->registerConverter(&m_tags);
    }

private:
    tcConverter_QHostAddress m_addresses;
    tcConverter_tcMacAddress m_macs;
    TagConverter m_tags;
};

QTEST_GUILESS_MAIN(tst_tcAbstractModelData)
#include "tst_tcAbstractModelData.moc"
