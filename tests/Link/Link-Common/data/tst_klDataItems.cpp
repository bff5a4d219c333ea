/*
 * Checks four data item classes key by key, then the two enum converters, the bearer mapping and
 * the registered type names. One test body serves all four items: the key-list macros expand into
 * getter and setter lambdas, and each data row carries these with a factory and a table of
 * expected keys. An observer records notifications, which tells a real change from a repeated
 * value.
 */
#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/data/klDataSettingsLocale.h"
#include "Link/Link-Common/utils/klConverter_klTypes_DeviceStatus.h"
#include "Link/Link-Common/utils/klConverter_klTypes_NetworkType.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "common/observers/tcObserverData.h"

#include <QtTest>

#include <functional>

using namespace Vek;

// QNetworkConfiguration's bearer constants are deprecated in Qt 5.15.
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfiguration>

namespace {

// One key of an item as its table declares it: the declared type name, the
// default read through the getter (null when the key starts absent) and a
// second value that the setter stores and the getter reads back.
struct KeyRow
{
    QString key;
    QString typeName;
    QVariant defaultValue;
    QVariant otherValue;
};

// Access to one item class without naming it, so that everyKey can run the same steps on classes
// with different getters and setters.
struct ItemCheck
{
    QString element;
    // Gives a new item that the caller must delete.
    std::function<tcData*()> make;
    // A key missing from the class's list reads as the text "no getter", which fails the type
    // check or, for a QString row, the comparison with the default.
    std::function<QVariant(const tcData&, const QString&)> get;
    // A key missing from the list sets nothing, so the notification check fails.
    std::function<void(tcData&, const QString&, const QVariant&)> set;
};

// One link in a chain of ifs. #Key turns the key into text, so a row must spell it exactly as the
// list does. fromValue keeps the getter's own return type, which everyKey compares.
#define KEY_GET(Key, getter, setter, typeName, Type, defaultValue) \
    if (key == QLatin1String(#Key)) return QVariant::fromValue(static_cast<const Item&>(item).getter());
#define KEY_SET(Key, getter, setter, typeName, Type, defaultValue) \
    if (key == QLatin1String(#Key)) { static_cast<Item&>(item).setter(value.value<Type>()); return; }

// KEYS is passed as a bare macro name and expands only where the body gives it arguments. The same
// macro goes in both places, so every entry of the list expands the same way. Item is a local
// alias that tells KEY_GET and KEY_SET which class to cast to.
#define ITEM_CHECK(Class, element, KEYS)                                                        \
    ItemCheck{element, [] { return new Class(); },                                             \
              [](const tcData& item, const QString& key) -> QVariant {                         \
                  using Item = Class;                                                          \
                  KEYS(KEY_GET, KEY_GET)                                                       \
                  return QVariant(QStringLiteral("no getter"));                                \
              },                                                                               \
              [](tcData& item, const QString& key, const QVariant& value) {                    \
                  using Item = Class;                                                          \
                  KEYS(KEY_SET, KEY_SET)                                                       \
              }}

// An invalid QVariant: in a KeyRow it marks a key that starts absent, in a converter row a value
// that is not written.
const QVariant none;

// Keeps the exact type of the value; an enum handed straight to QVariant would be stored as an int
// and fail the type checks.
template <class T>
QVariant v(const T& value)
{
    return QVariant::fromValue(value);
}

QVariant address(const char* text)
{
    return v(QHostAddress(QString::fromLatin1(text)));
}

// The same value made again from its text, sharing nothing with the first.
QVariant rebuilt(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QHostAddress>())
        return v(QHostAddress(value.value<QHostAddress>().toString()));
    if (value.userType() == qMetaTypeId<tcMacAddress>())
        return v(tcMacAddress(value.value<tcMacAddress>().toString()));
    // {"one", "two"} becomes "one\ntwo" and is split into a new list. This holds only while no
    // entry contains a line break and the list is not empty.
    if (value.userType() == qMetaTypeId<QStringList>())
        return v(value.toStringList().join(QLatin1Char('\n')).split(QLatin1Char('\n')));
    // Other types come back as a plain copy.
    return value;
}

// Keeps the keys in the order of the calls, so a missing, doubled or wrong notification shows in
// one comparison.
class Recorder : public tcObserverData
{
public:
    void notify(const QString& key) override { keys.append(key); }
    QStringList keys;
};

} // namespace

// Test columns travel inside QVariant, which needs both types declared.
Q_DECLARE_METATYPE(ItemCheck)
Q_DECLARE_METATYPE(QList<KeyRow>)

class tst_klDataItems : public QObject
{
    Q_OBJECT
private slots:
    // A default that is valid but empty, such as v(QString()), still means that the key is present
    // from the start; only none means absent. Where there is a default, the second value must
    // differ from it, or the setter would see no change and the notification check would fail.
    void everyKey_data()
    {
        QTest::addColumn<ItemCheck>("item");
        QTest::addColumn<QList<KeyRow>>("keys");
        const QVariant mac = v(tcMacAddress(QStringLiteral("02:54:34:30:00:02")));
        QTest::newRow("Device") << ITEM_CHECK(klDataRuntimeDevice, "Device", KL_DATA_RUNTIME_DEVICE_KEYS)
                << QList<KeyRow>{
                       {"Mac", "Vek::tcMacAddress", none, mac},
                       {"HostAddress", "QHostAddress", none, address("127.0.0.2")},
                       {"HostMask", "QHostAddress", none, address("255.0.0.0")},
                       {"Gateway", "QHostAddress", none, address("127.0.0.1")},
                       {"Dns1", "QHostAddress", none, address("127.0.0.53")},
                       {"Dns2", "QHostAddress", none, address("127.0.0.54")},
                       {"DhcpName", "QString", none, v(QStringLiteral("tarn"))},
                       {"DhcpEnabled", "bool", none, v(true)},
                       {"OccupiedCount", "int", v(0), v(200)},
                       {"VersionA", "int", none, v(1)},
                       {"VersionB", "int", none, v(2)},
                       {"VersionC", "int", none, v(3)},
                       {"VersionD", "int", none, v(4)},
                       {"VendorId", "int", none, v(0xefbe)},
                       {"ProductId", "int", none, v(0x55aa)},
                       {"DeviceType", "QString", none, v(QStringLiteral("efbe:55aa"))},
                       {"ModelName", "QString", none, v(QStringLiteral("Tarn-40"))},
                       {"PresetsSupported", "bool", v(false), v(true)},
                       {"PresetsCount", "int", v(-1), v(4)},
                       {"PresetName", "QStringList", none, v(QStringList{"one", "two"})},
                       {"Status", "Vek::klTypes::DeviceStatus", v(klTypes::Disconnected), v(klTypes::Connected)},
                       {"QueryPresetName", "bool", v(false), v(true)},
                       {"AddressShared", "bool", v(false), v(true)},
                   };
        // All four keys are present at the start, two of them with null addresses.
        QTest::newRow("Network") << ITEM_CHECK(klDataRuntimeNetwork, "Network", KL_DATA_RUNTIME_NETWORK_KEYS)
                << QList<KeyRow>{
                       {"Type", "Vek::klTypes::NetworkType", v(klTypes::Ethernet), v(klTypes::Wireless)},
                       {"Interface", "QString", v(QString()), v(QStringLiteral("lab"))},
                       {"Address", "QHostAddress", v(QHostAddress()), address("127.0.0.1")},
                       {"Broadcast", "QHostAddress", v(QHostAddress()), address("127.255.255.255")},
                   };
        // Both indexes start at -1, so 0 is a real change for Network.
        QTest::newRow("Selection") << ITEM_CHECK(klDataRuntimeSelection, "Selection", KL_DATA_RUNTIME_SELECTION_KEYS)
                << QList<KeyRow>{{"Network", "int", v(-1), v(0)}, {"Device", "int", v(-1), v(2)}};
        QTest::newRow("Locale") << ITEM_CHECK(klDataSettingsLocale, "Locale", KL_DATA_SETTINGS_LOCALE_KEYS)
                << QList<KeyRow>{{"Locale", "QLocale", v(QLocale(QLocale::English, QLocale::UnitedStates)),
                                  v(QLocale(QLocale::Japanese, QLocale::Japan))}};
    }
    // Works on a single item throughout: defaults first, then each key is set in turn. After the
    // loop every key holds its second value, which the check of the copy relies on.
    void everyKey()
    {
        QFETCH(ItemCheck, item);
        QFETCH(QList<KeyRow>, keys);
        std::unique_ptr<tcData> fresh(item.make());
        QCOMPARE(fresh->name(), item.element);
        Recorder recorder;
        fresh->addObserver(&recorder);

        QStringList withDefault;
        for (const KeyRow& row : keys) {
            // Asked before anything is set, so the type name must be known for absent keys too.
            QCOMPARE(fresh->typeName(row.key), row.typeName);
            if (row.defaultValue.isValid())
                withDefault.append(row.key);
        }
        // keys() is expected in sorted order, whatever the order of the table: Selection lists
        // Network first but must report Device, Network.
        withDefault.sort();
        QCOMPARE(fresh->keys(), withDefault);

        for (const KeyRow& row : keys) {
            const QByteArray where = row.key.toLatin1();
            const QVariant read = item.get(*fresh, row.key);
            // Taken from the second value, because a default of none has no type.
            const int type = row.otherValue.userType();
            // The type is checked before the value because Qt 5 may convert when it compares two
            // QVariants: 0 and false would pass as equal.
            QVERIFY2(read.userType() == type, where.constData());
            // An absent key reads as the empty value of its type.
            const QVariant expected = row.defaultValue.isValid() ? row.defaultValue : QVariant(type, nullptr);
            // VersionA must read as 0 and DhcpEnabled as false, although neither key is in keys()
            // yet.
            QVERIFY2(read == expected, where.constData());

            recorder.keys.clear();
            item.set(*fresh, row.key, row.otherValue);
            // Exactly one notification, and for this key only; the list was cleared just before
            // the call.
            QVERIFY2(recorder.keys == QStringList{row.key}, where.constData());
            QVERIFY2(item.get(*fresh, row.key) == row.otherValue, where.constData());
            // The stored value must have the declared type as well, not one that the getter
            // converts: Status is kept as a DeviceStatus, not as an int.
            QVERIFY2(fresh->value(row.key).userType() == type, where.constData());

            // An equal value built apart is no change.
            recorder.keys.clear();
            item.set(*fresh, row.key, rebuilt(row.otherValue));
            // The comparison has to be by content: an address parsed a second time is another
            // object but must not notify.
            QVERIFY2(recorder.keys.isEmpty(), where.constData());
        }
        // A copy keeps the class and every value.
        std::unique_ptr<tcData> copy(fresh->clone());
        // typeid of the dereferenced pointers names the real class, so a clone that returned a
        // bare tcData would fail here.
        QCOMPARE(typeid(*copy).name(), typeid(*fresh).name());
        for (const KeyRow& row : keys)
            QVERIFY(copy->value(row.key) == row.otherValue);
    }

    // The device's key count is part of its file format.
    void deviceHasTwentyThreeKeys()
    {
        int count = 0;
// Each entry of the list becomes one ++count, so the number follows the list itself and not the
// table above.
#define COUNT_KEY(...) ++count;
        KL_DATA_RUNTIME_DEVICE_KEYS(COUNT_KEY, COUNT_KEY)
#undef COUNT_KEY
        QCOMPARE(count, 23);
    }

    // The text column serves twice: it is the expected output of toString and the input of
    // fromString. The read column differs from value where the round trip loses something.
    void converters_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("read");
        const QString status = QStringLiteral("Vek::klTypes::DeviceStatus");
        const QString network = QStringLiteral("Vek::klTypes::NetworkType");
        QTest::newRow("connected") << status << v(klTypes::Connected) << "Connected" << v(klTypes::Connected);
        QTest::newRow("disconnected") << status << v(klTypes::Disconnected) << "Disconnected" << v(klTypes::Disconnected);
        // 7 has no text of its own; it is written as Disconnected and so reads back as
        // Disconnected, not as 7.
        QTest::newRow("status without a text") << status << v(klTypes::DeviceStatus(7)) << "Disconnected" << v(klTypes::Disconnected);
        // toString also takes a plain int, while reading gives the enum type back.
        QTest::newRow("status from a number") << status << QVariant(1) << "Connected" << v(klTypes::Connected);
        QTest::newRow("unknown status text") << status << QVariant() << "foo" << v(klTypes::Disconnected);
        QTest::newRow("ethernet") << network << v(klTypes::Ethernet) << "Ethernet" << v(klTypes::Ethernet);
        QTest::newRow("wireless") << network << v(klTypes::Wireless) << "Wireless" << v(klTypes::Wireless);
        // Unknown does not survive being saved: it comes back as Ethernet.
        QTest::newRow("unknown is written Ethernet") << network << v(klTypes::Unknown) << "Ethernet" << v(klTypes::Ethernet);
        QTest::newRow("unknown network text") << network << QVariant() << "foo" << v(klTypes::Ethernet);
        // Matched without regard to case, this text would read as Wireless; it must fall back to
        // Ethernet.
        QTest::newRow("text case matters") << network << QVariant() << "wireless" << v(klTypes::Ethernet);
    }
    void converters()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(QVariant, read);
        const klConverter_klTypes_DeviceStatus status;
        const klConverter_klTypes_NetworkType network;
        // The cast gives both branches a common type, as the two converter classes have none. Any
        // type other than the status goes to the network converter, and the next check catches a
        // wrong name.
        const tcAbstractConverter& converter =
                type == status.typeName() ? static_cast<const tcAbstractConverter&>(status) : network;
        QCOMPARE(converter.typeName(), type);
        if (value.isValid())
            QCOMPARE(converter.toString(value), text);
        const QVariant parsed = converter.fromString(text);
        // Checked apart from the value, so that a converter returning a bare int fails.
        QCOMPARE(QString::fromLatin1(parsed.typeName()), type);
        QCOMPARE(parsed, read);
    }

    void bearerTypes_data()
    {
        // The enums travel as int, so these columns need no type registration.
        QTest::addColumn<int>("bearer");
        QTest::addColumn<int>("type");
        QTest::newRow("unknown") << int(QNetworkConfiguration::BearerUnknown) << int(klTypes::Unknown);
        QTest::newRow("ethernet") << int(QNetworkConfiguration::BearerEthernet) << int(klTypes::Ethernet);
        // All radio bearers fold into Wireless. The number in the row name keeps the rows apart.
        for (const auto bearer : {QNetworkConfiguration::BearerWLAN, QNetworkConfiguration::Bearer2G,
                                  QNetworkConfiguration::BearerCDMA2000, QNetworkConfiguration::BearerWCDMA,
                                  QNetworkConfiguration::BearerHSPA, QNetworkConfiguration::BearerBluetooth,
                                  QNetworkConfiguration::BearerWiMAX, QNetworkConfiguration::BearerEVDO,
                                  QNetworkConfiguration::BearerLTE, QNetworkConfiguration::Bearer3G,
                                  QNetworkConfiguration::Bearer4G})
            QTest::newRow(qPrintable(QStringLiteral("radio bearer %1").arg(int(bearer)))) << int(bearer) << int(klTypes::Wireless);
        // A number outside the enum must give Unknown, not fall in with the radio bearers.
        QTest::newRow("not a bearer") << 99 << int(klTypes::Unknown);
    }
    void bearerTypes()
    {
        QFETCH(int, bearer);
        QFETCH(int, type);
        QCOMPARE(int(klTypes::networkType(bearer)), type);
    }

    // The lookup by text finds only registered names, so the names must be registered with their
    // namespace, as the converters and the item tables spell them.
    void metaTypeNames()
    {
        klTypes::registerMetaTypes();
        QCOMPARE(QMetaType::type("Vek::klTypes::DeviceStatus"), qMetaTypeId<klTypes::DeviceStatus>());
        QCOMPARE(QMetaType::type("Vek::klTypes::NetworkType"), qMetaTypeId<klTypes::NetworkType>());
    }
};

QTEST_GUILESS_MAIN(tst_klDataItems)
#include "tst_klDataItems.moc"
