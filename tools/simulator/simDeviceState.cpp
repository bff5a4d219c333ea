/*
 * Keeps the simulated device's state in one map from item name to a typed, range-limited value.
 * The constructor declares the items first, and reset then fills them, because a value for an
 * undeclared key is refused. Writes of values go through setValue, which lets convert check and
 * normalise the input before comparing it with what is stored, so "changed" means a real
 * difference. Presets are copies of the items marked for them; loading one replays the copy
 * through setValue and gathers the areas that moved.
 */
#include "tools/simulator/simDeviceState.h"

#include <QRegularExpression>

#include <cmath>

namespace Vek {

namespace {

// Largest values of fields one, two and four bytes wide. They are 64-bit because 0xFFFFFFFF does
// not fit a signed 32-bit int, and convert compares in qint64.
constexpr qint64 Byte = 0xFF;
constexpr qint64 Word = 0xFFFF;
constexpr qint64 Long = 0xFFFFFFFFLL;

// The order matters: reset pairs these names by index with its array of computed edges, so both
// lists must change together.
const char* const FrameRectangleKeys[] = { "StartLeft", "StartRight", "StartTop", "StartBottom",
                                           "EndLeft",   "EndRight",   "EndTop",   "EndBottom" };
// Each input has one status item per connector, so these names are used under both "Input1/" and
// "Input2/".
const char* const InputStatusKeys[] = { "Sdi1", "Sdi2", "Sdi3", "Sdi4", "Hdmi", "Dp" };
const char* const VideoBlocks[] = { "Input1", "Input2", "Output", "MultiviewerOutput" };

// Pads to four lower-case digits, so 2 gives "0002". Callers that want capitals convert the result
// themselves.
QString hexWord(int iValue)
{
    return QStringLiteral("%1").arg(iValue & 0xFFFF, 4, 16, QLatin1Char('0'));
}

} // namespace

// Fixes the set of items, with their kind, range, area and preset membership, for the life of the
// object; later calls alter only values. A new item needs a declaration here and a default in
// reset, otherwise its value stays an invalid QVariant.
simDeviceState::simDeviceState(const QHostAddress& rAddress)
{
    const bool preset = true;
    // For text the maximum is a length in bytes and the minimum is not looked at. Identity and
    // network items use Area_None, so they belong to no change flag.
    declare(QStringLiteral("Name"), Kind_Text, 0, 64, Area_None, false);
    declare(QStringLiteral("DefaultName"), Kind_Text, 0, 64, Area_None, false);
    declare(QStringLiteral("ModelName"), Kind_Text, 0, 16, Area_None, false);
    declare(QStringLiteral("Password"), Kind_Text, 0, 16, Area_None, false);
    declare(QStringLiteral("Mac"), Kind_Mac, 0, 0, Area_None, false);
    declareNumber(QStringLiteral("DhcpEnabled"), 1, Area_None, false);
    declare(QStringLiteral("DhcpName"), Kind_Text, 0, 15, Area_None, false);
    for (const char* key : { "HostAddress", "HostMask", "Gateway", "Dns1", "Dns2" })
        declare(QLatin1String(key), Kind_Address, 0, 0, Area_None, false);
    for (const char* key : { "VersionArm", "VersionFpga", "VersionNios", "VersionHardware" })
        declareNumber(QLatin1String(key), Long, Area_None, false);
    declareNumber(QStringLiteral("VendorId"), Word, Area_None, false);
    declareNumber(QStringLiteral("ProductId"), Word, Area_None, false);
    // -1: the number of open control connections.
    declare(QStringLiteral("OccupiedCount"), Kind_Number, -1, Byte, Area_None, false);
    // The names are ordinary items outside the presets, so saving or loading a slot leaves its
    // name alone.
    for (int slot = 1; slot <= PresetCount; ++slot)
        declare(QStringLiteral("Preset%1/Name").arg(slot), Kind_Text, 0, 32, Area_None, false);

    for (int input = 1; input <= 2; ++input) {
        const QString prefix = QStringLiteral("Input%1/").arg(input);
        // The input type is part of a preset, while the connector states below are not: loading a
        // preset can switch the type but cannot alter what is plugged in.
        declareNumber(prefix + QLatin1String("Type"), Byte, Area_Inputs, preset);
        for (const char* key : InputStatusKeys)
            declareNumber(prefix + QLatin1String(key), Byte, Area_Inputs, false);
    }
    for (const char* block : VideoBlocks) {
        const QString prefix = QLatin1String(block) + QLatin1Char('/');
        // The prefix decides both area and preset membership. The format of an input is left out
        // of presets, the format of an output is included.
        const bool input = prefix.startsWith(QLatin1String("Input"));
        const int area = input ? Area_Inputs : Area_Outputs;
        declareNumber(prefix + QLatin1String("Width"), Word, area, !input);
        declareNumber(prefix + QLatin1String("Height"), Word, area, !input);
        declareNumber(prefix + QLatin1String("Format"), Byte, area, !input);
        declareNumber(prefix + QLatin1String("Mode"), Byte, area, !input);
        declareNumber(prefix + QLatin1String("Rate"), Long, area, !input);
    }
    declareNumber(QStringLiteral("MappingLevel"), Byte, Area_Outputs, preset);

    // Mode and termination are restored by a preset; signal, lock and detected format are left as
    // they are.
    declareNumber(QStringLiteral("Genlock/Mode"), Byte, Area_Genlock, preset);
    declareNumber(QStringLiteral("Genlock/Termination"), Byte, Area_Genlock, preset);
    declareNumber(QStringLiteral("Genlock/Signal"), Byte, Area_Genlock, false);
    declareNumber(QStringLiteral("Genlock/Locked"), Byte, Area_Genlock, false);
    declareNumber(QStringLiteral("Genlock/Format"), Byte, Area_Genlock, false);

    for (int multiviewer = 1; multiviewer <= 2; ++multiviewer) {
        const QString prefix = QStringLiteral("Multiviewer%1/").arg(multiviewer);
        for (const char* key : { "Mode", "Assignment", "SdiOutput" })
            declareNumber(prefix + QLatin1String(key), Byte, Area_Multiviewer, preset);
    }

    for (int track = 1; track <= 2; ++track) {
        for (int frame = 1; frame <= 4; ++frame) {
            // Every frame has an area of its own, so a change in one frame can be told from a
            // change in another.
            const int area = frameArea(track, frame);
            for (const char* key : FrameRectangleKeys)
                declareNumber(frameKey(track, frame, key), Word, area, preset);
            declareNumber(frameKey(track, frame, "Status"), Byte, area, preset);
            declareNumber(frameKey(track, frame, "Mode"), Byte, area, preset);
            declareNumber(frameKey(track, frame, "Speed1"), Word, area, preset);
            declareNumber(frameKey(track, frame, "Speed2"), Word, area, preset);
            declareNumber(frameKey(track, frame, "Triggers"), Byte, area, preset);
        }
    }
    for (const char* key : { "TrackSelect/Input", "TrackSelect/Frame", "TrackSelect/Type" })
        declareNumber(QLatin1String(key), Byte, Area_TrackSelect, preset);
    // These two are in the presets but have no change area. They are why loadPreset has to drop
    // Area_None from its result.
    declareNumber(QStringLiteral("Gpo1/Triggers"), Byte, Area_None, preset);
    declareNumber(QStringLiteral("Gpo2/Triggers"), Byte, Area_None, preset);

    for (const char* key : { "Sensors/TemperatureFpga", "Sensors/TemperaturePcb", "Sensors/TemperatureLm63" })
        declareNumber(QLatin1String(key), Byte, Area_Sensors, false);
    declareNumber(QStringLiteral("Sensors/Fan1"), Word, Area_Sensors, false);
    declareNumber(QStringLiteral("Sensors/Fan2"), Word, Area_Sensors, false);

    // Must come after the last declaration, since setDefault asserts that its key exists.
    reset(rAddress);
}

// Returns all items and all preset slots to their defaults; the declarations stay. The address
// must be IPv4: it feeds "HostAddress", which refuses other protocols, and its low bytes make
// names and MAC differ between devices.
void simDeviceState::reset(const QHostAddress& rAddress)
{
    const quint32 ipv4 = rAddress.toIPv4Address();
    const QString suffix = hexWord(int(ipv4 & 0xFFFF));

    // Deliberately unlike the application's model defaults, so that a test
    // can tell a value read back from the device from one never read.
    setDefault(QStringLiteral("Name"), QByteArray("Simulator ") + rAddress.toString().toLatin1());
    setDefault(QStringLiteral("DefaultName"), QByteArray("Tarn-40-") + suffix.toUpper().toLatin1());
    setDefault(QStringLiteral("ModelName"), QByteArray("Tarn-40"));
    setDefault(QStringLiteral("Password"), QByteArray("1234"));
    // The first four bytes are fixed and the last two come from the address. The result is a
    // QString because convert takes a QByteArray only as six raw bytes.
    setDefault(QStringLiteral("Mac"), QStringLiteral("02:54:34:30:%1:%2")
                                            .arg((ipv4 >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                            .arg(ipv4 & 0xFF, 2, 16, QLatin1Char('0'))
                                            .toUpper());
    setDefault(QStringLiteral("DhcpEnabled"), 0);
    setDefault(QStringLiteral("DhcpName"), QByteArray("tarn40-") + suffix.toLatin1());
    setDefault(QStringLiteral("HostAddress"), rAddress.toString());
    setDefault(QStringLiteral("HostMask"), QStringLiteral("255.0.0.0"));
    setDefault(QStringLiteral("Gateway"), QStringLiteral("127.0.0.1"));
    setDefault(QStringLiteral("Dns1"), QStringLiteral("127.0.0.53"));
    setDefault(QStringLiteral("Dns2"), QStringLiteral("0.0.0.0"));
    setDefault(QStringLiteral("VersionArm"), 0x00030107);
    setDefault(QStringLiteral("VersionFpga"), 0x20240611);
    setDefault(QStringLiteral("VersionNios"), 0x00010005);
    setDefault(QStringLiteral("VersionHardware"), 0x0000000B); // bit 3: DisplayPort fitted
    setDefault(QStringLiteral("VendorId"), 0xEFBE);
    setDefault(QStringLiteral("ProductId"), 0x55AA);
    setDefault(QStringLiteral("OccupiedCount"), -1);
    const char* const presetNames[PresetCount] = { "Wide stage", "Speaker close", "Split view", "Audience" };
    // Slots count from 1, the array from 0.
    for (int slot = 1; slot <= PresetCount; ++slot)
        setDefault(QStringLiteral("Preset%1/Name").arg(slot), QByteArray(presetNames[slot - 1]));

    // Input 1: quad SDI carrying 2160p50; input 2: HDMI carrying 720p59.94.
    setDefault(QStringLiteral("Input1/Type"), 5);
    setDefault(QStringLiteral("Input2/Type"), 2);
    for (const char* key : InputStatusKeys) {
        const QString name = QLatin1String(key);
        // The connectors in use report the same number as the input's Format below: 22 on the four
        // SDI connectors of input 1, 8 on the HDMI connector of input 2. The others report 255.
        setDefault(QStringLiteral("Input1/") + name, name.startsWith(QLatin1String("Sdi")) ? 22 : 255);
        setDefault(QStringLiteral("Input2/") + name, name == QLatin1String("Hdmi") ? 8 : 255);
    }
    // Rates are in thousandths of a hertz, so 59.94 Hz is stored as 59940.
    struct Block { const char* name; int width, height, format, mode, rate; };
    const Block blocks[] = { { "Input1", 3840, 2160, 22, 0, 50000 },
                             { "Input2", 1280, 720, 8, 0, 59940 },
                             { "Output", 3840, 2160, 21, 0, 30000 },
                             { "MultiviewerOutput", 1280, 720, 9, 0, 60000 } };
    for (const Block& block : blocks) {
        const QString prefix = QLatin1String(block.name) + QLatin1Char('/');
        setDefault(prefix + QLatin1String("Width"), block.width);
        setDefault(prefix + QLatin1String("Height"), block.height);
        setDefault(prefix + QLatin1String("Format"), block.format);
        setDefault(prefix + QLatin1String("Mode"), block.mode);
        setDefault(prefix + QLatin1String("Rate"), block.rate);
    }
    setDefault(QStringLiteral("MappingLevel"), 2);

    setDefault(QStringLiteral("Genlock/Mode"), 1);
    setDefault(QStringLiteral("Genlock/Termination"), 1);
    setDefault(QStringLiteral("Genlock/Signal"), 1);
    setDefault(QStringLiteral("Genlock/Locked"), 1);
    setDefault(QStringLiteral("Genlock/Format"), 10);

    setDefault(QStringLiteral("Multiviewer1/Mode"), 2);
    setDefault(QStringLiteral("Multiviewer1/Assignment"), 2);
    setDefault(QStringLiteral("Multiviewer1/SdiOutput"), 1);
    setDefault(QStringLiteral("Multiviewer2/Mode"), 4);
    setDefault(QStringLiteral("Multiviewer2/Assignment"), 1);
    setDefault(QStringLiteral("Multiviewer2/SdiOutput"), 1);

    // Every frame starts at its own 1920 x 1080 rectangle and travels to its
    // own 3840 x 2160 one, inside the 7680 x 4320 canvas.
    for (int track = 1; track <= 2; ++track) {
        for (int frame = 1; frame <= 4; ++frame) {
            // The offsets per frame and per track make the rectangles differ, so mixed-up frames
            // or tracks show in a test. Track 2 frame 3 starts at left 100 + 960 + 200 = 1260 and
            // top 50 + 540 + 100 = 690, and ends at left 3640 - 640 - 100 = 2900 and top 2060 -
            // 360 - 60 = 1640.
            const int startLeft = 100 + 480 * (frame - 1) + 200 * (track - 1);
            const int startTop = 50 + 270 * (frame - 1) + 100 * (track - 1);
            const int endLeft = 3640 - 320 * (frame - 1) - 100 * (track - 1);
            const int endTop = 2060 - 180 * (frame - 1) - 60 * (track - 1);
            // Right and bottom are the last pixel inside the rectangle, hence width - 1 and height
            // - 1: a left edge of 1260 gives a right edge of 3179. The largest end edges, those of
            // track 1 frame 1, are 7479 and 4219 and stay within the canvas.
            const int values[] = { startLeft, startLeft + 1919, startTop, startTop + 1079,
                                   endLeft,   endLeft + 3839,   endTop,   endTop + 2159 };
            for (int i = 0; i < 8; ++i)
                setDefault(frameKey(track, frame, FrameRectangleKeys[i]), values[i]);
            // Frames 1 to 4 get status 1, 2, 0, 1 and mode 3, 2, 3, 2. Speed1 is unique to each
            // frame, for example 320 for track 2 frame 3.
            setDefault(frameKey(track, frame, "Status"), frame % 3);
            setDefault(frameKey(track, frame, "Mode"), frame % 2 ? 3 : 2);
            setDefault(frameKey(track, frame, "Speed1"), 100 * frame + 10 * track);
            setDefault(frameKey(track, frame, "Speed2"), 0);
            setDefault(frameKey(track, frame, "Triggers"), 2);
        }
    }
    setDefault(QStringLiteral("TrackSelect/Input"), 2);
    setDefault(QStringLiteral("TrackSelect/Frame"), 3);
    setDefault(QStringLiteral("TrackSelect/Type"), 2);
    setDefault(QStringLiteral("Gpo1/Triggers"), 5);
    setDefault(QStringLiteral("Gpo2/Triggers"), 10);

    setDefault(QStringLiteral("Sensors/TemperatureFpga"), 52);
    setDefault(QStringLiteral("Sensors/TemperaturePcb"), 41);
    setDefault(QStringLiteral("Sensors/TemperatureLm63"), 38);
    setDefault(QStringLiteral("Sensors/Fan1"), 2450);
    setDefault(QStringLiteral("Sensors/Fan2"), 2510);

    // Until a preset is saved every slot holds the defaults.
    m_presets = QVector<QHash<QString, QVariant>>(PresetCount);
    // Runs last, so the slots receive the finished defaults. The vector has to be sized before
    // this, because savePreset indexes into it.
    for (int slot = 1; slot <= PresetCount; ++slot)
        savePreset(slot);
}

// QMap keeps its keys sorted, so the order is by name and not by declaration.
QStringList simDeviceState::keys() const
{
    return m_items.keys();
}

bool simDeviceState::contains(const QString& rKey) const
{
    return m_items.contains(rKey);
}

// An unknown key yields the kind of a default Item, Kind_Number, so use contains to tell the two
// apart.
simDeviceState::Kind simDeviceState::kind(const QString& rKey) const
{
    return m_items.value(rKey).kind;
}

// Area_None is the answer both for an unknown key and for an item without a change flag.
int simDeviceState::area(const QString& rKey) const
{
    return m_items.value(rKey).area;
}

QVariant simDeviceState::value(const QString& rKey) const
{
    return m_items.value(rKey).value;
}

// The kind is checked first because QVariant would otherwise turn digits held in a text item into
// a number.
qint64 simDeviceState::number(const QString& rKey) const
{
    const auto it = m_items.constFind(rKey);
    return it != m_items.constEnd() && it->kind == Kind_Number ? it->value.toLongLong() : 0;
}

// Empty for an unknown key or another kind, and also for a text item that is itself empty.
QByteArray simDeviceState::text(const QString& rKey) const
{
    const auto it = m_items.constFind(rKey);
    return it != m_items.constEnd() && it->kind == Kind_Text ? it->value.toByteArray() : QByteArray();
}

quint32 simDeviceState::address(const QString& rKey) const
{
    const auto it = m_items.constFind(rKey);
    if (it == m_items.constEnd() || it->kind != Kind_Address)
        return 0;
    return QHostAddress(it->value.toString()).toIPv4Address();
}

// Strips the colons and decodes the remaining twelve hex digits. It relies on convert having
// stored a complete address.
QByteArray simDeviceState::macAddress() const
{
    return QByteArray::fromHex(value(QStringLiteral("Mac")).toString().remove(QLatin1Char(':')).toLatin1());
}

// The single way to change a value after declaration. A refused value leaves the item as it was.
simDeviceState::Result simDeviceState::setValue(const QString& rKey, const QVariant& rValue)
{
    const auto it = m_items.find(rKey);
    if (it == m_items.end())
        return Result_Refused;
    QVariant stored;
    if (!convert(*it, rValue, stored))
        return Result_Refused;
    // The comparison uses the converted form, so a MAC in lower case equals the stored upper-case
    // one and counts as unchanged.
    if (stored == it->value)
        return Result_Unchanged;
    it->value = stored;
    return Result_Changed;
}

// Overwrites the slot with the current preset items; a slot outside 1 to PresetCount is ignored.
void simDeviceState::savePreset(int iSlot)
{
    if (iSlot < 1 || iSlot > PresetCount)
        return;
    QHash<QString, QVariant>& slot = m_presets[iSlot - 1];
    // Start empty so that the slot holds exactly what this pass inserts.
    slot.clear();
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (it->preset)
            slot.insert(it.key(), it->value);
    }
}

// Gives an empty set both for a slot out of range and for a preset equal to the current state.
// Items outside the presets are not touched.
QSet<int> simDeviceState::loadPreset(int iSlot)
{
    QSet<int> changed;
    if (iSlot < 1 || iSlot > PresetCount)
        return changed;
    const QHash<QString, QVariant> slot = m_presets.at(iSlot - 1);
    for (auto it = slot.constBegin(); it != slot.constEnd(); ++it) {
        // Several items may share an area; the set reports it once. Changing StartLeft and
        // StartTop of track 1 frame 1 yields just area 5.
        if (setValue(it.key(), it.value()) == Result_Changed)
            changed.insert(area(it.key()));
    }
    // Area_None has no change flag to raise, though the GPO triggers may have put it here.
    changed.remove(Area_None);
    return changed;
}

QString simDeviceState::frameKey(int iTrack, int iFrame, const char* pName)
{
    return QStringLiteral("Track%1/Frame%2/%3").arg(iTrack).arg(iFrame).arg(QLatin1String(pName));
}

// Four consecutive areas per track: track 2 frame 3 is 5 + 4 + 2 = 11. Arguments are not checked,
// and track 3 would run into Area_TrackSelect, so keep to tracks 1 to 2 and frames 1 to 4.
int simDeviceState::frameArea(int iTrack, int iFrame)
{
    return Area_FirstFrame + (iTrack - 1) * 4 + (iFrame - 1);
}

// Inserting replaces an existing item of that name, including its value, so each key is meant to
// be declared once.
void simDeviceState::declare(const QString& rKey, Kind eKind, qint64 iMinimum, qint64 iMaximum, int iArea,
                             bool bPreset)
{
    Item item;
    item.kind = eKind;
    item.minimum = iMinimum;
    item.maximum = iMaximum;
    item.area = iArea;
    item.preset = bPreset;
    m_items.insert(rKey, item);
}

void simDeviceState::declareNumber(const QString& rKey, qint64 iMaximum, int iArea, bool bPreset)
{
    declare(rKey, Kind_Number, 0, iMaximum, iArea, bPreset);
}

// Checks a value against the item's kind and limits and writes its normal form to rStored. On
// false rStored is not written, and the item itself is never modified here.
bool simDeviceState::convert(const Item& rItem, const QVariant& rValue, QVariant& rStored) const
{
    switch (rItem.kind) {
    case Kind_Number: {
        // Strings are turned away explicitly, because QVariant would convert "12" to 12 and hide a
        // caller's type mistake.
        const int type = rValue.userType();
        if (type == QMetaType::QString || type == QMetaType::QByteArray || !rValue.canConvert<qint64>())
            return false;
        // A fraction is refused rather than rounded: 2.0 passes, 2.5 does not. NaN fails too, as
        // it is unequal to itself.
        if ((type == QMetaType::Double || type == QMetaType::Float)
            && rValue.toDouble() != std::floor(rValue.toDouble()))
            return false;
        bool ok = false;
        const qint64 number = rValue.toLongLong(&ok);
        if (!ok || number < rItem.minimum || number > rItem.maximum)
            return false;
        // Stored as qint64 whatever type came in, so later comparisons are between like types.
        rStored = number;
        return true;
    }
    case Kind_Text: {
        QByteArray bytes;
        if (rValue.userType() == QMetaType::QByteArray)
            bytes = rValue.toByteArray();
        else if (rValue.userType() == QMetaType::QString)
            bytes = rValue.toString().toUtf8();
        else
            return false;
        // The limit counts bytes after UTF-8 encoding, so a name with accented letters reaches it
        // with fewer characters.
        if (bytes.size() > rItem.maximum)
            return false;
        rStored = bytes;
        return true;
    }
    case Kind_Address: {
        // Four dotted decimals only; the short forms ("1.2.3") are refused.
        static const QRegularExpression pattern(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
        if (rValue.userType() != QMetaType::QString || !pattern.match(rValue.toString()).hasMatch())
            return false;
        QHostAddress address;
        // The pattern checks only the shape; the range of each part is left to QHostAddress, which
        // rejects 127.0.0.256.
        if (!address.setAddress(rValue.toString()) || address.protocol() != QAbstractSocket::IPv4Protocol)
            return false;
        rStored = address.toString();
        return true;
    }
    case Kind_Mac: {
        QByteArray bytes;
        // A QByteArray counts as raw bytes and must have exactly six. Colon text in a QByteArray
        // is refused.
        if (rValue.userType() == QMetaType::QByteArray && rValue.toByteArray().size() == 6) {
            bytes = rValue.toByteArray();
        } else if (rValue.userType() == QMetaType::QString) {
            static const QRegularExpression pattern(QStringLiteral("^([0-9A-Fa-f]{2})(:[0-9A-Fa-f]{2}){5}$"));
            const QString text = rValue.toString();
            if (!pattern.match(text).hasMatch())
                return false;
            bytes = QByteArray::fromHex(QString(text).remove(QLatin1Char(':')).toLatin1());
        } else {
            return false;
        }
        // Both input forms end in the same spelling: the bytes 02 54 34 30 00 02 become
        // "02:54:34:30:00:02".
        rStored = QString::fromLatin1(bytes.toHex(':').toUpper());
        return true;
    }
    }
    return false;
}

// A refusal here means a default that does not fit its declaration. The call stands outside
// Q_ASSERT because release builds drop the assertion with its argument, and the value must still
// be set.
void simDeviceState::setDefault(const QString& rKey, const QVariant& rValue)
{
    const Result result = setValue(rKey, rValue);
    Q_ASSERT(result != Result_Refused);
    Q_UNUSED(result);
}

} // namespace Vek
