/*
 * Feeds a protocol client with answers and checks what becomes of them: values and signals in the
 * backend and runtime models, follow-up requests on the wire, and snapshot files on disk. The
 * client and the helpers reach both models through the trackers, so init() registers a fresh pair
 * before a test makes its client or its NotifyRecorder. Single answers go straight into
 * processAnswer() and finished transfers into rawFinished(), while the tests of change flags and
 * of the connection talk to a scripted server. The rows use device numbers that count from 1,
 * whereas model paths count from 0.
 */
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/telegrams/tr40Telegram_DumpInput.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"

#include "tests/Tarn-Common/support/tr4cScriptedServer.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/support/tr4cTraceTail.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"

#include "tests/vekTestNodes.h"
#include "tests/vekTestWait.h"

#include <QBuffer>
#include <QImage>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>


using namespace Vek;

// "model path key" and the value expected there.
using Expectations = QList<QPair<QString, QVariant>>;
using Setup = std::function<void()>;
// Lets the type travel through a QVariant, which addColumn() and QFETCH require. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Expectations)
Q_DECLARE_METATYPE(Setup)

namespace {

// The order is left, right, top, bottom, and both ends belong to the rectangle. Left 2880 with
// right 4799 is therefore 4799 - 2880 + 1 = 1920 wide.
QVector<int> rectangle(int iLeft, int iRight, int iTop, int iBottom)
{
    return be16(iLeft) + be16(iRight) + be16(iTop) + be16(iBottom);
}

// Width and height go low byte first: 1920 becomes 128 and 7. The rate is in thousandths, so 59940
// is read back as 59.94.
QVector<int> videoBlock(int iWidth, int iHeight, int iFormat, int iMode, quint32 iRate)
{
    return QVector<int>{iWidth & 0xFF, iWidth >> 8, iHeight & 0xFF, iHeight >> 8, iFormat, iMode} + le32(iRate);
}

// The key must consist of three parts parted by single spaces, as valueAt() splits it.
QPair<QString, QVariant> expect(const char* pWhere, const QVariant& rValue)
{
    return qMakePair(QString::fromLatin1(pWhere), rValue);
}

// Keeps the enum's own type inside the variant instead of letting it become a plain number.
template <class E>
QVariant enumValue(E value)
{
    return QVariant::fromValue(value);
}

// Looks the model up on each call, because init() replaces it for every row. The setup functions
// of the rows depend on this: they are created before the row's model exists and run when it is in
// place.
tr4cModelBackend* backend()
{
    return tr4cTrackerBackend::instance()->model();
}

tr4cModelRuntime* runtime()
{
    return tr4cTrackerRuntime::instance()->model();
}

// The value at "backend Track:0/Frame:1 X"; invalid when the node is missing.
QVariant valueAt(const QString& rWhere)
{
    const QStringList parts = rWhere.split(QLatin1Char(' '));
    // A malformed key ends as an invalid variant, like a missing node, so the comparison fails and
    // the test does not crash.
    if (parts.size() != 3)
        return QVariant();
    // Any first word other than "backend" leads to the runtime model.
    const tcAbstractModelData* model = parts.at(0) == QLatin1String("backend")
            ? static_cast<const tcAbstractModelData*>(backend())
            : static_cast<const tcAbstractModelData*>(runtime());
    const tcData* node = model->findData(parts.at(1));
    return node ? node->value(parts.at(2)) : QVariant();
}

// Every per-item signal of both models, with the echo flag of the client
// at the moment it fired.
class NotifyRecorder : public QObject
{
    Q_OBJECT
public:
    // Create it after a row's setup and before the answer. Connected earlier, it would also record
    // the commits that only prepare the models.
    explicit NotifyRecorder(const tr4cManagerProtocolTcp& rClient) : m_client(rClient)
    {
        watch(backend(), QStringLiteral("backend"));
        watch(runtime(), QStringLiteral("runtime"));
    }

    QStringList m_signals;
    QList<int> m_flags;

public slots:
    // One slot serves all watched signals and asks Qt who called it. sender() and the signal index
    // hold just while the slot runs as the result of a signal, so calling it directly would not
    // work.
    void slotNotify()
    {
        const QObject* model = sender();
        // Gives entries such as "backend.signalNotifyDevice", the form in which the rows list
        // them.
        m_signals.append(m_prefixes.value(model) + QLatin1Char('.')
                         + QString::fromLatin1(model->metaObject()->method(senderSignalIndex()).name()));
        // Model and recorder live on the same thread, so the slot runs inside the commit, and the
        // flag is read as it stood when the signal fired.
        m_flags.append(m_client.isUpdatingFromDevice());
    }

private:
    // Connects by method index, so a new signal whose name starts with signalNotify is recorded
    // without a change here. The slot takes no arguments and therefore fits whatever such a signal
    // carries.
    void watch(QObject* pModel, const QString& rPrefix)
    {
        m_prefixes.insert(pModel, rPrefix);
        const QMetaObject* meta = pModel->metaObject();
        const int slot = metaObject()->indexOfSlot("slotNotify()");
        // Starting at the method offset leaves out what the model inherits from its base classes.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name().startsWith("signalNotify"))
                QMetaObject::connect(pModel, i, this, slot);
        }
    }

    const tr4cManagerProtocolTcp& m_client;
    QHash<const QObject*, QString> m_prefixes;
};

// Gives all four frames of a track the same start, current and end flags. The rows for the full
// multiviewer view need this, since the mode they expect depends on those flags. The track counts
// from 0 here.
void setColorFlags(int iTrack, quint32 iStart, quint32 iCurrent, quint32 iEnd)
{
    for (int frame = 0; frame < 4; ++frame) {
        tr4cDataBackendColor* color = backend()->color(iTrack, frame);
        color->setStartFlags(iStart);
        color->setCurrentFlags(iCurrent);
        color->setEndFlags(iEnd);
        backend()->commitTrack(iTrack, frame, *color);
    }
}

