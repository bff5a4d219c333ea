/*
 * Checks the data item classes of the backend, configuration, runtime and settings trees against
 * their key tables. The table macros expand into one check per key, which compares the declared
 * type name, the default, the stored type and the notifications a setter causes. Further tests
 * state chosen defaults as literal values, read keys that hold a value of the wrong type, count
 * notifications for equal values, and copy an item inside a tree. Test rows carry small structs
 * around a function pointer, so an item is built when its row runs and rows share no state. The
 * walk sets values as it goes, so it notes the keys of the fresh item before it calls a setter.
 */
#include "Tarn-Common/data/tr4cDataBackend.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataBackendAnimation.h"
#include "Tarn-Common/data/tr4cDataBackendColor.h"
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"
#include "Tarn-Common/data/tr4cDataBackendDevice.h"
#include "Tarn-Common/data/tr4cDataBackendDeviceCapabilities.h"
#include "Tarn-Common/data/tr4cDataBackendDeviceSensors.h"
#include "Tarn-Common/data/tr4cDataBackendFirmware.h"
#include "Tarn-Common/data/tr4cDataBackendFrame.h"
#include "Tarn-Common/data/tr4cDataBackendFrameMaximize.h"
#include "Tarn-Common/data/tr4cDataBackendGenlock.h"
#include "Tarn-Common/data/tr4cDataBackendHardwareInputs.h"
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/data/tr4cDataBackendMultiviewer.h"
#include "Tarn-Common/data/tr4cDataBackendMultiviewerView.h"
#include "Tarn-Common/data/tr4cDataBackendOutput.h"
#include "Tarn-Common/data/tr4cDataBackendRetrievingData.h"
#include "Tarn-Common/data/tr4cDataBackendSdi3gOutput.h"
#include "Tarn-Common/data/tr4cDataBackendTrack.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"
#include "Tarn-Common/data/tr4cDataConfigurationTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeGpoOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeSession.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalGenlock.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput1.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput2.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackInputCapture.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOutputStream.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOverlay.h"
#include "Tarn-Common/data/tr4cDataRuntimeTriggers.h"
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "common/observers/tcObserverData.h"

#include <QtTest>

#include <memory>
#include <type_traits>

using namespace Vek;

namespace {

// Keeps the notified keys in order, duplicates included, so a test can tell one notification from
// two and see which key was meant.
class Recorder : public tcObserverData
{
public:
    void notify(const QString& key) override { keys.append(key); }
    QStringList keys;
};

// A value of the same type that differs from the given one. Every call
// builds a new object, so two results are equal without sharing data.
int other(int value) { return value + 1; }
// Needs its own overload: a uint argument would otherwise convert equally well to int, double or
// bool, and the call would be ambiguous.
uint other(uint value) { return value + 1; }
// 0.5 is exact in binary, so a default such as 1920 becomes 1920.5 and can be compared with ==
// after it has been stored.
double other(double value) { return value + 0.5; }
bool other(bool value) { return !value; }
QString other(const QString& value) { return value + QStringLiteral("x"); }
QStringList other(const QStringList& value) { return value + QStringList{QStringLiteral("x")}; }
QByteArray other(const QByteArray& value) { return value + QByteArray("x"); }
// Appending to the copy detaches it from the argument, which stays as it was. An empty vector
// becomes {7}, so the result differs for empty input too.
QVector<int> other(const QVector<int>& value)
{
    QVector<int> result(value);
    result.append(7);
    return result;
}
QDateTime other(const QDateTime& value)
{
    // addSecs() on an invalid date-time gives an invalid one again, which would equal the input. A
    // fixed valid time is used instead, in UTC so that the local time zone has no influence.
    return value.isValid() ? value.addSecs(1) : QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
}
// Adding 2 turns the default QSize(-1, -1) into the valid size 1 x 1, so the walk does not go on
// with another invalid size.
QSize other(const QSize& value) { return QSize(value.width() + 2, value.height() + 2); }
QSizeF other(const QSizeF& value) { return QSizeF(value.width() + 2.5, value.height() + 2.5); }
QPointF other(const QPointF& value) { return value + QPointF(0.5, 0.25); }
QColor other(const QColor& value)
{
    // Switches between two fixed colours, so the result differs from the input for an invalid
    // colour as well, where changing a single component would have no clear meaning.
    return value == QColor(1, 2, 3) ? QColor(4, 5, 6) : QColor(1, 2, 3);
}
QLocale other(const QLocale& value)
{
    // The English default becomes German. A German input becomes French, so the result differs in
    // both cases.
    return value.language() == QLocale::German ? QLocale(QLocale::French, QLocale::France)
                                               : QLocale(QLocale::German, QLocale::Germany);
}
QHostAddress other(const QHostAddress& value)
{
    const QHostAddress first(QStringLiteral("10.1.2.3"));
    return QHostAddress(value == first ? QStringLiteral("10.1.2.4") : QStringLiteral("10.1.2.3"));
}
tcMacAddress other(const tcMacAddress& value)
{
    // Same scheme as for host addresses, with two addresses that differ in the last byte.
    const tcMacAddress first(QStringLiteral("02:00:00:00:00:01"));
    return tcMacAddress(value == first ? QStringLiteral("02:00:00:00:00:02") : QStringLiteral("02:00:00:00:00:01"));
}
// Restricted to enumerations so that it does not compete with the overloads above.
template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
E other(E value)
{
    // Swaps 0 for 1 and turns other values into 0, so FrameFormat_169_Zoom, which is 3, becomes
    // FrameFormat_43_Zoom. No knowledge of the enumerators is needed.
    return E(int(value) == 0 ? 1 : 0);
}

template <class T>
QString describe(const T& value)
{
    QString text;
    // Goes through QVariant so that one template can print the value types of all items, even
    // where a type has no stream operator for QDebug.
    QDebug(&text) << QVariant::fromValue(value);
    return text;
}

// Carries the findings out of the walk, which runs in a plain function where the QtTest macros
// could not end the test slot itself.
struct WalkResult
{
    QString name;
    // Keys that were present before a setter ran, which means those that have a default.
    QStringList freshKeys;
    // Keys the table macro visited, in table order.
    QStringList tableKeys;
    // Collected instead of stopping at the first mismatch, so one run reports whatever is wrong
    // with an item.
    QStringList faults;
};

// Checks one item key by key against its table: declared type name, default
// read through the getter, and what a setter stores and notifies.
class Walk
{
public:
    // The item is kept by reference and must outlive the walk. Its keys are read here because the
    // setters called later add keys that have no default.
    explicit Walk(tcData& item) : m_item(item)
    {
        m_result.name = item.name();
        m_result.freshKeys = item.keys();
        item.addObserver(&m_recorder);
    }