// The default size of 64x36 is well inside what a snapshot request asks for, so the size limit
// matters just in the rows that pass a size of their own.
QByteArray jpeg(const QColor& rColor, const QSize& rSize = QSize(64, 36))
{
    QImage image(rSize, QImage::Format_RGB32);
    image.fill(rColor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A request as the device receives it: "command p0,p1,...".
QString request(const QByteArray& rEnvelope)
{
    // Byte 3 holds a length that is two more than the number of parameters, byte 4 the command,
    // and the parameters start at byte 5. A length of 3, command 37 and parameter 1 give "37 1".
    // The casts to quint8 keep commands above 127, such as 161, from turning negative.
    const int count = quint8(rEnvelope.at(3)) - 2;
    QStringList parameters;
    for (int i = 0; i < count; ++i)
        parameters.append(QString::number(quint8(rEnvelope.at(5 + i))));
    const QString command = QString::number(quint8(rEnvelope.at(4)));
    return parameters.isEmpty() ? command : command + QLatin1Char(' ') + parameters.join(QLatin1Char(','));
}

// The order is part of the expectation. Input 2 and frame 3 give "161 2,3", "175 2,3" and "162
// 2,3".
QStringList frameReads(int iInput, int iFrame)
{
    const QString where = QStringLiteral("%1,%2").arg(iInput).arg(iFrame);
    return {QStringLiteral("161 ") + where, QStringLiteral("175 ") + where, QStringLiteral("162 ") + where};
}

// These lists are compared with what was sent, entry by entry, so their order matters as much as
// their content.
const QStringList InputReads = {"37 1", "37 2", "154 1", "154 2"};
const QStringList OutputReads = {"155 3", "155 5", "155 16"};
const QStringList GenlockReads = {"167", "41"};
// The second parameter picks what is read, as in the answers with command 164 above the mode,
// assignment and SDI output rows: 1, 2 and 3. Each is read for both multiviewers before the next
// one follows.
const QStringList MultiviewerReads = {"164 1,1", "164 2,1", "164 1,2", "164 2,2", "164 1,3", "164 2,3"};
// Stands apart from the area lists because three areas share it. Their rows append it once, at the
// end.
const QString VideoFormatRead = QStringLiteral("28 49");

// The device-status answer with the given parameters raised (1..14).
QByteArray statusAnswer(const QList<int>& rRaised, int iValue = 1)
{
    // The index in the list is the flag's number, so raising {3} changes the fourth of the 19
    // parameters. A number beyond 18 would lie outside the list.
    QVector<int> parameters(19, 0);
    for (int flag : rRaised)
        parameters[flag] = iValue;
    return envelope(46, parameters);
}

} // namespace

class tst_tr40ManagerProtocolTcp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without its temporary folder the test would have no data directory to give to the
        // constants, so it stops here.
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
        // The test object is the parent and deletes the session. The pointer is kept so that a row
        // can switch loading on.
        m_session = new tr4cManagerSession(this);
        tr4cTrackerManagers::instance()->setManagerSession(m_session);
        // The plain lines some rows expect ("loading...").
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, true);
    }

    // New models for each row, registered before the test function makes a client. Loading is
    // switched off here because a row of changeFlags() turns it on in the shared session.
    void init()
    {
        m_backend.reset(new tr4cModelBackend);
        m_runtime.reset(new tr4cModelRuntime);
        m_registration.setModel<tr4cTrackerBackend>(m_backend.data());
        m_registration.setModel<tr4cTrackerRuntime>(m_runtime.data());
        m_session->setLoading(false);
    }
    void cleanup()
    {
        // The registration goes first, so the trackers do not point at models that the next two
        // lines delete.
        m_registration.clear();
        m_backend.reset();
        m_runtime.reset();
        // The snapshot tests switch this category on. Switching it off here works even when one of
        // their checks has returned early.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, false);
    }

    // Answer bytes in, model items out: what is written where, which item
    // signals fire in which order, and whether the echo flag is raised
    // while they fire.
    void answerIntoModels_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Expectations>("values");
        QTest::addColumn<QStringList>("notified");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<QString>("message");

        // Fills the place of the setup in rows that need none but do name a message, the parameter
        // after it.
        const Setup none;
        // Most rows need neither a setup nor a message, so both have defaults. In the message
        // column the first letter gives the type, W for a warning and D for debug output, and the
        // pattern follows after the colon.
        const auto row = [](const char* pName, const QByteArray& rAnswer, const Expectations& rValues,
                            const QStringList& rNotified, bool bEcho, const Setup& rSetup = Setup(),
                            const QString& rMessage = QString()) {
            QTest::newRow(pName) << rAnswer << rSetup << rValues << rNotified << bEcho << rMessage;
        };
        using A = tr4cTypes;

        // Device identity and signals: shown only, the flag stays down.
        row("ip port mask", envelope(28, {3, 10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 1}),
            {expect("backend Device HostAddress", QVariant::fromValue(QHostAddress(QStringLiteral("10.1.2.3")))),
             expect("backend Device HostMask", QVariant::fromValue(QHostAddress(QStringLiteral("255.255.0.0")))),
             expect("backend Device HostGateway", QVariant::fromValue(QHostAddress(QStringLiteral("10.1.0.1"))))},
            {"backend.signalNotifyDevice"}, false);
        // The first parameter of answer 28 says what follows: here 2 and the six bytes of the
        // address, in the order in which they are written.
        row("mac address", envelope(28, {2, 0x02, 0x54, 0x34, 0x30, 0x0A, 0xFF}),
            {expect("backend Device MacAddress",
                    QVariant::fromValue(tcMacAddress(QStringLiteral("02:54:34:30:0A:FF"))))},
            {"backend.signalNotifyDevice"}, false);
        row("name", envelope(28, text({17}, "Stage")), {expect("backend Device DeviceName", "Stage")},
            {"backend.signalNotifyDevice"}, false);
        // The default name has an item key of its own. The ordinary device name must stay unset,
        // or a device without a name would look as if it had been given one.
        row("default name", envelope(28, text({18}, "Tarn-40-0002")),
            {expect("backend Device DeviceDefaultName", "Tarn-40-0002"), expect("backend Device DeviceName", {})},
            {"backend.signalNotifyDevice"}, false);
        row("password", envelope(28, text({1}, "abcd", 17)), {expect("backend Device Password", "abcd")},
            {"backend.signalNotifyDevice"}, false);
        // Entry numbers start above 32, so 37 is preset 5. The list is empty at first and grows to
        // five entries, the four before it being empty strings.
        row("preset 5 into an empty list", envelope(28, text({37}, "Five")),
            {expect("backend Device PresetName", QStringList{"", "", "", "", "Five"})},
            {"backend.signalNotifyDevice"}, false);
        // 33 is preset 1. The setup fills three entries, which shows that the list is neither cut
        // down nor rebuilt when one name arrives.
        row("preset 1 replaces only the first entry", envelope(28, text({33}, "One")),
            {expect("backend Device PresetName", QStringList{"One", "b", "c"})}, {"backend.signalNotifyDevice"},
            false, [] {
                tr4cDataBackendDevice* device = backend()->device();
                device->setPresetName({"a", "b", "c"});
                backend()->commit(*device);
            });
        // 32 itself is no entry but the number of presets. It must not be taken for a preset with
        // index -1, so neither a value nor a signal is expected.
        row("presets count writes nothing", envelope(28, {32, 4}), {}, {}, false);
        // One answer feeds two items: the four version numbers go to the device, and
        // DisplayPortPresent in the capabilities follows from the same answer. The device is
        // committed first.
        row("version", envelope(28, QVector<int>{19} + le32(0x00030107) + le32(0x20240611) + le32(65541) + le32(8)),
            {expect("backend Device VersionArm", 0x00030107u), expect("backend Device VersionFpga", 0x20240611u),
             expect("backend Device VersionNios", 65541u), expect("backend Device VersionHardware", 8u),
             expect("backend DeviceCapabilities DisplayPortPresent", true)},
            {"backend.signalNotifyDevice", "backend.signalNotifyDeviceCapabilities"}, false);
        // The four blocks belong to input 1, input 2, the output and the multiviewer, in that
        // order. The signals differ from it: the multiviewer is committed before the output. Each
        // block has its own size and format, so a mix-up would show.
        row("video format", envelope(28, QVector<int>{49} + videoBlock(1920, 1080, 10, 0, 50000)
                                                 + videoBlock(1280, 720, 8, 0, 59940)
                                                 + videoBlock(720, 576, 2, 1, 50000)
                                                 + videoBlock(3840, 2160, 17, 0, 23976)),
            {expect("backend Input:0 Resolution", QSize(1920, 1080)), expect("backend Input:0 Format", 10),
             expect("backend Input:0 Mode", 0), expect("backend Input:0 Refresh", 50.0),
             expect("backend Input:1 Resolution", QSize(1280, 720)), expect("backend Input:1 Format", 8),
             expect("backend Input:1 Refresh", 59.94), expect("backend Output Resolution", QSize(720, 576)),
             expect("backend Output Format", 2), expect("backend Output Mode", 1),
             expect("backend Multiviewer Resolution", QSize(3840, 2160)), expect("backend Multiviewer Format", 17),
             expect("backend Multiviewer Refresh", 23.976)},
            {"backend.signalNotifyInput", "backend.signalNotifyInput", "backend.signalNotifyMultiviewer",
             "backend.signalNotifyOutput"},
            false);
        // The two fan speeds take two bytes each and come after four single bytes. The fourth of
        // these, 99, is expected in none of the items.
        row("temperature and fans", envelope(43, QVector<int>{45, 38, 40, 99} + be16(3000) + be16(3100)),
            {expect("backend DeviceSensors TemperatureFpga", 45), expect("backend DeviceSensors TemperaturePcb", 38),
             expect("backend DeviceSensors TemperatureLm63", 40), expect("backend DeviceSensors SpeedFan1", 3000),
             expect("backend DeviceSensors SpeedFan2", 3100)},
            {"backend.signalNotifyDeviceSensors"}, false);

        // Settings the user edits: written with the flag raised.
        row("animation status", envelope(175, {2, 3, 2}),
            {expect("runtime Track:1/Animation:2 Status", enumValue(A::AnimationStatus_Pause))},
            {"runtime.signalNotifyAnimation1"}, true);
        // An unknown status ends as stop. The setup starts with play, because a fresh item might
        // already be stopped and the row would then prove nothing.
        row("animation status 9 stores stop", envelope(175, {1, 1, 9}),
            {expect("runtime Track:0/Animation:0 Status", enumValue(A::AnimationStatus_Stop))},
            {"runtime.signalNotifyAnimation0"}, true, [] {
                tr4cDataRuntimeAnimation* animation = runtime()->animation(0, 0);
                animation->setStatus(A::AnimationStatus_Play);
                runtime()->commitTrack(0, 0, *animation);
            });
        // There are two inputs, so 3 is refused without a write, a signal or an error result. With
        // no signals the list of flags is empty, and the echo column has no effect.
        row("animation status of input 3", envelope(175, {3, 1, 1}), {}, {}, true);
        row("animation status of frame 5", envelope(175, {1, 5, 1}), {}, {}, true);

        // The canvas is 7680x4320 and positions run from -1 to 1. A width of 1920 leaves 7680 -
        // 1920 = 5760 of travel; left 2880 is half of that, so X is 0. Likewise 1620 is half of
        // 4320 - 1080 = 3240. Both models get the result, the runtime first.
        row("frame rectangle", envelope(160, QVector<int>{1, 2} + rectangle(2880, 4799, 1620, 2699)),
            {expect("runtime Track:0/Frame:1 X", 0.0), expect("runtime Track:0/Frame:1 Y", 0.0),
             expect("runtime Track:0/Frame:1 Width", 1920.0), expect("runtime Track:0/Frame:1 Height", 1080.0),
             expect("backend Track:0/Frame:1 X", 0.0), expect("backend Track:0/Frame:1 Y", 0.0),
             expect("backend Track:0/Frame:1 Width", 1920.0), expect("backend Track:0/Frame:1 Height", 1080.0)},
            {"runtime.signalNotifyFrame0", "backend.signalNotifyFrame0"}, true);
        // The whole canvas leaves no travel: no division by zero reaches
        // the models.
        row("frame rectangle of the whole canvas", envelope(160, QVector<int>{2, 4} + rectangle(0, 7679, 0, 4319)),
            {expect("runtime Track:1/Frame:3 X", -1.0), expect("runtime Track:1/Frame:3 Y", -1.0),
             expect("runtime Track:1/Frame:3 Width", 7680.0), expect("runtime Track:1/Frame:3 Height", 4320.0),
             expect("backend Track:1/Frame:3 X", -1.0), expect("backend Track:1/Frame:3 Y", -1.0)},
            {"runtime.signalNotifyFrame1", "backend.signalNotifyFrame1"}, true);
        // 10 to 7689 is again the full 7680, so there is no travel to divide by. A left edge above
        // 0 then counts as the far end, 1, where a left edge of 0 gives -1.
        row("frame rectangle full width, shifted", envelope(160, QVector<int>{1, 1} + rectangle(10, 7689, 20, 4339)),
            {expect("runtime Track:0/Frame:0 X", 1.0), expect("runtime Track:0/Frame:0 Y", 1.0),
             expect("runtime Track:0/Frame:0 Width", 7680.0), expect("runtime Track:0/Frame:0 Height", 4320.0)},
            {"runtime.signalNotifyFrame0", "backend.signalNotifyFrame0"}, true);
        // The sizes would be 65536 and 65436 and are cut to the canvas. Both positions are
        // expected at -1, even though the top is 100, which differs from the shifted rectangle
        // above.
        row("frame rectangle beyond the canvas", envelope(160, QVector<int>{1, 1} + rectangle(0, 65535, 100, 65535)),
            {expect("runtime Track:0/Frame:0 X", -1.0), expect("runtime Track:0/Frame:0 Y", -1.0),
             expect("runtime Track:0/Frame:0 Width", 7680.0), expect("runtime Track:0/Frame:0 Height", 4320.0)},
            {"runtime.signalNotifyFrame0", "backend.signalNotifyFrame0"}, true);
        // Frames count from 1. A frame of 0 would become index -1, so the answer has to be dropped
        // before a model is touched.
        row("frame rectangle of frame 0", envelope(160, QVector<int>{1, 0} + rectangle(0, 1919, 0, 1079)), {}, {},
            true);

        // Carries two rectangles: the first goes to the frame, the second to the animation with
        // the same index. Each is written to the runtime and then to the backend, which makes four
        // signals in that order.
        row("track rectangle", envelope(161, QVector<int>{1, 2} + rectangle(2880, 4799, 1620, 2699)
                                                     + rectangle(0, 7679, 0, 4319)),
            {expect("runtime Track:0/Frame:1 X", 0.0), expect("runtime Track:0/Frame:1 Y", 0.0),
             expect("runtime Track:0/Frame:1 Width", 1920.0), expect("runtime Track:0/Frame:1 Height", 1080.0),
             expect("backend Track:0/Frame:1 X", 0.0), expect("backend Track:0/Frame:1 Width", 1920.0),
             expect("runtime Track:0/Animation:1 X", -1.0), expect("runtime Track:0/Animation:1 Y", -1.0),
             expect("runtime Track:0/Animation:1 Width", 7680.0), expect("runtime Track:0/Animation:1 Height", 4320.0),
             expect("backend Track:0/Animation:1 X", -1.0), expect("backend Track:0/Animation:1 Height", 4320.0)},
            {"runtime.signalNotifyFrame0", "backend.signalNotifyFrame0", "runtime.signalNotifyAnimation0",
             "backend.signalNotifyAnimation0"},
            true);
        // The animation is 1080 high and starts at 3240, exactly the travel of 4320 - 1080, so its
        // Y is 1. The frame starts at 0 and gets -1. Both widths end at 7680, one exactly and one
        // by the limit.
        row("track rectangle shifted and oversized", envelope(161, QVector<int>{2, 1} + rectangle(10, 7689, 0, 1079)
                                                                   + rectangle(0, 65535, 3240, 4319)),
            {expect("runtime Track:1/Frame:0 X", 1.0), expect("runtime Track:1/Frame:0 Width", 7680.0),
             expect("runtime Track:1/Frame:0 Y", -1.0), expect("runtime Track:1/Animation:0 X", -1.0),
             expect("runtime Track:1/Animation:0 Width", 7680.0), expect("runtime Track:1/Animation:0 Y", 1.0)},
            {"runtime.signalNotifyFrame1", "backend.signalNotifyFrame1", "runtime.signalNotifyAnimation1",
             "backend.signalNotifyAnimation1"},
            true);
        // Input and frame plus two rectangles of eight bytes make 18 parameters. The answer has
        // its full length, so it is the number 0 that gets it refused.
        row("track rectangle of input 0", envelope(161, QVector<int>(18, 0)), {}, {}, true);

        row("genlock configuration", envelope(167, {1, 1}),
            {expect("runtime SignalGenlock Mode", true), expect("runtime SignalGenlock Termination", true)},
            {"runtime.signalNotifySignalGenlock"}, true);
        // Written to the backend, yet with the flag raised, unlike the device items further up.
        // Which model an item belongs to does not decide the flag.
        row("genlock status", envelope(41, {1, 1, 10}),
            {expect("backend Genlock Format", 10), expect("backend Genlock Locked", true),
             expect("backend Genlock Signal", true)},
            {"backend.signalNotifyGenlock"}, true);
        // The signal's ending is the track index: input 2 ends in track 1 and
        // signalNotifyGpoOutputs1.
        row("gpo configuration", envelope(172, {2, 5}), {expect("runtime Track:1/GpoOutputs:0 GpoOutputs", 5)},
            {"runtime.signalNotifyGpoOutputs1"}, true);
        row("gpo configuration of input 0", envelope(172, {0, 5}), {}, {}, true);

        row("input configuration HDMI", envelope(154, {2, 2}),
            {expect("runtime SignalInput2 Type", enumValue(A::InputType_HDMI))}, {"runtime.signalNotifySignalInput2"},
            true);
        // The device's numbers are not the values of the enum. 5 stands for quad SDI and 16 for
        // the other input, so they need translating and must not be cast.
        row("input configuration quad SDI", envelope(154, {1, 5}),
            {expect("runtime SignalInput1 Type", enumValue(A::InputType_4xSDI))},
            {"runtime.signalNotifySignalInput1"}, true);
        row("input configuration other input", envelope(154, {1, 16}),
            {expect("runtime SignalInput1 Type", enumValue(A::InputType_SecondInput))},
            {"runtime.signalNotifySignalInput1"}, true);
        // 3 is a type the program does not offer. The input falls back to quad SDI and a warning
        // says so, which the row expects through its message.
        row("input configuration VGA", envelope(154, {1, 3}),
            {expect("runtime SignalInput1 Type", enumValue(A::InputType_4xSDI))}, {"runtime.signalNotifySignalInput1"},
            true, none, QStringLiteral("W:not supported$"));
        // 128 falls back to quad SDI as well, but is told by a debug line, hence the D in the
        // message.
        row("input configuration automatic", envelope(154, {2, 128}),
            {expect("runtime SignalInput2 Type", enumValue(A::InputType_4xSDI))}, {"runtime.signalNotifySignalInput2"},
            true, none, QStringLiteral("D:todo :\\($"));
        row("input configuration of input 3", envelope(154, {3, 2}), {}, {}, true);

        // The input comes first and the six connectors follow. They are numbered 1 to 6, so two
        // swapped connectors cannot pass.
        row("inputs status", envelope(37, {2, 1, 2, 3, 4, 5, 6}),
            {expect("backend Track:1/HardwareInputs Sdi1", 1), expect("backend Track:1/HardwareInputs Sdi2", 2),
             expect("backend Track:1/HardwareInputs Sdi3", 3), expect("backend Track:1/HardwareInputs Sdi4", 4),
             expect("backend Track:1/HardwareInputs Hdmi", 5), expect("backend Track:1/HardwareInputs Dp", 6)},
            {"backend.signalNotifyHardwareInputs1"}, true);
        row("inputs status of input 0", envelope(37, {0, 1, 2, 3, 4, 5, 6}), {}, {}, true);

        row("multiviewer mode quad", envelope(164, {1, 1, 3}),
            {expect("runtime Track:0/Multiviewer Mode", enumValue(A::MultiviewerMode_Quad)),
             expect("backend Track:0/MultiviewerView Mode", enumValue(A::MultiviewerMode_Quad))},
            {"runtime.signalNotifyMultiviewer0", "backend.signalNotifyMultiviewerView0"}, true);
        // 4 is the one value for several modes of the program, told apart by the colour flags of
        // the track's frames. With start, current and end flags set it is the full view; the next
        // rows cover preview and animation.
        row("multiviewer full view with every frame state shown", envelope(164, {2, 1, 4}),
            {expect("runtime Track:1/Multiviewer Mode", enumValue(A::MultiviewerMode_Full)),
             expect("backend Track:1/MultiviewerView Mode", enumValue(A::MultiviewerMode_Full))},
            {"runtime.signalNotifyMultiviewer1", "backend.signalNotifyMultiviewerView1"}, true,
            [] { setColorFlags(1, 1, 1, 1); });
        row("multiviewer full view with start states only", envelope(164, {2, 1, 4}),
            {expect("runtime Track:1/Multiviewer Mode", enumValue(A::MultiviewerMode_Preview))},
            {"runtime.signalNotifyMultiviewer1", "backend.signalNotifyMultiviewerView1"}, true,
            [] { setColorFlags(1, 1, 0, 0); });
        // No setup here: the colour items are as a fresh model has them, and this leads to the
        // animation mode.
        row("multiviewer full view otherwise", envelope(164, {1, 1, 4}),
            {expect("runtime Track:0/Multiviewer Mode", enumValue(A::MultiviewerMode_Animation))},
            {"runtime.signalNotifyMultiviewer0", "backend.signalNotifyMultiviewerView0"}, true);
        // An unknown mode takes the same way as 4. The flags are set so that the result is the
        // full view, which a fallback to a fixed other mode would miss.
        row("multiviewer mode 9 is refined as the full view", envelope(164, {1, 1, 9}),
            {expect("runtime Track:0/Multiviewer Mode", enumValue(A::MultiviewerMode_Full))},
            {"runtime.signalNotifyMultiviewer0", "backend.signalNotifyMultiviewerView0"}, true,
            [] { setColorFlags(0, 1, 1, 1); });
        row("multiviewer mode of multiviewer 3", envelope(164, {3, 1, 3}), {}, {}, true);
        // The second parameter chooses what is set: 1 the mode, 2 the assignment, 3 the SDI
        // output. The assigned number counts from 1 on the wire, so 2 is stored as 1.
        row("multiviewer output assignment", envelope(164, {2, 2, 2}),
            {expect("runtime Track:1/Multiviewer Assignment", 1),
             expect("backend Track:1/MultiviewerView Assignment", 1)},
            {"runtime.signalNotifyMultiviewer1", "backend.signalNotifyMultiviewerView1"}, true);
        row("multiviewer sdi output", envelope(164, {1, 3, 1}),
            {expect("runtime Track:0/Multiviewer SdiOutput", true),
             expect("backend Track:0/MultiviewerView SdiOutput", true)},
            {"runtime.signalNotifyMultiviewer0", "backend.signalNotifyMultiviewerView0"}, true);

        row("outputs configuration of the output", envelope(155, {3, 11}),
            {expect("runtime SignalOutputs Format", enumValue(A::OutputFormat_1080p5994))},
            {"runtime.signalNotifySignalOutputs"}, true);
        row("outputs configuration 2160p50 is kept as it is", envelope(155, {3, 22}),
            {expect("runtime SignalOutputs Format", enumValue(A::OutputFormat_2160p50))},
            {"runtime.signalNotifySignalOutputs"}, true);
        // 255 is no format that could be set again, so the default is stored in the setting.
        row("outputs configuration not connected has no format to set", envelope(155, {3, 255}),
            {expect("runtime SignalOutputs Format", enumValue(A::OutputFormat_Default))},
            {"runtime.signalNotifySignalOutputs"}, true);
        // The parameter 16 does not name an output but the mapping level, which has its own item
        // in the backend.
        row("outputs configuration mapping level B", envelope(155, {16, 2}),
            {expect("backend Sdi3gOutput Type", enumValue(A::Sdi3gOutput_TypeB))}, {"backend.signalNotifySdi3gOutput"},
            true);
        // A level other than the known ones is stored as type A instead of being refused, so the
        // signal fires here too.
        row("outputs configuration mapping level 7", envelope(155, {16, 7}),
            {expect("backend Sdi3gOutput Type", enumValue(A::Sdi3gOutput_TypeA))}, {"backend.signalNotifySdi3gOutput"},
            true);
        // The client does ask for output 5 when the outputs change, but its answer has no item to
        // go to. It must pass without a write.
        row("outputs configuration of output 5", envelope(155, {5, 10}), {}, {}, true);

        // All three numbers are lowered by one: 2, 3, 2 become 1, 2, 1.
        row("track select", envelope(173, {2, 3, 2}),
            {expect("backend TrackSelect TrackIndex", 1), expect("backend TrackSelect FrameIndex", 2),
             expect("backend TrackSelect FramteType", 1)},
            {"backend.signalNotifyTrackSelect"}, true);
        // Out of range does not mean ignored here, as it does for the other answers. Track 3 and
        // frame 0 are stored as -1 and the signal fires, so a former selection does not stay. The
        // type 0 stays 0 and does not become -1.
        row("track select out of range stores -1", envelope(173, {3, 0, 0}),
            {expect("backend TrackSelect TrackIndex", -1), expect("backend TrackSelect FrameIndex", -1),
             expect("backend TrackSelect FramteType", 0)},
            {"backend.signalNotifyTrackSelect"}, true);

        // The speed of 300 and the mode go to the animation, the last byte to the triggers of the
        // same frame. The 100 in between is expected in neither.
        row("track speed", envelope(162, QVector<int>{1, 4, 3} + be16(300) + be16(100) + QVector<int>{9}),
            {expect("runtime Track:0/Animation:3 Speed", 300),
             expect("runtime Track:0/Animation:3 Mode", enumValue(A::AnimationMode_PingPong)),
             expect("runtime Track:0/Triggers:3 Triggers", 9)},
            {"runtime.signalNotifyAnimation0", "runtime.signalNotifyTriggers0"}, true);
        // The setup stores repeat, so single must come from the answer. 65535 is the largest speed
        // two bytes can carry and must not turn negative.
        row("track speed mode 7 stores single",
            envelope(162, QVector<int>{2, 1, 7} + be16(65535) + be16(0) + QVector<int>{0}),
            {expect("runtime Track:1/Animation:0 Speed", 65535),
             expect("runtime Track:1/Animation:0 Mode", enumValue(A::AnimationMode_Single))},
            {"runtime.signalNotifyAnimation1", "runtime.signalNotifyTriggers1"}, true, [] {
                tr4cDataRuntimeAnimation* animation = runtime()->animation(1, 0);
                animation->setMode(A::AnimationMode_Repeat);
                runtime()->commitTrack(1, 0, *animation);
            });
        // Eight parameters are a complete answer; just the frame number is too high.
        row("track speed of frame 5", envelope(162, {1, 5, 1, 0, 1, 0, 1, 0}), {}, {}, true);
    }
    void answerIntoModels()
    {
        QFETCH(QByteArray, answer);
        QFETCH(Setup, setup);
        QFETCH(Expectations, values);
        QFETCH(QStringList, notified);
        QFETCH(bool, echo);
        QFETCH(QString, message);

        // Runs before the recorder exists, so the commits of a setup do not count as
        // notifications. An empty function must not be called, hence the test.
        if (setup)
            setup();
        if (!message.isEmpty()) {
            // ignoreMessage() has to be told before the line appears, and it fails the test if the
            // line does not come. mid(2) cuts the letter and the colon off the pattern.
            const QtMsgType type = message.startsWith(QLatin1Char('W')) ? QtWarningMsg : QtDebugMsg;
            QTest::ignoreMessage(type, QRegularExpression(message.mid(2)));
        }

        tr40ManagerProtocolTcp client;
        NotifyRecorder recorder(client);
        tr4cTraceTail trace;
        // A copy, because processAnswer() takes a buffer it may change, and the same answer is
        // needed again for the engine below.
        QByteArray buffer = answer;
        QCOMPARE(client.processAnswer(buffer), 0);

        // Compares the whole list. A signal too many, one missing or a different order fails the
        // row.
        QCOMPARE(recorder.m_signals, notified);
        // Raised inside every commit of a setting, never for what is only shown.
        QCOMPARE(recorder.m_flags, QVector<int>(notified.size(), echo ? 1 : 0).toList());
        // Back at zero after the answer. A flag left raised would make later edits by the user
        // look like values read from the device.
        QCOMPARE(client.isUpdatingFromDevice(), 0);
        for (const auto& value : values)
            QCOMPARE(valueAt(value.first), value.second);
        // The client traces each answer once, with the engine's own line.
        const QStringList lines = trace.lines(QStringLiteral("answer"));
        QCOMPARE(lines.size(), 1);
        // The base class handles the same bytes on its own. The client's lines were copied before,
        // so what the engine traces now cannot raise their count above one.
        tr4cManagerProtocolTcp engine;
        const tr4cTraceTail engineTrace;
        buffer = answer;
        QCOMPARE(engine.processAnswer(buffer), 0);
        QCOMPARE(lines, engineTrace.lines(QStringLiteral("answer")));
    }

    // Each raised change flag queues exactly the reads of its area, in a
    // fixed order; the video format is read once for inputs, outputs and
    // the multiviewer together.
    void changeFlags_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QStringList>("requests");

        // The areas come in the order of their flags. The video format follows the multiviewer,
        // and the reads of the single frames come after it.
        QStringList all = InputReads + OutputReads + GenlockReads + MultiviewerReads + QStringList{VideoFormatRead};
        for (int input = 1; input <= 2; ++input) {
            for (int frame = 1; frame <= 4; ++frame)
                all += frameReads(input, frame);
        }
        all += QStringList{"173", "43"};

        QTest::newRow("all flags down") << statusAnswer({}) << false << QStringList();
        QTest::newRow("inputs") << statusAnswer({1}) << false << InputReads + QStringList{VideoFormatRead};
        QTest::newRow("outputs") << statusAnswer({2}) << false << OutputReads + QStringList{VideoFormatRead};
        QTest::newRow("genlock") << statusAnswer({3}) << false << GenlockReads;
        QTest::newRow("multiviewer") << statusAnswer({4}) << false << MultiviewerReads + QStringList{VideoFormatRead};
        QTest::newRow("inputs, outputs and multiviewer read the format once")
                << statusAnswer({1, 2, 4}) << false
                << InputReads + OutputReads + MultiviewerReads + QStringList{VideoFormatRead};
        // Flags 5 to 8 belong to input 1 and 9 to 12 to input 2. Flag 7 gives frame (7 - 5) % 4 +
        // 1 = 3 of input 1, and flag 9 gives frame 1 of input 2.
        for (int flag = 5; flag <= 12; ++flag) {
            const int input = flag <= 8 ? 1 : 2;
            const int frame = (flag - 5) % 4 + 1;
            const QByteArray name = QStringLiteral("input %1 frame %2").arg(input).arg(frame).toLatin1();
            QTest::newRow(name.constData()) << statusAnswer({flag}) << false << frameReads(input, frame);
        }
        QTest::newRow("track select") << statusAnswer({13}) << false << QStringList{"173"};
        QTest::newRow("temperature and fans") << statusAnswer({14}) << false << QStringList{"43"};
        // Uses 128 in place of 1, so a comparison with exactly 1 would fail.
        QTest::newRow("any non-zero value raises a flag") << statusAnswer({3}, 0x80) << false << GenlockReads;
        QTest::newRow("all fourteen") << statusAnswer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) << false
                                      << all;
        // Three parameters end before flag 3. Parameter 2 is raised and gives the reads of the
        // outputs; the rest must be taken as down without reading past the end.
        QTest::newRow("flags beyond a short answer count as down") << envelope(46, {0, 0, 1}) << false << OutputReads
                        + QStringList{VideoFormatRead};
        QTest::newRow("parameters 0 and 15 to 18 are no flags")
                << envelope(46, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}) << false << QStringList();
        // All flags are up, yet nothing is asked for: values read from the device would mix with
        // those the session is just setting.
        QTest::newRow("while a session loads") << statusAnswer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) << true
                                               << QStringList();
    }
    void changeFlags()
    {
        QFETCH(QByteArray, status);
        QFETCH(bool, loading);
        QFETCH(QStringList, requests);

        tr4cScriptedServer server;
        QVERIFY(server.isListening());
        // Command 46 gets the row's status. Each other request gets accepted(), so the queue can
        // move on to the closing request. The status is captured by value, as the function is kept
        // by the server.
        server.setAutoAnswer([status](const QByteArray& rEnvelope) {
            return quint8(rEnvelope.at(4)) == 46 ? status : tr4cScriptedServer::accepted();
        });
        tr40ManagerProtocolTcp client;
        QVERIFY(client.createSocket());
        client.connectToHost(server.address(), server.port());
        // Waits for both ends. The server may see the connection before the client reports it, or
        // the other way round.
        VEK_TRY_VERIFY(server.isPeerConnected());
        VEK_TRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);

        m_session->setLoading(loading);
        if (loading)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("loading\\.\\.\\.$")));
        tr4cTraceTail trace;
        client.requestGetDeviceStatus();
        const QString statusRead = QStringLiteral("read: ") + QString::fromLatin1(status.toHex());
        // The closing request may be queued only after the client has read the status and queued
        // its reads. Sent earlier, it could overtake them, and the test would miss requests.
        VEK_TRY_VERIFY(trace.lines(QStringLiteral("read")).contains(statusRead));
        // Queued behind whatever the status answer asked for.
        client.requestGetGpoConfiguration(2);
        // "172 2" is in none of the expected lists, so its arrival shows that everything queued
        // before it has gone out. Rows that expect no request need no waiting time for that.
        VEK_TRY_VERIFY(!server.envelopes().isEmpty() && request(server.envelopes().last()) == QLatin1String("172 2"));

        QStringList sent;
        for (const QByteArray& envelope : server.envelopes())
            sent.append(request(envelope));
        // Takes off the status request and the closing one; what is left are the reads that the
        // flags caused.
        QCOMPARE(sent.takeFirst(), QStringLiteral("46"));
        QCOMPARE(sent.takeLast(), QStringLiteral("172 2"));
        QCOMPARE(sent, requests);
    }

    // The snapshot replaces the track's background only with a picture;
    // the retrieval ends in every case.
    void snapshot_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("track");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("stored");

        const QByteArray picture = jpeg(Qt::darkGreen);
        QTest::newRow("picture for track 1") << picture << 1 << true << true;
        QTest::newRow("picture for track 0") << picture << 0 << true << true;
        QTest::newRow("empty transfer") << QByteArray() << 1 << true << false;
        QTest::newRow("no picture") << QByteArray("not a picture at all") << 1 << true << false;
        // Keeps the first 16 bytes, so the data starts like a picture but cannot be decoded.
        // Looking at the first bytes alone is not enough.
        QTest::newRow("picture cut short") << picture.left(16) << 0 << true << false;
        QTest::newRow("folder cannot be made") << picture << 1 << false << false;
        // A picture's header may declare any size; nothing larger than was
        // asked for (every request asks for 960x540), and nothing its bytes
        // cannot hold, is decoded.
        const QSize asked = tr40Telegram_DumpInput().size();
        QTest::newRow("picture of the size asked for") << jpeg(Qt::darkGreen, asked) << 0 << true << true;
        // One pixel too wide but a single pixel high. The picture is tiny in area, so the limit
        // has to hold for each side and not for the number of pixels.
        QTest::newRow("picture wider than asked")
            << jpeg(Qt::darkGreen, QSize(asked.width() + 1, 1)) << 0 << true << false;
        QTest::newRow("picture taller than asked")
            << jpeg(Qt::darkGreen, QSize(1, asked.height() + 1)) << 1 << true << false;
        QByteArray bitmap;
        {
            QBuffer buffer(&bitmap);
            buffer.open(QIODevice::WriteOnly);
            QImage(asked, QImage::Format_RGB32).save(&buffer, "BMP");
        }
        // The 54 bytes are the 14 of the file header and the 40 of the information header. They
        // declare the full size that is allowed, with no pixel behind them.
        QTest::newRow("header of a whole picture, no pixels") << bitmap.left(54) << 1 << true << false;
        // Well-formed and small enough, but a drawing that would have to be rendered. It has to be
        // refused as a picture of the wrong kind.
        QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='36'><rect width='64' height='36'/></svg>";
        QTest::newRow("drawing in place of a picture") << drawing << 1 << true << false;
        // A one-pixel frame on a screen of 515x65535: decoded onto the screen.
        QTest::newRow("animation in place of a picture")
            << QByteArray::fromBase64("R0lGODlhAwL//4AAAAAAAP///ywAAAAAAQABAAACAkQBADs=") << 0 << true << false;
    }
    void snapshot()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, track);
        QFETCH(bool, writable);
        QFETCH(bool, stored);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A file where the data folder should be: nothing can be made below.
        QString dataDirectory = folder.path();
        if (!writable) {
            dataDirectory = folder.filePath(QStringLiteral("blocked"));
            QFile blocker(dataDirectory);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // Replaces the folder set in initTestCase(), so each row has a data directory of its own.
        installTestConstants(dataDirectory);
        const QString dumpFolder = dataDirectory + QStringLiteral("/DumpInput");
        const QString path = dumpFolder + QStringLiteral("/dumpinput%1__127_0_0_9.jpg").arg(track);

        // The previous good picture and the path that names it.
        const QByteArray previous = jpeg(Qt::red);
        if (writable) {
            QVERIFY(QDir().mkpath(dumpFolder));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(previous), previous.size());
        }
        awaitSnapshot(track);

        tr40ManagerProtocolTcp client;
        QVERIFY(client.createSocket());
        // Nothing listens there; only the address is wanted.
        client.connectToHost(QHostAddress(QStringLiteral("127.0.0.9")), 5002);
        // The warnings have to be on for the expected line to appear; cleanup() switches them off
        // again.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        if (!stored)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("snapshot not stored")));
        // Comes after awaitSnapshot(), whose commits are not part of what is checked.
        NotifyRecorder recorder(client);
        // Hands the data over as a finished transfer would, without a device. The result is
        // checked right after the call, so the work has to be done by the time it returns.
        client.rawFinished(tr40Telegram::Command_DumpInput, data);

        QCOMPARE(backend()->retrievingData()->active(), false);
        QCOMPARE(runtime()->track(track)->backgroundPath(), stored ? path : QStringLiteral("previous"));
        // 1 - track is the other of the two tracks. It has no background yet and must not get one.
        QCOMPARE(runtime()->track(1 - track)->backgroundPath(), QString());
        // Nothing read from the device here is an echo risk.
        QVERIFY(!recorder.m_flags.contains(1));
        if (writable) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file holds the bytes as they were received and is not encoded again. After a
            // refusal the earlier picture is complete, so it was not emptied before the new data
            // had been examined.
            QCOMPARE(file.readAll(), stored ? data : previous);
            // No temporary file is left behind.
            QCOMPARE(QDir(dumpFolder).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        }
    }

    // A snapshot's name that leads to a pipe keeps the pipe and the track's
    // former background; a link to a picture file is written through.
    void snapshotKeepsPipesAndLinks_data()
    {
        QTest::addColumn<QString>("node");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to a pipe";
        QTest::newRow("link to a picture file") << "link to a file";
    }
    void snapshotKeepsPipesAndLinks()
    {
        QFETCH(QString, node);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        installTestConstants(folder.path());
        // The pipe and the linked picture lie one level above this folder. The path under test is
        // then the only entry the folder should hold at the end.
        const QString dumpFolder = folder.filePath(QStringLiteral("DumpInput"));
        QVERIFY(QDir().mkpath(dumpFolder));
        const QString path = dumpFolder + QStringLiteral("/dumpinput1__127_0_0_9.jpg");
        const QString pipe = folder.filePath(QStringLiteral("pipe"));
        const QString file = folder.filePath(QStringLiteral("picture.jpg"));
        QVERIFY(vekPutNode(node, path, pipe, file, jpeg(Qt::red)));
        // Only this node accepts the picture. The other two expect the warning and the former
        // background.
        const bool toFile = node == QLatin1String("link to a file");
        awaitSnapshot(1);

        tr40ManagerProtocolTcp client;
        QVERIFY(client.createSocket());
        // Nothing listens there; only the address is wanted.
        client.connectToHost(QHostAddress(QStringLiteral("127.0.0.9")), 5002);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        if (!toFile)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("snapshot not stored")));
        const QByteArray data = jpeg(Qt::darkGreen);
        client.rawFinished(tr40Telegram::Command_DumpInput, data);

        QCOMPARE(backend()->retrievingData()->active(), false);
        QCOMPARE(runtime()->track(1)->backgroundPath(), toFile ? path : QStringLiteral("previous"));
        // Even a successful store writes into the target and leaves the link in place; putting a
        // new file over it would break the link.
        QCOMPARE(QFileInfo(path).isSymLink(), node != QLatin1String("pipe"));
        if (toFile) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), data);
        } else {
            const QFileInfo end(node == QLatin1String("pipe") ? path : pipe);
            // Exists, but is neither a regular file nor a folder, which leaves the pipe as it was
            // put there.
            QVERIFY(end.exists() && !end.isFile() && !end.isDir());
        }
        // Nothing is left beside it.
        QCOMPARE(QDir(dumpFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);
    }

    // The connection state goes to the backend, the retrieval ending first.
    void connectionState()
    {
        tr4cScriptedServer server;
        QVERIFY(server.isListening());
        tr40ManagerProtocolTcp client;
        // Both spies are in place before connecting, so a signal cannot fire unseen.
        QSignalSpy connected(&client, &tr4cManagerProtocolTcp::signalConnected);
        QSignalSpy disconnected(&client, &tr4cManagerProtocolTcp::signalDisconnected);
        QVERIFY(client.createSocket());
        client.connectToHost(server.address(), server.port());
        VEK_TRY_COMPARE(connected.count(), 1);
        QCOMPARE(backend()->communicator()->connected(), true);

        tr4cDataBackendRetrievingData* retrieving = backend()->retrievingData();
        // A retrieval has to be running when the connection goes, as there would be nothing to end
        // otherwise. The recorder is created after this commit and does not list it.
        retrieving->setActive(true);
        backend()->commit(*retrieving);
        NotifyRecorder recorder(client);
        server.closePeer();
        VEK_TRY_COMPARE(disconnected.count(), 1);
        // The order matters to listeners: on hearing that the connection is gone, they find the
        // retrieval already ended.
        QCOMPARE(recorder.m_signals,
                 QStringList() << "backend.signalNotifyRetrievingData" << "backend.signalNotifyCommunicator");
        // The connection state is not a setting read from the device, so both signals fire with
        // the flag down.
        QCOMPARE(recorder.m_flags, QList<int>() << 0 << 0);
        QCOMPARE(backend()->retrievingData()->active(), false);
        QCOMPARE(backend()->communicator()->connected(), false);
    }

private:
    // The track shows a former background and a snapshot of it is asked for.
    void awaitSnapshot(int iTrack)
    {
        // Call this before rawFinished(), which gets the command and the data but no track. The
        // track has to come from the input stored in the retrieving item, counted from 0.
        tr4cDataRuntimeTrack* item = runtime()->track(iTrack);
        // A marker and not a real path. If it is still there afterwards, the background was left
        // alone.
        item->setBackgroundPath(QStringLiteral("previous"));
        runtime()->commitAt(iTrack, *item);
        tr4cDataBackendRetrievingData* retrieving = backend()->retrievingData();
        retrieving->setInput(iTrack);
        retrieving->setActive(true);
        backend()->commit(*retrieving);
    }

    QTemporaryDir m_data;
    tr4cManagerSession* m_session = nullptr;
    QScopedPointer<tr4cModelBackend> m_backend;
    QScopedPointer<tr4cModelRuntime> m_runtime;
    // Declared after the models, so it is destroyed before them and the trackers are released
    // while the models still exist.
    tr4cTestRegistration m_registration;
};

// Pictures are made with QImage alone, which works without a display, so the console kind of
// application is enough. Its event loop also carries the socket traffic.
QTEST_GUILESS_MAIN(tst_tr40ManagerProtocolTcp)
#include "tst_tr40ManagerProtocolTcp.moc"