    // Runs once per table row. T is the type that getter and setter use, while Default may be
    // another type that converts to T, or the marker for a key without a default. The steps build
    // on each other: the default has to be read before the first set, and the equal value has to
    // follow the new one.
    template <class T, class Default, class Get, class Set>
    void key(const QString& key, const char* typeName, const Default& defaultValue, Get get, Set set)
    {
        m_result.tableKeys.append(key);
        // A null type name in the table means that the item declares no type for the key, and an
        // empty string is expected then.
        const QString declared = typeName ? QString::fromLatin1(typeName) : QString();
        if (m_item.typeName(key) != declared)
            fault(key, QStringLiteral("declared as '%1'").arg(m_item.typeName(key)));

        // Value-initialised, so for a key without a default the getter is expected to give false,
        // 0, an empty text or the type's own default object.
        T expected{};
        // Decided at compile time, because the conversion to T in the other branch would not
        // compile for the marker type.
        if constexpr (std::is_same_v<Default, tr4cNoDefault>) {
            if (m_item.keys().contains(key))
                fault(key, QStringLiteral("holds a value before it is set"));
        } else {
            // The getter is checked further down. The stored variant is checked separately, since
            // a getter that converts would hide a default of the wrong type.
            expected = T(defaultValue);
            checkStoredType<T>(key, QStringLiteral("default"));
        }
        // Written as a negated ==, so the value types need no operator != of their own.
        if (!(get() == expected))
            fault(key, QStringLiteral("reads %1 instead of %2").arg(describe(get()), describe(expected)));

        // Forgets what earlier rows caused, so the comparison below sees the effect of this one
        // setter call.
        m_recorder.keys.clear();
        set(other(expected));
        // Comparing the whole list catches a missing notification, a second one, and one sent
        // under the wrong key.
        if (m_recorder.keys != QStringList{key})
            fault(key, QStringLiteral("a new value told %1").arg(m_recorder.keys.join(QLatin1Char(','))));
        // Builds the expected value afresh, so equality rests on the contents and not on data
        // shared with the object that was stored.
        if (!(get() == other(expected)))
            fault(key, QStringLiteral("a new value reads back as %1").arg(describe(get())));
        // Repeated after the set, because a setter could store a different type from the default,
        // such as an int where the key holds an enumeration.
        checkStoredType<T>(key, QStringLiteral("new value"));

        // Sets an equal but separately built value. The setter must compare contents and stay
        // silent, otherwise observers would react to changes that did not happen.
        m_recorder.keys.clear();
        set(other(expected));
        if (!m_recorder.keys.isEmpty())
            fault(key, QStringLiteral("an equal value notified"));
    }

    // Call it after the last key() call. The keys of the table have been set by then, so the clone
    // is compared with a filled item, including the keys that started without a default. The item
    // class is a template parameter because m_item is known only as a tcData.
    template <class Item>
    WalkResult finish(const Item& item)
    {
        // The copies that a tree stores must keep the class and every value.
        const std::unique_ptr<tcData> copy(item.clone());
        // A clone() inherited from a base class would return an object of that base, and the cast
        // would then give null.
        if (!dynamic_cast<const Item*>(copy.get()))
            fault(QStringLiteral("clone"), QStringLiteral("loses the item class"));
        else if (copy->keys() != item.keys())
            fault(QStringLiteral("clone"), QStringLiteral("loses values"));
        return m_result;
    }

private:
    // Looks at the raw variant through value(), not through the getter. A uint key that holds an
    // int would still read correctly through a converting getter, but is reported here.
    template <class T>
    void checkStoredType(const QString& key, const QString& what)
    {
        const QVariant stored = m_item.value(key);
        if (stored.userType() != qMetaTypeId<T>())
            fault(key, QStringLiteral("%1 stored as %2").arg(what, QString::fromLatin1(stored.typeName())));
    }

    // Prefixes the key, so a joined message such as "Port: an equal value notified" can be traced
    // to its table row.
    void fault(const QString& key, const QString& text) { m_result.faults.append(key + QStringLiteral(": ") + text); }

    // Belongs to the caller, which also uses it directly through the getter and setter lambdas.
    tcData& m_item;
    // Registered with the item by the constructor and emptied before each setter call that is
    // judged.
    Recorder m_recorder;
    WalkResult m_result;
};

// Turns one table row into a key() call. It expects local variables named item and walk where it
// is expanded. The key token becomes the key's text through #Key, so its spelling in the table is
// the spelling that is looked up.
#define WALK_GET_SET(Key, getter, setter, typeName, Type, defaultValue)                     \
    walk.key<Type>(QStringLiteral(#Key), typeName, defaultValue, [&] { return item.getter(); }, \
                   [&](const Type& value) { item.setter(value); });

// Takes the same arguments as the macro above, as the tables pass one row format, but ignores the
// getter and reads through tr4cDataKeys::get instead. It serves rows whose class offers a setter
// alone.
#define WALK_SET_ONLY(Key, getter, setter, typeName, Type, defaultValue)                           \
    walk.key<Type>(QStringLiteral(#Key), typeName, defaultValue,                                   \
                   [&] { return tr4cDataKeys::get<Type>(item, QStringLiteral(#Key)); },            \
                   [&](const Type& value) { item.setter(value); });

// Wraps the function pointer in a named type, so that it can be declared as a meta type and used
// as a test column.
struct ItemWalk
{
    // A plain pointer suffices because the lambdas assigned to it capture nothing. The item and
    // the walk live inside the call.
    WalkResult (*run)();
};

// KEYS is a table macro that takes two row macros and applies one of them to each of its rows, so
// the table itself decides which keys are read through a getter. The item is declared before the
// walk and is therefore destroyed after it, which the reference inside the walk needs.
#define WALK_ITEM_WITH(Class, KEYS, GET_SET)         \
    ItemWalk{[] {                                    \
        Class item;                                  \
        Walk walk(item);                             \
        KEYS(GET_SET, WALK_SET_ONLY)                 \
        return walk.finish(item);                    \
    }}
#define WALK_ITEM(Class, KEYS) WALK_ITEM_WITH(Class, KEYS, WALK_GET_SET)
// For items whose table rows all have setters only.
#define WALK_SET_ONLY_ITEM(Class, KEYS) WALK_ITEM_WITH(Class, KEYS, WALK_SET_ONLY)

// One getter call on a fresh item, or on one whose key holds a given value.
struct Probe
{
    // Returns a variant, so getters with different result types fit into one column.
    QVariant (*read)();
};
// The item is const, so the call can use const members only and cannot change what it reads. The
// call is passed with its parentheses, as in value("Port"). A result that is already a QVariant is
// passed on as it is and not wrapped a second time.
#define FRESH(Class, call) Probe{[] { const Class item; return QVariant::fromValue(item.call); }}
// Writes with setValue() instead of the typed setter, which makes it possible to put a value of
// the wrong type under a key. The getter is named without parentheses here.
#define STORED(Class, Key, stored, getter)                       \
    Probe{[] {                                                   \
        Class item;                                              \
        item.setValue(QStringLiteral(Key), QVariant(stored));    \
        return QVariant::fromValue(item.getter());               \
    }}

// Notifications heard when a setter gets a first value, an equal value built
// apart from it, and a different value.
struct Notifications
{
    // Holds one count per step, in the order first value, equal value, different value.
    QList<int> (*count)();
};
// Takes functions that make the values, not the values themselves, so the two equal values are
// separate objects. Param is deduced from the setter, which allows parameters by value as well as
// by reference.
template <class Item, class Param, class MakeFirst, class MakeDifferent>
QList<int> countNotifications(void (Item::*setter)(Param), MakeFirst first, MakeDifferent different)
{
    // A new item for each row, so its defaults are what the first value is compared with.
    Item item;
    Recorder recorder;
    item.addObserver(&recorder);
    QList<int> counts;
    for (const int step : {0, 1, 2}) {
        recorder.keys.clear();
        // Steps 0 and 1 both set the first value, and step 2 sets the different one. A setter that
        // compares contents gives 1, 0, 1, or 0, 0, 1 if the first value equals the default.
        if (step < 2)
            (item.*setter)(first());
        else
            (item.*setter)(different());
        counts.append(recorder.keys.size());
    }
    return counts;
}
// A braced list with commas has to be put in parentheses when it is passed here, since the
// preprocessor splits arguments at commas inside braces.
#define NOTIFICATIONS(Class, setter, first, different) \
    Notifications{[] { return countNotifications(&Class::setter, [] { return first; }, [] { return different; }); }}

} // namespace

// Has to stand outside the unnamed namespace and before the test class, whose addColumn and QFETCH
// calls need the meta types.
Q_DECLARE_METATYPE(ItemWalk)
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(Notifications)

class tst_tr4cDataItems : public QObject
{
    Q_OBJECT
private slots:
    // Makes the enumerations known by name before the data functions build their rows.
    void initTestCase() { tr4cTypes::registerMetaTypes(); }

    // Each row names the item class with its table, the element name and the expected keys. The
    // keys are written out by hand, so renaming or dropping a key in a table shows up as a failure
    // here and cannot pass unnoticed.
    void everyItemAndKey_data()
    {
        QTest::addColumn<ItemWalk>("walk");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("keys");
        // The root has no keys of its own. The walk then still checks its name, that it starts
        // without values, and that a clone keeps its class.
        QTest::newRow("backend root") << WALK_ITEM(tr4cDataBackend, TR4C_DATA_BACKEND_KEYS)
                << "Backend" << QStringList{};
        QTest::newRow("backend Animation") << WALK_ITEM(tr4cDataBackendAnimation, TR4C_DATA_BACKEND_ANIMATION_KEYS)
                << "Animation" << QStringList{"X", "Y", "Width", "Height"};
        QTest::newRow("backend Color") << WALK_ITEM(tr4cDataBackendColor, TR4C_DATA_BACKEND_COLOR_KEYS)
                << "Color" << QStringList{"StartFlags", "CurrentFlags", "EndFlags"};
        QTest::newRow("backend Communicator") << WALK_ITEM(tr4cDataBackendCommunicator, TR4C_DATA_BACKEND_COMMUNICATOR_KEYS)
                << "Communicator" << QStringList{"Connected", "Address", "Port", "Error", "Active", "FirmwareUpdate", "ReadBack"};
        QTest::newRow("backend Device") << WALK_ITEM(tr4cDataBackendDevice, TR4C_DATA_BACKEND_DEVICE_KEYS)
                << "Device" << QStringList{"Password", "MacAddress", "HostAddress", "HostMask", "HostGateway", "DeviceName", "DeviceDefaultName", "VersionArm", "VersionFpga", "VersionNios", "VersionHardware", "PresetName", "DhcpEnabled"};
        QTest::newRow("backend DeviceCapabilities") << WALK_ITEM(tr4cDataBackendDeviceCapabilities, TR4C_DATA_BACKEND_DEVICE_CAPABILITIES_KEYS)
                << "DeviceCapabilities" << QStringList{"DisplayPortPresent"};
        QTest::newRow("backend DeviceSensors") << WALK_ITEM(tr4cDataBackendDeviceSensors, TR4C_DATA_BACKEND_DEVICE_SENSORS_KEYS)
                << "DeviceSensors" << QStringList{"TemperatureFpga", "TemperaturePcb", "TemperatureLm63", "SpeedFan1", "SpeedFan2"};
        QTest::newRow("backend Firmware") << WALK_ITEM(tr4cDataBackendFirmware, TR4C_DATA_BACKEND_FIRMWARE_KEYS)
                << "Firmware" << QStringList{"Path", "Firmware", "DateTime", "VersionArm", "VersionFpga", "VersionNios", "VersionHardware", "BlockOffset", "BlockSize", "WriteAddress", "RelocationAddress", "TcpPort"};
        QTest::newRow("backend Frame") << WALK_ITEM(tr4cDataBackendFrame, TR4C_DATA_BACKEND_FRAME_KEYS)
                << "Frame" << QStringList{"CurrentFrame", "X", "Y", "Width", "Height"};
        QTest::newRow("backend FrameMaximize") << WALK_ITEM(tr4cDataBackendFrameMaximize, TR4C_DATA_BACKEND_FRAME_MAXIMIZE_KEYS)
                << "FrameMaximize" << QStringList{"SourceSize", "SourcePosition", "DestinationSize", "DestinationPosition"};
        QTest::newRow("backend Genlock") << WALK_ITEM(tr4cDataBackendGenlock, TR4C_DATA_BACKEND_GENLOCK_KEYS)
                << "Genlock" << QStringList{"Format", "Locked", "Signal"};
        QTest::newRow("backend HardwareInputs") << WALK_ITEM(tr4cDataBackendHardwareInputs, TR4C_DATA_BACKEND_HARDWARE_INPUTS_KEYS)
                << "HardwareInputs" << QStringList{"Sdi1", "Sdi2", "Sdi3", "Sdi4", "Hdmi", "Dp"};
        // Input, Output and Multiviewer share one key table, so a change to that table affects the
        // three rows together.
        QTest::newRow("backend Input") << WALK_ITEM(tr4cDataBackendInput, TR4C_DATA_BACKEND_SIGNAL_KEYS)
                << "Input" << QStringList{"Resolution", "Format", "Mode", "Refresh"};
        QTest::newRow("backend Output") << WALK_ITEM(tr4cDataBackendOutput, TR4C_DATA_BACKEND_SIGNAL_KEYS)
                << "Output" << QStringList{"Resolution", "Format", "Mode", "Refresh"};
        // Uses the shared signal table, but reads through the generic access for every row,
        // because the getters that the table names are not called on this class.
        QTest::newRow("backend Multiviewer") << WALK_SET_ONLY_ITEM(tr4cDataBackendMultiviewer, TR4C_DATA_BACKEND_SIGNAL_KEYS)
                << "Multiviewer" << QStringList{"Resolution", "Format", "Mode", "Refresh"};
        QTest::newRow("backend MultiviewerView") << WALK_ITEM(tr4cDataBackendMultiviewerView, TR4C_DATA_BACKEND_MULTIVIEWER_VIEW_KEYS)
                << "MultiviewerView" << QStringList{"Mode", "Assignment", "SdiOutput"};
        QTest::newRow("backend RetrievingData") << WALK_ITEM(tr4cDataBackendRetrievingData, TR4C_DATA_BACKEND_RETRIEVING_DATA_KEYS)
                << "RetrievingData" << QStringList{"Active", "Input"};
        QTest::newRow("backend Sdi3gOutput") << WALK_ITEM(tr4cDataBackendSdi3gOutput, TR4C_DATA_BACKEND_SDI3G_OUTPUT_KEYS)
                << "Sdi3gOutput" << QStringList{"Type"};
        QTest::newRow("backend Track") << WALK_ITEM(tr4cDataBackendTrack, TR4C_DATA_BACKEND_TRACK_KEYS)
                << "Track" << QStringList{"CurrentPage"};
        // "FramteType" is the key as the table spells it. The spelling has to agree here, in the
        // table and in the type name probe further down.
        QTest::newRow("backend TrackSelect") << WALK_ITEM(tr4cDataBackendTrackSelect, TR4C_DATA_BACKEND_TRACK_SELECT_KEYS)
                << "TrackSelect" << QStringList{"TrackIndex", "FrameIndex", "FramteType"};
        QTest::newRow("configuration Communication") << WALK_ITEM(tr4cDataConfigurationCommunication, TR4C_DATA_CONFIGURATION_COMMUNICATION_KEYS)
                << "Communication" << QStringList{"Refresh"};
        QTest::newRow("configuration Frame") << WALK_ITEM(tr4cDataConfigurationFrame, TR4C_DATA_CONFIGURATION_FRAME_KEYS)
                << "Frame" << QStringList{"MinResolution", "MaxResolution"};
        // These keys are in the table although a fresh item holds none of them, as the default
        // rows below confirm.
        QTest::newRow("configuration Paths") << WALK_ITEM(tr4cDataConfigurationPaths, TR4C_DATA_CONFIGURATION_PATHS_KEYS)
                << "Paths" << QStringList{"Sessions", "Pictures", "Media"};
        QTest::newRow("configuration Track") << WALK_ITEM(tr4cDataConfigurationTrack, TR4C_DATA_CONFIGURATION_TRACK_KEYS)
                << "Track" << QStringList{};
        QTest::newRow("runtime Session") << WALK_ITEM(tr4cDataRuntimeSession, TR4C_DATA_RUNTIME_SESSION_KEYS)
                << "Session" << QStringList{"Version", "Modified", "Path"};
        QTest::newRow("runtime Animation") << WALK_ITEM(tr4cDataRuntimeAnimation, TR4C_DATA_RUNTIME_ANIMATION_KEYS)
                << "Animation" << QStringList{"Enabled", "Mode", "Status", "X", "Y", "Width", "Height", "Speed"};
        QTest::newRow("runtime Color") << WALK_ITEM(tr4cDataRuntimeColor, TR4C_DATA_RUNTIME_COLOR_KEYS)
                << "Color" << QStringList{"Start", "Current", "End"};
        QTest::newRow("runtime Frame") << WALK_ITEM(tr4cDataRuntimeFrame, TR4C_DATA_RUNTIME_FRAME_KEYS)
                << "Frame" << QStringList{"Format", "X", "Y", "Width", "Height"};
        QTest::newRow("runtime GpoOutputs") << WALK_ITEM(tr4cDataRuntimeGpoOutputs, TR4C_DATA_RUNTIME_GPO_OUTPUTS_KEYS)
                << "GpoOutputs" << QStringList{"GpoOutputs"};
        QTest::newRow("runtime Multiviewer") << WALK_ITEM(tr4cDataRuntimeMultiviewer, TR4C_DATA_RUNTIME_MULTIVIEWER_KEYS)
                << "Multiviewer" << QStringList{"Mode", "Assignment", "SdiOutput"};
        QTest::newRow("runtime SignalGenlock") << WALK_ITEM(tr4cDataRuntimeSignalGenlock, TR4C_DATA_RUNTIME_SIGNAL_GENLOCK_KEYS)
                << "SignalGenlock" << QStringList{"Mode", "Termination"};
        // Both inputs use one table and differ in class and element name, which keeps their nodes
        // apart in a tree.
        QTest::newRow("runtime SignalInput1") << WALK_ITEM(tr4cDataRuntimeSignalInput1, TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS)
                << "SignalInput1" << QStringList{"Type"};
        QTest::newRow("runtime SignalInput2") << WALK_ITEM(tr4cDataRuntimeSignalInput2, TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS)
                << "SignalInput2" << QStringList{"Type"};
        QTest::newRow("runtime SignalOutputs") << WALK_ITEM(tr4cDataRuntimeSignalOutputs, TR4C_DATA_RUNTIME_SIGNAL_OUTPUTS_KEYS)
                << "SignalOutputs" << QStringList{"Format"};
        QTest::newRow("runtime Track") << WALK_ITEM(tr4cDataRuntimeTrack, TR4C_DATA_RUNTIME_TRACK_KEYS)
                << "Track" << QStringList{"CurrentPage", "BackgroundPath"};
        // The four source items from here on share a table with the single key "Source". The
        // element name in the row shows that each class still passes its own name.
        QTest::newRow("runtime TrackComputer") << WALK_ITEM(tr4cDataRuntimeTrackComputer, TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
                << "TrackComputer" << QStringList{"Source"};
        QTest::newRow("runtime TrackInputCapture") << WALK_ITEM(tr4cDataRuntimeTrackInputCapture, TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
                << "TrackInputCapture" << QStringList{"Source"};
        QTest::newRow("runtime TrackOutputStream") << WALK_ITEM(tr4cDataRuntimeTrackOutputStream, TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
                << "TrackOutputStream" << QStringList{"Source"};
        QTest::newRow("runtime TrackOverlay") << WALK_ITEM(tr4cDataRuntimeTrackOverlay, TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
                << "TrackOverlay" << QStringList{"Source"};
        QTest::newRow("runtime Triggers") << WALK_ITEM(tr4cDataRuntimeTriggers, TR4C_DATA_RUNTIME_TRIGGERS_KEYS)
                << "Triggers" << QStringList{"Triggers"};
        QTest::newRow("settings Locale") << WALK_ITEM(tr4cDataSettingsLocale, TR4C_DATA_SETTINGS_LOCALE_KEYS)
                << "Locale" << QStringList{"Locale"};
    }
    void everyItemAndKey()
    {
        QFETCH(ItemWalk, walk);
        QFETCH(QString, element);
        QFETCH(QStringList, keys);
        // The item is built, walked and destroyed inside this call.
        const WalkResult result = walk.run();
        QCOMPARE(result.name, element);
        QStringList tableKeys = result.tableKeys;
        // Both lists are sorted, so the order of rows in a table is free to change.
        tableKeys.sort();
        keys.sort();
        QCOMPARE(tableKeys, keys);
        // Covers the opposite gap: a default stored under a key that the table does not list would
        // never have been walked.
        for (const QString& key : result.freshKeys)
            QVERIFY2(result.tableKeys.contains(key), qPrintable(key + QStringLiteral(" is not in the table")));
        // Joins the faults into one message, since the test stops at this line.
        QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QStringLiteral("; "))));
    }

    // The walk takes its expected defaults from the key tables, so it cannot notice a default that
    // was changed in a table. These rows state chosen defaults a second time, as literals.
    void freshItemsHoldTheirDefaults_data()
    {
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QVariant>("expected");
        // The block lists of the firmware item start with ten entries, and a vector of another
        // length would not compare equal.
        const QVector<int> tenZeros(10, 0);
        const QColor white(255, 255, 255, 255);
        // This item's keys are declared without a type, which reads as an empty name, although the
        // value in the next row is an int.
        QTest::newRow("communicator declares no type") << FRESH(tr4cDataBackendCommunicator, typeName("Port"))
                                                       << QVariant(QString());
        QTest::newRow("communicator port") << FRESH(tr4cDataBackendCommunicator, value("Port")) << QVariant(5002);
        QTest::newRow("communicator address") << FRESH(tr4cDataBackendCommunicator, value("Address"))
                                              << QVariant::fromValue(QHostAddress(QStringLiteral("192.168.1.150")));
        QTest::newRow("device dhcp") << FRESH(tr4cDataBackendDevice, dhcpEnabled()) << QVariant(true);
        QTest::newRow("device host address") << FRESH(tr4cDataBackendDevice, hostAddress())
                                             << QVariant::fromValue(QHostAddress());
        QTest::newRow("device mac address") << FRESH(tr4cDataBackendDevice, macAddress())
                                            << QVariant::fromValue(tcMacAddress());
        QTest::newRow("device preset names") << FRESH(tr4cDataBackendDevice, presetName()) << QVariant(QStringList());
        // -1 marks the port as not set, as 0 to 65535 are the numbers a TCP port can have.
        QTest::newRow("firmware tcp port") << FRESH(tr4cDataBackendFirmware, tcpPort()) << QVariant(-1);
        QTest::newRow("firmware block offset") << FRESH(tr4cDataBackendFirmware, blockOffset())
                                               << QVariant::fromValue(tenZeros);
        QTest::newRow("firmware relocation address") << FRESH(tr4cDataBackendFirmware, relocationAddress())
                                                     << QVariant::fromValue(tenZeros);
        QTest::newRow("firmware path is stored empty") << FRESH(tr4cDataBackendFirmware, value("Path"))
                                                       << QVariant(QString(""));
        // QSizeF(-1, -1) equals a default-constructed size, which Qt treats as invalid.
        QTest::newRow("maximize source size") << FRESH(tr4cDataBackendFrameMaximize, sourceSize())
                                              << QVariant(QSizeF(-1, -1));
        QTest::newRow("maximize destination size") << FRESH(tr4cDataBackendFrameMaximize, destinationSize())
                                                   << QVariant(QSizeF(-1, -1));
        // Written as 0.0 because the type is compared too, and a plain 0 would make the expected
        // value an int. The animation rows that follow start at 1920 x 1080 instead.
        QTest::newRow("backend frame width") << FRESH(tr4cDataBackendFrame, width()) << QVariant(0.0);
        QTest::newRow("backend animation width") << FRESH(tr4cDataBackendAnimation, width()) << QVariant(1920.0);
        QTest::newRow("backend animation height") << FRESH(tr4cDataBackendAnimation, height()) << QVariant(1080.0);
        QTest::newRow("multiviewer view mode") << FRESH(tr4cDataBackendMultiviewerView, mode())
                                               << QVariant::fromValue(tr4cTypes::MultiviewerMode_Full);
        // The declared name and the type of the stored value differ for this key: the name says
        // MultiviewerViewMode, while the getter returns a MultiviewerMode.
        QTest::newRow("multiviewer view type name") << FRESH(tr4cDataBackendMultiviewerView, typeName("Mode"))
                                                    << QVariant(QStringLiteral("Vek::tr4cTypes::MultiviewerViewMode"));
        // The default is 255, whereas a value that cannot be converted reads as 0, so the two
        // cases stay distinguishable.
        QTest::newRow("hardware inputs sdi4") << FRESH(tr4cDataBackendHardwareInputs, sdi4()) << QVariant(255);
        QTest::newRow("hardware inputs dp") << FRESH(tr4cDataBackendHardwareInputs, dp()) << QVariant(255);
        QTest::newRow("input resolution") << FRESH(tr4cDataBackendInput, resolution()) << QVariant(QSize(1920, 1080));
        // Read through value(), as the table rows of this item are handled as having setters only.
        QTest::newRow("multiviewer resolution") << FRESH(tr4cDataBackendMultiviewer, value("Resolution"))
                                                << QVariant(QSize(1920, 1080));
        QTest::newRow("sdi 3g type") << FRESH(tr4cDataBackendSdi3gOutput, type())
                                     << QVariant::fromValue(tr4cTypes::Sdi3gOutput_TypeA);
        QTest::newRow("misspelt frame type key") << FRESH(tr4cDataBackendTrackSelect, typeName("FramteType"))
                                                 << QVariant(QStringLiteral("int"));
        QTest::newRow("refresh period") << FRESH(tr4cDataConfigurationCommunication, refresh()) << QVariant(250);
        QTest::newRow("minimum frame size") << FRESH(tr4cDataConfigurationFrame, minResolution())
                                            << QVariant(QSize(256, 144));
        QTest::newRow("maximum frame size") << FRESH(tr4cDataConfigurationFrame, maxResolution())
                                            << QVariant(QSize(3840, 2160));
        QTest::newRow("paths sessions") << FRESH(tr4cDataConfigurationPaths, sessions()) << QVariant(QString());
        // The type is declared even though the key is absent, so a declaration does not create a
        // value. The next row shows that a fresh item has no keys.
        QTest::newRow("paths pictures declared") << FRESH(tr4cDataConfigurationPaths, typeName("Pictures"))
                                                 << QVariant(QStringLiteral("QString"));
        QTest::newRow("paths pictures absent") << FRESH(tr4cDataConfigurationPaths, keys()) << QVariant(QStringList());
        QTest::newRow("session version") << FRESH(tr4cDataRuntimeSession, value("Version"))
                                         << QVariant(QStringLiteral("1.0.0"));
        QTest::newRow("session modified") << FRESH(tr4cDataRuntimeSession, modified()) << QVariant(false);
        QTest::newRow("session path") << FRESH(tr4cDataRuntimeSession, path()) << QVariant(QString());
        // The getter works without a declaration: "Modified" reads as false although its type name
        // is empty.
        QTest::newRow("session modified undeclared") << FRESH(tr4cDataRuntimeSession, typeName("Modified"))
                                                     << QVariant(QString());
        QTest::newRow("animation mode") << FRESH(tr4cDataRuntimeAnimation, mode())
                                        << QVariant::fromValue(tr4cTypes::AnimationMode_Single);
        QTest::newRow("animation speed") << FRESH(tr4cDataRuntimeAnimation, speed()) << QVariant(1);
        QTest::newRow("animation enabled") << FRESH(tr4cDataRuntimeAnimation, value("Enabled")) << QVariant(true);
        QTest::newRow("colour start") << FRESH(tr4cDataRuntimeColor, start()) << QVariant(white);
        QTest::newRow("colour end") << FRESH(tr4cDataRuntimeColor, end()) << QVariant(white);
        // The default is 169_Zoom, which is 3. A stored value that is no number gives 43_Zoom
        // instead, as the conversion rows below show.
        QTest::newRow("frame format") << FRESH(tr4cDataRuntimeFrame, format())
                                      << QVariant::fromValue(tr4cTypes::FrameFormat_169_Zoom);
        QTest::newRow("frame format type name") << FRESH(tr4cDataRuntimeFrame, typeName("Format"))
                                                << QVariant(QStringLiteral("Vek::tr4cTypes::FrameFormat"));
        QTest::newRow("input 1 type") << FRESH(tr4cDataRuntimeSignalInput1, type())
                                      << QVariant::fromValue(tr4cTypes::InputType_1xSDI);
        QTest::newRow("input 2 type") << FRESH(tr4cDataRuntimeSignalInput2, type())
                                      << QVariant::fromValue(tr4cTypes::InputType_1xSDI);
        QTest::newRow("output format") << FRESH(tr4cDataRuntimeSignalOutputs, format())
                                       << QVariant::fromValue(tr4cTypes::OutputFormat_1080p50);
        QTest::newRow("runtime multiviewer mode") << FRESH(tr4cDataRuntimeMultiviewer, mode())
                                                  << QVariant::fromValue(tr4cTypes::MultiviewerMode_Full);
        QTest::newRow("overlay source") << FRESH(tr4cDataRuntimeTrackOverlay, source())
                                        << QVariant::fromValue(tr4cTypes::SourceFrame_A);
        QTest::newRow("locale") << FRESH(tr4cDataSettingsLocale, locale())
                                << QVariant(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void freshItemsHoldTheirDefaults()
    {
        QFETCH(Probe, probe);
        QFETCH(QVariant, expected);
        const QVariant actual = probe.read();
        // The type is compared first because QVariant's == may convert between numeric types, so
        // that an int 0 could pass for a double 0.0.
        QCOMPARE(QByteArray(actual.typeName()), QByteArray(expected.typeName()));
        QCOMPARE(actual, expected);
    }

    // A getter must cope with a key that holds something other than its own type. It converts
    // where QVariant can and otherwise gives the type's empty value, not the item's default.
    void gettersConvertOrGiveTheEmptyValue_data()
    {
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QVariant>("expected");
        // The result is 0 and not the default 255, because the stored text replaced the default
        // and does not convert.
        QTest::newRow("text that is no number") << STORED(tr4cDataBackendHardwareInputs, "Sdi1", "abc", sdi1)
                                                << QVariant(0);
        QTest::newRow("number as text") << STORED(tr4cDataBackendHardwareInputs, "Sdi1", "12", sdi1) << QVariant(12);
        QTest::newRow("invalid value") << STORED(tr4cDataBackendHardwareInputs, "Hdmi", QVariant(), hdmi)
                                       << QVariant(0);
        // Gives 0 and not the default period of 250, so a caller can receive 0 from this getter.
        QTest::newRow("refresh as text") << STORED(tr4cDataConfigurationCommunication, "Refresh", "often", refresh)
                                         << QVariant(0);
        QTest::newRow("double as text") << STORED(tr4cDataRuntimeFrame, "X", "0.25", x) << QVariant(0.25);
        // The flags are unsigned, so the expected value is 3u. With a plain 3 the comparison of
        // the type names would fail.
        QTest::newRow("flags as int") << STORED(tr4cDataBackendColor, "EndFlags", 3, endFlags) << QVariant(3u);
        // The number is taken as the enumerator's value, and 5 is the last frame format.
        QTest::newRow("enumeration as int") << STORED(tr4cDataRuntimeFrame, "Format", 5, format)
                                            << QVariant::fromValue(tr4cTypes::FrameFormat_169_LetterBox);
        QTest::newRow("enumeration from no number is 0, not the fallback")
                << STORED(tr4cDataRuntimeFrame, "Format", "wide", format)
                << QVariant::fromValue(tr4cTypes::FrameFormat_43_Zoom);
        // 3.0 converts to the number 3, which is the output format 1080i5994.
        QTest::newRow("enumeration from a double") << STORED(tr4cDataRuntimeSignalOutputs, "Format", 3.0, format)
                                                   << QVariant::fromValue(tr4cTypes::OutputFormat_1080i5994);
        QTest::newRow("size from text") << STORED(tr4cDataConfigurationFrame, "MinResolution", "big", minResolution)
                                        << QVariant(QSize(-1, -1));
        QTest::newRow("size f from int") << STORED(tr4cDataBackendFrameMaximize, "SourceSize", 4, sourceSize)
                                         << QVariant(QSizeF(-1, -1));
        // The text would be a valid address, but it is not parsed: without a conversion between
        // the two types the getter gives a null address.
        QTest::newRow("host address from text") << STORED(tr4cDataBackendDevice, "HostAddress", "10.0.0.1", hostAddress)
                                                << QVariant::fromValue(QHostAddress());
        QTest::newRow("vector from text") << STORED(tr4cDataBackendFirmware, "BlockSize", "1,2", blockSize)
                                          << QVariant::fromValue(QVector<int>());
        // The result is an invalid colour, which differs from the white that a fresh item holds.
        QTest::newRow("colour from double") << STORED(tr4cDataRuntimeColor, "Start", 2.5, start)
                                            << QVariant(QColor());
        // QLocale() is the default locale of the running program, so it can differ from the item's
        // own default, which is English for the United States.
        QTest::newRow("locale from int") << STORED(tr4cDataSettingsLocale, "Locale", 7, locale)
                                         << QVariant(QLocale());
        QTest::newRow("date-time from text") << STORED(tr4cDataBackendFirmware, "DateTime", "yesterday", dateTime)
                                             << QVariant(QDateTime());
    }
    void gettersConvertOrGiveTheEmptyValue()
    {
        QFETCH(Probe, probe);
        QFETCH(QVariant, expected);
        const QVariant actual = probe.read();
        QCOMPARE(QByteArray(actual.typeName()), QByteArray(expected.typeName()));
        QCOMPARE(actual, expected);
    }

    // Covers types whose equality depends on their contents, with first values built in different
    // ways. The three counts in a row come from countNotifications().
    void equalValuesDoNotNotify_data()
    {
        QTest::addColumn<Notifications>("notifications");
        QTest::addColumn<QList<int>>("counts");
        // For a first value that differs from the default: told, silent when repeated, told again
        // for the different value.
        const QList<int> once{1, 0, 1};
        // For a first value that equals the default, which must already be silent on the first
        // call.
        const QList<int> defaultFirst{0, 0, 1};
        // The two addresses differ in the last byte, 5E against 5F, and are built from text and
        // from raw bytes.
        QTest::newRow("mac address from text and bytes")
                << NOTIFICATIONS(tr4cDataBackendDevice, setMacAddress, tcMacAddress(QStringLiteral("00:1A:2B:3C:4D:5E")),
                                 tcMacAddress(QByteArray::fromHex("001a2b3c4d5f")))
                << once;
        QTest::newRow("host address")
                << NOTIFICATIONS(tr4cDataBackendDevice, setHostAddress, QHostAddress(QStringLiteral("192.168.5.10")),
                                 QHostAddress(quint32(0xC0A8050B)))
                << once;
        QTest::newRow("host address equal to the default")
                << NOTIFICATIONS(tr4cDataBackendCommunicator, setAddress, QHostAddress(quint32(0xC0A80196)),
                                 QHostAddress(QStringLiteral("127.0.0.1")))
                << defaultFirst;
        QTest::newRow("vector") << NOTIFICATIONS(tr4cDataBackendFirmware, setBlockSize, (QVector<int>{1, 2, 3}),
                                                 (QVector<int>{1, 2, 4}))
                                << once;
        // Ten zeros are the default, and nine zeros differ from it in length alone, so comparing
        // element values up to the shorter length would not be enough.
        QTest::newRow("vector equal to the default")
                << NOTIFICATIONS(tr4cDataBackendFirmware, setBlockOffset, QVector<int>(10, 0), QVector<int>(9, 0))
                << defaultFirst;
        QTest::newRow("string list") << NOTIFICATIONS(tr4cDataBackendDevice, setPresetName,
                                                      (QStringList{"one", "two"}), (QStringList{"one"}))
                                     << once;
        QTest::newRow("enumeration equal to the default")
                << NOTIFICATIONS(tr4cDataRuntimeFrame, setFormat, tr4cTypes::FrameFormat_169_Zoom,
                                 tr4cTypes::FrameFormat_43_Zoom)
                << defaultFirst;
        // Full is the default of this item, and setting it last still notifies. A setter compares
        // with the current value, Quad at that point, and not with the default.
        QTest::newRow("multiviewer mode under another type name")
                << NOTIFICATIONS(tr4cDataBackendMultiviewerView, setMode, tr4cTypes::MultiviewerMode_Quad,
                                 tr4cTypes::MultiviewerMode_Full)
                << once;
        QTest::newRow("sdi 3g output") << NOTIFICATIONS(tr4cDataBackendSdi3gOutput, setType,
                                                        tr4cTypes::Sdi3gOutput_TypeB, tr4cTypes::Sdi3gOutput_TypeA)
                                       << once;
        QTest::newRow("same x twice") << NOTIFICATIONS(tr4cDataBackendAnimation, setX, 0.5, 0.75) << once;
        QTest::newRow("locale equal to the default")
                << NOTIFICATIONS(tr4cDataSettingsLocale, setLocale, QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::Polish, QLocale::Poland))
                << defaultFirst;
        // The colours differ by 1 in the blue component, the smallest step for an 8-bit channel.
        QTest::newRow("colour") << NOTIFICATIONS(tr4cDataRuntimeColor, setEnd, QColor(10, 20, 30),
                                                 QColor(10, 20, 31))
                                << once;
        QTest::newRow("date-time") << NOTIFICATIONS(tr4cDataBackendFirmware, setDateTime,
                                                    QDateTime(QDate(2020, 1, 2), QTime(3, 4), Qt::UTC),
                                                    QDateTime(QDate(2020, 1, 2), QTime(3, 5), Qt::UTC))
                                   << once;
    }
    void equalValuesDoNotNotify()
    {
        QFETCH(Notifications, notifications);
        QFETCH(QList<int>, counts);
        // Compares the three counts at once, so a failure shows whether the lists differ at the
        // first, the equal or the different value.
        QCOMPARE(notifications.count(), counts);
    }

    void copiesInATreeKeepTheirClass()
    {
        // The models reach a stored node through its item class.
        tcData track(QStringLiteral("Track"));
        // The item passed in is a temporary, so the tree must hold its own copy of it. That copy
        // has to be a tr4cDataRuntimeFrame, as a plain tcData would lose the typed getters and
        // setters.
        track.appendChild(tr4cDataRuntimeFrame());
        // Looks the node up by its element name and its index among children of that name. The
        // cast gives null if the class was lost when the child was added.
        auto* frame = dynamic_cast<tr4cDataRuntimeFrame*>(track.child(QStringLiteral("Frame"), 0));
        QVERIFY(frame);
        // Differs from the default 169_Zoom, so the copy below cannot show the right format by
        // merely being a fresh item.
        frame->setFormat(tr4cTypes::FrameFormat_43_LetterBox);
        // Copying the parent has to copy the children with their classes as well, which is a
        // second chance to lose the class after appendChild().
        const tcData copy(track);
        auto* copied = dynamic_cast<tr4cDataRuntimeFrame*>(copy.child(QStringLiteral("Frame"), 0));
        QVERIFY(copied);
        QCOMPARE(copied->format(), tr4cTypes::FrameFormat_43_LetterBox);
        // The declared type name comes with the item class, so it shows that the copied node still
        // behaves as a frame item beyond passing the cast.
        QCOMPARE(copied->typeName(QStringLiteral("Format")), QStringLiteral("Vek::tr4cTypes::FrameFormat"));
    }
};

// The value types from QtGui used here, such as QColor, work without a GUI application, so the
// guiless main is enough.
QTEST_GUILESS_MAIN(tst_tr4cDataItems)
#include "tst_tr4cDataItems.moc"
