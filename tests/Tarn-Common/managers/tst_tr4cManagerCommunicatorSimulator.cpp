#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"
#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>
#include <vector>

using namespace Vek;

namespace {

const QHostAddress s_device(QStringLiteral("127.0.0.2"));

const QSet<int> s_setCommands = {25, 26, 27, 29, 33, 34, 35, 36, 39, 44, 45, 47};

QList<int> request(const simRequestLogEntry& rEntry)
{
    QList<int> result{rEntry.command};
    for (int parameter : rEntry.parameters)
        result.append(parameter);
    return result;
}

// The control requests of one connection, without the status polls.
QList<QList<int>> requests(const QList<simRequestLogEntry>& rLog, bool bWithPolls = false)
{
    QList<QList<int>> result;
    for (const simRequestLogEntry& entry : rLog) {
        if (bWithPolls || entry.command != 46)
            result.append(request(entry));
    }
    return result;
}

tr4cModelBackend* backend()
{
    return tr4cTrackerBackend::instance()->model();
}

tr4cModelRuntime* runtime()
{
    return tr4cTrackerRuntime::instance()->model();
}

// The device's rectangle of a frame: start or end.
QRect deviceRect(simDevice& rDevice, int iTrack, int iFrame, const char* pWhich)
{
    auto number = [&](const char* pKey) {
        return int(rDevice.state().number(
                simDeviceState::frameKey(iTrack + 1, iFrame + 1, (QByteArray(pWhich) + pKey).constData())));
    };
    return QRect(QPoint(number("Left"), number("Top")), QPoint(number("Right"), number("Bottom")));
}

// Rectangle bytes as they go out: hi and lo of left, right, top, bottom.
QList<int> rectBytes(const QRect& rRect)
{
    QList<int> result;
    for (int value : {rRect.left(), rRect.right(), rRect.top(), rRect.bottom()})
        result << ((value >> 8) & 0xFF) << (value & 0xFF);
    return result;
}

bool withinOnePixel(const QRect& rA, const QRect& rB)
{
    return qAbs(rA.left() - rB.left()) <= 1 && qAbs(rA.top() - rB.top()) <= 1 && qAbs(rA.right() - rB.right()) <= 1
        && qAbs(rA.bottom() - rB.bottom()) <= 1;
}

QString toText(const QList<int>& rValues)
{
    QStringList texts;
    for (int value : rValues)
        texts.append(QString::number(value));
    return texts.join(QLatin1Char(' '));
}

template <class Item>
QRect modelRect(const Item* pItem)
{
    return tr4cManagerCommunicator::deviceRectangle(pItem->x(), pItem->y(), pItem->width(), pItem->height());
}

} // namespace

// The communicator with the device client and the models against the
// simulated device: what the device receives, and what the models hold.
class tst_tr4cManagerCommunicatorSimulator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    void init()
    {
        m_fixture.reset(new tr4cSimulatorFixture(s_device));
        // The tests know the device idle from the next status poll; the one
        // that times the polls keeps their real period.
        if (qstrcmp(QTest::currentTestFunction(), "idleOnlyPolls") != 0)
            m_fixture->setRefresh(50);
        QVERIFY2(m_fixture->startDevice(), qPrintable(simulator().errorString()));
        QVERIFY(m_fixture->connect());
    }
    void cleanup()
    {
        m_fixture.reset();
        m_cleared.clear();
    }

    // Connecting reads the whole device back in the fixed order, asks for
    // the network identity twice and sends no setting; afterwards the
    // models hold the device's state.
    void connectingReadsTheDeviceBack()
    {
        QVERIFY(waitForReadBack(1));
        const QList<simRequestLogEntry> log = simulator().requestLog(connection(1));
        QCOMPARE(requests(log, true).mid(0, 53), readBack());
        for (int i = 0; i < log.size(); ++i) {
            QVERIFY2(!s_setCommands.contains(log.at(i).command), qPrintable(log.at(i).toString()));
            if (i >= 53)
                QCOMPARE(log.at(i).command, 46);
        }
        VEK_TRY_COMPARE(ethernetRequests(), 2);

        const tr4cDataBackendDevice* device = backend()->device();
        const simDeviceState& state = simulator().state();
        QCOMPARE(device->deviceName().toLatin1(), state.text(QStringLiteral("Name")));
        QCOMPARE(device->deviceDefaultName().toLatin1(), state.text(QStringLiteral("DefaultName")));
        QCOMPARE(device->macAddress().toString(), simulator().value(QStringLiteral("Mac")).toString());
        QCOMPARE(device->hostAddress(), s_device);
        QCOMPARE(device->hostMask(), QHostAddress(QStringLiteral("255.0.0.0")));
        QCOMPARE(device->hostGateway(), QHostAddress(QStringLiteral("127.0.0.1")));
        QCOMPARE(device->presetName(), (QStringList{QStringLiteral("Wide stage"), QStringLiteral("Speaker close"),
                                                    QStringLiteral("Split view"), QStringLiteral("Audience")}));
        QCOMPARE(device->versionArm(), quint32(state.number(QStringLiteral("VersionArm"))));
        QCOMPARE(device->versionFpga(), quint32(state.number(QStringLiteral("VersionFpga"))));
        QCOMPARE(device->versionNios(), quint32(state.number(QStringLiteral("VersionNios"))));
        QCOMPARE(device->versionHardware(), quint32(state.number(QStringLiteral("VersionHardware"))));
        // The unicast network request brings the DHCP flag (off on the device).
        VEK_TRY_VERIFY(!backend()->device()->dhcpEnabled());
        QCOMPARE(backend()->input(0)->resolution(), QSize(3840, 2160));
        QCOMPARE(backend()->input(1)->resolution(), QSize(1280, 720));
        QCOMPARE(backend()->output()->resolution(), QSize(3840, 2160));
        QCOMPARE(runtime()->signalInput1()->type(), tr4cTypes::InputType_4xSDI);
        QCOMPARE(runtime()->signalInput2()->type(), tr4cTypes::InputType_HDMI);
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame) {
                const QRect start = deviceRect(simulator(), track, frame, "Start");
                const QRect end = deviceRect(simulator(), track, frame, "End");
                QVERIFY2(withinOnePixel(modelRect(runtime()->frame(track, frame)), start),
                         qPrintable(QStringLiteral("track %1 frame %2").arg(track).arg(frame)));
                QVERIFY(withinOnePixel(modelRect(runtime()->animation(track, frame)), end));
                QVERIFY(withinOnePixel(modelRect(backend()->frame(track, frame)), start));
            }
        }
    }

    // Idle, the device hears only status polls, one per period: not one
    // on every pass of the event loop.
    void idleOnlyPolls()
    {
        QVERIFY(waitForReadBack(1));
        simulator().clearRequestLog();
        QElapsedTimer elapsed;
        elapsed.start();
        VEK_TRY_VERIFY_WITH_TIMEOUT(simulator().requestLog(connection(1)).size() >= 8, 10000);
        // Eight polls need seven periods at least (coarse timers may be 5 % early).
        QVERIFY2(elapsed.elapsed() >= 7 * 250 * 95 / 100, qPrintable(QString::number(elapsed.elapsed())));
        for (const simRequestLogEntry& entry : simulator().requestLog(connection(1)))
            QCOMPARE(entry.command, 46);
    }

    // A change made on the device reaches the model through the poll and
    // goes nowhere else.
    void deviceChangeReachesTheModel_data()
    {
        QTest::addColumn<QString>("deviceKey");
        QTest::addColumn<int>("deviceValue");
        QTest::addColumn<QString>("check");
        QTest::newRow("genlock format") << "Genlock/Format" << 12 << "genlock";
        QTest::newRow("track 2 frame 3 start") << "Track2/Frame3/StartLeft" << 0 << "frame";
        QTest::newRow("multiviewer 1 SDI output") << "Multiviewer1/SdiOutput" << 0 << "multiviewer";
    }
    void deviceChangeReachesTheModel()
    {
        QFETCH(QString, deviceKey);
        QFETCH(int, deviceValue);
        QFETCH(QString, check);
        QVERIFY(waitForReadBack(1));
        simulator().clearRequestLog();
        if (check == QLatin1String("frame"))
            QVERIFY(simulator().setValue(QStringLiteral("Track2/Frame3/StartRight"), 1919, false));
        QVERIFY(simulator().setValue(deviceKey, deviceValue, true));
        if (check == QLatin1String("genlock")) {
            VEK_TRY_COMPARE(backend()->genlock()->format(), 12);
        } else if (check == QLatin1String("frame")) {
            VEK_TRY_VERIFY(withinOnePixel(modelRect(runtime()->frame(1, 2)), deviceRect(simulator(), 1, 2, "Start")));
            QCOMPARE(modelRect(runtime()->frame(1, 2)).left(), 0);
        } else {
            VEK_TRY_VERIFY(!runtime()->multiviewer(0)->sdiOutput());
            QVERIFY(!backend()->multiviewerView(0)->sdiOutput());
        }
        QCOMPARE(setsSent(), QList<QList<int>>());
    }

    // A committed frame goes out as rectangle, status and speed with the
    // exact device rectangles; the same values again send nothing. The
    // second commit's status and speed take the places of the first's,
    // which still wait behind its rectangle.
    void committedFrameReachesTheDevice()
    {
        QVERIFY(waitForReadBack(1));
        simulator().clearRequestLog();
        // No poll in flight: the first rectangle leaves at once instead of
        // waiting, where the second would take its place.
        QVERIFY(waitForIdle());
        const QRect deviceEnd = deviceRect(simulator(), 0, 1, "End");
        setRuntimeFrame(0, 1, -1.0, 1.0, 1920.0, 1080.0);
        setRuntimeAnimation(0, 1, 0.0, 0.0, 3840.0, 2160.0);
        const QList<QList<int>> sent = setsSent();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.at(0), QList<int>({33, 1, 2}) + rectBytes(QRect(0, 3240, 1920, 1080)) + rectBytes(deviceEnd));
        QCOMPARE(sent.at(1).mid(0, 3), (QList<int>{47, 1, 2}));
        QCOMPARE(sent.at(2).mid(0, 3), (QList<int>{34, 1, 2}));
        QCOMPARE(sent.at(3), QList<int>({33, 1, 2}) + rectBytes(QRect(0, 3240, 1920, 1080))
                                     + rectBytes(QRect(1920, 1080, 3840, 2160)));
        QCOMPARE(deviceRect(simulator(), 0, 1, "Start"), QRect(0, 3240, 1920, 1080));
        QCOMPARE(deviceRect(simulator(), 0, 1, "End"), QRect(1920, 1080, 3840, 2160));

        setRuntimeFrame(0, 1, -1.0, 1.0, 1920.0, 1080.0);
        QCOMPARE(setsSent(), QList<QList<int>>());
        // The change raised the frame's flag on the device: the poll reads
        // the frame back (a fast poll may have done so before the log was
        // last cleared), and what is read is not sent again.
        VEK_TRY_VERIFY((m_cleared + requests(simulator().requestLog(connection(1)))).contains(QList<int>({161, 1, 2})));
        QVERIFY(waitForIdle());
        QCOMPARE(setsSent(), QList<QList<int>>());
        QVERIFY(withinOnePixel(modelRect(runtime()->frame(0, 1)), QRect(0, 3240, 1920, 1080)));
    }

    // Whatever the model holds, each field of a setting reaches the device
    // within its range: never cut to its low bits, a value that is no number
    // as the item's default, nothing at all for a format or type the device
    // has no setting for. Model values go out with the push of a loaded
    // session. The engine itself checks nothing: called directly, it sends
    // each value cut to its width on the wire, which is why its callers
    // keep their values in range.
    void settingsKeepToTheirFields_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("value");
        QTest::addColumn<QList<int>>("prefix");
        QTest::addColumn<QList<int>>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // A 1920 x 1080 frame in the middle of the canvas.
        const QRect mid(2880, 1620, 1920, 1080);
        const QList<int> rect{33, 1, 2};
        auto rects = [&](const QRect& rStart, const QRect& rEnd) { return rect + rectBytes(rStart) + rectBytes(rEnd); };
        QTest::newRow("frame X nan: its default") << "frame X" << nan << rect << rects(mid, mid);
        QTest::newRow("frame X infinite: its default") << "frame X" << inf << rect << rects(mid, mid);
        QTest::newRow("frame X 5: right edge") << "frame X" << 5.0 << rect << rects(QRect(5760, 1620, 1920, 1080), mid);
        QTest::newRow("frame X -7: left edge") << "frame X" << -7.0 << rect << rects(QRect(0, 1620, 1920, 1080), mid);
        QTest::newRow("frame width 1e308: the canvas") << "frame Width" << 1e308 << rect
                                                       << rects(QRect(0, 1620, 7680, 1080), mid);
        QTest::newRow("frame width nan: its default") << "frame Width" << nan << rect << rects(mid, mid);
        QTest::newRow("frame width -infinite: its default") << "frame Width" << -inf << rect << rects(mid, mid);
        QTest::newRow("frame width -50: one pixel") << "frame Width" << -50.0 << rect
                                                    << rects(QRect(3840, 1620, 1, 1080), mid);
        QTest::newRow("end height 1e9: the canvas") << "end Height" << 1e9 << rect
                                                    << rects(mid, QRect(2880, 0, 1920, 4320));
        QTest::newRow("end Y -infinite: its default") << "end Y" << -inf << rect << rects(mid, mid);
        QTest::newRow("end height nan: its default") << "end Height" << nan << rect << rects(mid, mid);

        const QList<int> speed{34, 1, 2};
        QTest::newRow("speed 99999: 12 bits at most") << "speed" << 99999.0 << speed
                                                      << QList<int>{34, 1, 2, 1, 0x0F, 0xFF, 0, 0, 0};
        QTest::newRow("speed -5: none below 0") << "speed" << -5.0 << speed << QList<int>{34, 1, 2, 1, 0, 0, 0, 0, 0};
        QTest::newRow("triggers 300: one byte") << "triggers" << 300.0 << speed
                                                << QList<int>{34, 1, 2, 1, 0, 1, 0, 0, 255};
        QTest::newRow("triggers -1: none below 0") << "triggers" << -1.0 << speed
                                                   << QList<int>{34, 1, 2, 1, 0, 1, 0, 0, 0};
        QTest::newRow("animation mode 99: single") << "mode" << 99.0 << speed << QList<int>{34, 1, 2, 1, 0, 1, 0, 0, 0};
        QTest::newRow("animation status 9: stop") << "status" << 9.0 << QList<int>{47, 1, 2} << QList<int>{47, 1, 2, 0};
        QTest::newRow("GPO outputs 1000: one byte") << "gpo" << 1000.0 << QList<int>{44, 1} << QList<int>{44, 1, 255};
        QTest::newRow("GPO outputs -3: none below 0") << "gpo" << -3.0 << QList<int>{44, 1} << QList<int>{44, 1, 0};
        QTest::newRow("assignment 7: the second") << "assignment" << 7.0 << QList<int>{36, 1, 2}
                                                 << QList<int>{36, 1, 2, 2};
        QTest::newRow("assignment -2: the first") << "assignment" << -2.0 << QList<int>{36, 1, 2}
                                                  << QList<int>{36, 1, 2, 1};
        QTest::newRow("multiviewer mode 42: full preview") << "multiviewer" << 42.0 << QList<int>{36, 1, 1}
                                                           << QList<int>{36, 1, 1, 1};
        QTest::newRow("input type 17: nothing") << "input" << 17.0 << QList<int>{26, 1} << QList<int>();
        QTest::newRow("output format 99: nothing") << "output" << 99.0 << QList<int>{27, 3} << QList<int>();
        QTest::newRow("output format default: nothing") << "output" << double(tr4cTypes::OutputFormat_Default)
                                                        << QList<int>{27, 3} << QList<int>();

        QTest::newRow("engine: preset slot 99 as it is") << "preset" << 99.0 << QList<int>{25, 2}
                                                         << QList<int>{25, 2, 99};
        QTest::newRow("engine: preset slot -1 cut to a byte") << "preset" << -1.0 << QList<int>{25, 2}
                                                              << QList<int>{25, 2, 255};
        QTest::newRow("engine: track select frame 9 as it is") << "select" << 9.0 << QList<int>{45}
                                                               << QList<int>{45, 1, 9, 1};
        QTest::newRow("engine: track reset input 300 cut to a byte") << "reset" << 300.0 << QList<int>{35}
                                                                     << QList<int>{35, 300 & 0xFF, 1, 1};
        QTest::newRow("engine: mapping level 7 as it is") << "level" << 7.0 << QList<int>{27, 16}
                                                          << QList<int>{27, 16, 7};
        QTest::newRow("engine: input type 300 cut to a byte") << "inputType" << 300.0 << QList<int>{26}
                                                              << QList<int>{26, 7, 300 & 0xFF};
        QTest::newRow("engine: SDI output 5 as it is") << "sdi" << 5.0 << QList<int>{36, 2, 3}
                                                       << QList<int>{36, 2, 3, 5};
        QTest::newRow("engine: genlock -4 cut to a byte") << "genlock" << -4.0 << QList<int>{39}
                                                          << QList<int>{39, 252, 252};
        QTest::newRow("engine: second speed 70000 modulo 65536") << "speed2" << 70000.0 << QList<int>{34, 1, 1}
                                                                 << QList<int>{34, 1, 1, 1, 0, 1, 0x11, 0x70, 0};
        QTest::newRow("engine: rectangles as given, modulo 65536")
                << "rectangle" << 0.0 << QList<int>{33, 1, 1}
                << (QList<int>{33, 1, 1} + rectBytes(QRect(QPoint(100, 50), QPoint(40, 20)))
                    + rectBytes(QRect(QPoint(9000, 5000), QPoint(9999, 99999))));
    }
    void settingsKeepToTheirFields()
    {
        QFETCH(QString, action);
        QFETCH(double, value);
        QFETCH(QList<int>, prefix);
        QFETCH(QList<int>, expected);
        QVERIFY(waitForReadBack(1));
        QVERIFY(waitForIdle());
        setsSent();
        const int number = int(qBound(-1.0e9, value, 1.0e9));
        tr4cModelRuntime* model = runtime();
        const QStringList parts = action.split(QLatin1Char(' '));
        if (parts.first() == QLatin1String("frame") || parts.first() == QLatin1String("end")) {
            tr4cDataRuntimeFrame* start = model->frame(0, 1);
            tr4cDataRuntimeAnimation* end = model->animation(0, 1);
            for (tcData* item : {static_cast<tcData*>(start), static_cast<tcData*>(end)}) {
                item->setValue(QStringLiteral("X"), 0.0);
                item->setValue(QStringLiteral("Y"), 0.0);
                item->setValue(QStringLiteral("Width"), 1920.0);
                item->setValue(QStringLiteral("Height"), 1080.0);
            }
            (parts.first() == QLatin1String("frame") ? static_cast<tcData*>(start) : end)->setValue(parts.last(), value);
            model->commitTrack(0, 1, *start);
            model->commitTrack(0, 1, *model->animation(0, 1));
        } else if (action == QLatin1String("speed") || action == QLatin1String("mode")
                   || action == QLatin1String("triggers") || action == QLatin1String("status")) {
            tr4cDataRuntimeAnimation* animation = model->animation(0, 1);
            animation->setMode(action == QLatin1String("mode") ? tr4cTypes::AnimationMode(number)
                                                               : tr4cTypes::AnimationMode_Single);
            animation->setSpeed(action == QLatin1String("speed") ? number : 1);
            animation->setStatus(action == QLatin1String("status") ? tr4cTypes::AnimationStatus(number)
                                                                   : tr4cTypes::AnimationStatus_Stop);
            model->commitTrack(0, 1, *animation);
            tr4cDataRuntimeTriggers* triggers = model->triggers(0, 1);
            triggers->setTriggers(action == QLatin1String("triggers") ? number : 0);
            model->commitTrack(0, 1, *triggers);
        } else if (action == QLatin1String("gpo")) {
            tr4cDataRuntimeGpoOutputs* gpo = model->gpoOutputs(0, 0);
            gpo->setGpoOutputs(number);
            model->commitTrack(0, 0, *gpo);
        } else if (action == QLatin1String("assignment") || action == QLatin1String("multiviewer")) {
            tr4cDataRuntimeMultiviewer* multiviewer = model->multiviewer(0);
            if (action == QLatin1String("assignment"))
                multiviewer->setAssignment(number);
            else
                multiviewer->setMode(tr4cTypes::MultiviewerMode(number));
            model->commitTrack(0, *multiviewer);
        } else if (action == QLatin1String("input")) {
            tr4cDataRuntimeSignalInput1* input = model->signalInput1();
            input->setType(tr4cTypes::InputType(number));
            model->commit(*input);
        } else if (action == QLatin1String("output")) {
            tr4cDataRuntimeSignalOutputs* outputs = model->signalOutputs();
            outputs->setFormat(tr4cTypes::OutputFormat(number));
            model->commit(*outputs);
        }
        // The model's values go out as a loaded session's do; the other
        // callers reach the engine directly.
        if (action == QLatin1String("preset"))
            client()->requestPresetLoad(number);
        else if (action == QLatin1String("select"))
            client()->requestSetTrackSelect(1, number, 1);
        else if (action == QLatin1String("reset"))
            client()->requestSetTrackReset(number, 1, 1);
        else if (action == QLatin1String("level"))
            client()->requestSetMappingLevel(number);
        else if (action == QLatin1String("inputType"))
            client()->requestSetInputConfiguration(7, number);
        else if (action == QLatin1String("sdi"))
            client()->requestSetMultiviewerSdiOutput(2, number);
        else if (action == QLatin1String("genlock"))
            client()->requestSetGenlockConfiguration(number, number);
        else if (action == QLatin1String("speed2"))
            client()->requestSetTrackSpeed(1, 1, 1, 1, number, 0);
        else if (action == QLatin1String("rectangle"))
            client()->requestSetTrackRectangle(1, 1, QRect(QPoint(100, 50), QPoint(40, 20)),
                                               QRect(QPoint(9000, 5000), QPoint(9999, 99999)));
        else
            m_fixture->communicator()->sync();

        QList<QList<int>> matching;
        for (const QList<int>& sent : setsSent()) {
            if (sent.mid(0, prefix.size()) == prefix)
                matching.append(sent);
        }
        if (expected.isEmpty())
            QCOMPARE(matching, QList<QList<int>>());
        else
            QVERIFY2(!matching.isEmpty() && matching.last() == expected,
                     qPrintable(QStringLiteral("sent %1").arg(matching.isEmpty() ? QStringLiteral("nothing")
                                                                                 : toText(matching.last()))));
    }

    // The device drops the connection: the user is asked once; Yes gives a
    // second full read-back. During a firmware update nothing is asked.
    void lostConnection()
    {
        QVERIFY(waitForReadBack(1));
        {
            tr4cModalAnswerer answerer{QMessageBox::Yes};
            simulator().closeConnections();
            VEK_TRY_COMPARE(answerer.count(), 1);
            QVERIFY(waitForReadBack(2));
            QCOMPARE(requests(simulator().requestLog(connection(2)), true).mid(0, 53), readBack());
            QCOMPARE(answerer.count(), 1);
        }
        tr4cDataBackendCommunicator* communicator = backend()->communicator();
        communicator->setFirmwareUpdate(true);
        backend()->commit(*communicator);
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        simulator().closeConnections();
        VEK_TRY_VERIFY(!backend()->communicator()->connected());
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(client()->state(), QAbstractSocket::UnconnectedState);
    }

    // A poll goes unanswered while an edit waits behind it: the time-out
    // drops the connection, yet the edit is kept and reaches the device on
    // the next connection, whether the user reconnects at once (Yes) or
    // later from the status bar (No); the window keeps showing it.
    void editSurvivesATimeOut_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("reconnect");
        QTest::newRow("frame edit, Yes") << "frame" << true;
        QTest::newRow("device name, Yes") << "name" << true;
        QTest::newRow("frame edit, No, connected later") << "frame" << false;
        QTest::newRow("device name, No, connected later") << "name" << false;
    }
    void editSurvivesATimeOut()
    {
        QFETCH(QString, edit);
        QFETCH(bool, reconnect);
        QVERIFY(waitForReadBack(1));
        QVERIFY(waitForIdle());
        client()->setConnectionInterval(1000);
        // The device runs on this thread: the next poll it reads is the one
        // it leaves unanswered.
        simulator().clearRequestLog();
        simulator().injectFault(tr40Telegram::Command_GetDeviceStatus, simFault::noAnswer(), 1);
        VEK_TRY_VERIFY(client()->isPending(tr40Telegram::Command_GetDeviceStatus)
                       && requests(simulator().requestLog(connection(1)), true) == QList<QList<int>>{{46}});

        const QString name = QStringLiteral("Renamed stage");
        const tr4cDataRuntimeFrame* frame = runtime()->frame(0, 1);
        setRuntimeFrame(0, 1, frame->x() > 0.0 ? -0.5 : 0.5, frame->y(), frame->width(), frame->height());
        const QRect edited = modelRect(runtime()->frame(0, 1));
        if (edit == QLatin1String("name"))
            tr4cManagerCommunicator::setDeviceName(name);
        QVERIFY(client()->queueLength() > 0);
        const QRect before = deviceRect(simulator(), 0, 1, "Start");
        QVERIFY(before != edited);

        tr4cModalAnswerer answerer{reconnect ? QMessageBox::Yes : QMessageBox::No};
        VEK_TRY_COMPARE(answerer.count(), 1);
        if (!reconnect) {
            VEK_TRY_COMPARE(client()->state(), QAbstractSocket::UnconnectedState);
            VEK_TRY_COMPARE(simulator().connections(), QList<int>());
            tr4cControlStatusBarContent control;
            control.slotConnect();
        }
        QVERIFY(waitForReadBack(2));
        QVERIFY(waitForIdle());
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(deviceRect(simulator(), 0, 1, "Start"), edited);
        QVERIFY(withinOnePixel(modelRect(runtime()->frame(0, 1)), edited));
        if (edit == QLatin1String("name")) {
            QCOMPARE(simulator().state().text(QStringLiteral("Name")), name.toUtf8());
            VEK_TRY_COMPARE(backend()->device()->deviceName(), name);
        }
    }

    // A preset save or recall waits behind a poll that goes unanswered:
    // after the time-out and Yes it reaches the device with the edits made
    // around it, in their order. A save stores the edits made before it
    // (the name's slot holds the state with GPO 77, not the newer 78); a
    // recall replaces the edits made before it.
    void presetSurvivesATimeOut_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::newRow("name and save of slot 1") << "save";
        QTest::newRow("recall of slot 2 after an edit") << "recall";
    }
    void presetSurvivesATimeOut()
    {
        QFETCH(QString, preset);
        QVERIFY(waitForReadBack(1));
        QVERIFY(waitForIdle());
        // Slot 2 holds GPO 5.
        QVERIFY(simulator().setValue(QStringLiteral("Gpo1/Triggers"), 5));
        simulator().state().savePreset(2);
        QVERIFY(simulator().setValue(QStringLiteral("Gpo1/Triggers"), 9));
        client()->setConnectionInterval(1000);
        simulator().clearRequestLog();
        simulator().injectFault(tr40Telegram::Command_GetDeviceStatus, simFault::noAnswer(), 1);
        VEK_TRY_VERIFY(client()->isPending(tr40Telegram::Command_GetDeviceStatus)
                       && requests(simulator().requestLog(connection(1)), true) == QList<QList<int>>{{46}});

        auto setGpo = [](int iValue) {
            tr4cDataRuntimeGpoOutputs* gpo = runtime()->gpoOutputs(0, 0);
            gpo->setGpoOutputs(iValue);
            runtime()->commitTrack(0, 0, *gpo);
        };
        tr4cManagerPresets presets(nullptr);
        setGpo(77);
        if (preset == QLatin1String("save")) {
            tr4cManagerCommunicator::setPresetName(0, QStringLiteral("Late show"));
            presets.slotSave1();
            setGpo(78);
        } else {
            presets.slotLoad2();
        }
        QVERIFY(client()->queueLength() > 0);

        tr4cModalAnswerer answerer{QMessageBox::Yes};
        VEK_TRY_COMPARE(answerer.count(), 1);
        QVERIFY(waitForReadBack(2));
        QVERIFY(waitForIdle());
        QList<QList<int>> settings;
        for (const QList<int>& request : requests(simulator().requestLog(connection(2)))) {
            if (s_setCommands.contains(request.at(0)))
                settings.append(request);
        }
        if (preset == QLatin1String("save")) {
            QList<int> name{29, 33, 9};
            for (char c : QByteArray("Late show"))
                name.append(quint8(c));
            QCOMPARE(settings, (QList<QList<int>>{{44, 1, 77}, name, {25, 1, 1}, {44, 1, 78}}));
            QCOMPARE(simulator().state().text(QStringLiteral("Preset1/Name")), QByteArray("Late show"));
            VEK_TRY_COMPARE(backend()->device()->presetName().value(0), QStringLiteral("Late show"));
            // What slot 1 stores.
            simulator().state().loadPreset(1);
            QCOMPARE(simulator().value(QStringLiteral("Gpo1/Triggers")).toInt(), 77);
        } else {
            QCOMPARE(settings, (QList<QList<int>>{{25, 2, 2}}));
            QCOMPARE(simulator().value(QStringLiteral("Gpo1/Triggers")).toInt(), 5);
            VEK_TRY_COMPARE(runtime()->gpoOutputs(0, 0)->gpoOutputs(), 5);
        }
    }

    // The read-back is followed answer by answer: ReadBack is up from the
    // connection until its last answer, the count rises by one with each,
    // and the end is told once. A time-out cuts it off and leaves ReadBack
    // up, so nothing says that all was read; a session's push that drops
    // its waiting reads ends it.
    void readBackIsFollowed_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::newRow("answered in full") << "";
        QTest::newRow("cut off by a time-out") << "time-out";
        QTest::newRow("reads dropped by a session's push") << "push";
    }
    void readBackIsFollowed()
    {
        QFETCH(QString, cut);
        QVERIFY(waitForReadBack(1));
        QVERIFY(!backend()->communicator()->readBack());
        tr4cManagerCommunicator* communicator = m_fixture->communicator();
        QSignalSpy progress(communicator, &tr4cManagerCommunicator::signalReadBackProgress);
        QSignalSpy ended(communicator, &tr4cManagerCommunicator::signalReadBackEnded);
        bool raisedMidway = false;
        connect(communicator, &tr4cManagerCommunicator::signalReadBackProgress, this, [&](int iReceived) {
            if (iReceived != 10)
                return;
            raisedMidway = backend()->communicator()->readBack() && backend()->communicator()->connected();
            if (cut == QLatin1String("push"))
                QTimer::singleShot(0, communicator, [communicator]() { communicator->sync(); });
        });
        if (cut == QLatin1String("time-out")) {
            client()->setConnectionInterval(300);
            simulator().injectFault(tr40Telegram::Command_GetTrackSpeed, simFault::noAnswer(), 1);
        }
        // Slow enough that the push comes while reads still wait.
        simulator().setLatency(5);

        tr4cModalAnswerer answerer{QMessageBox::Yes};
        simulator().closeConnections();
        VEK_TRY_COMPARE(answerer.count(), 1);
        answerer.setAnswer(QMessageBox::No);
        VEK_TRY_VERIFY(raisedMidway);
        QCOMPARE(progress.first(), (QList<QVariant>{0, 53}));
        if (cut.isEmpty()) {
            VEK_TRY_COMPARE(ended.count(), 1);
            QCOMPARE(progress.count(), 54);
            for (int i = 0; i < progress.count(); ++i)
                QCOMPARE(progress.at(i), (QList<QVariant>{i, 53}));
            QVERIFY(!backend()->communicator()->readBack());
        } else if (cut == QLatin1String("time-out")) {
            // The answer that never comes drops the connection; No leaves it.
            VEK_TRY_COMPARE(answerer.count(), 2);
            QVERIFY(!backend()->communicator()->connected());
            QCOMPARE(ended.count(), 0);
            QVERIFY(progress.last().at(0).toInt() < 53);
            QVERIFY(backend()->communicator()->readBack());
            QVERIFY(!communicator->isReadingBack());
        } else {
            VEK_TRY_COMPARE(ended.count(), 1);
            QVERIFY(progress.last().at(0).toInt() < 53);
            QVERIFY(!backend()->communicator()->readBack());
            QVERIFY(backend()->communicator()->connected());
        }
        QVERIFY(cut == QLatin1String("time-out") || waitForIdle());
        // Nothing more is counted once it is over.
        const int counted = progress.count();
        QTest::qWait(100);
        QCOMPARE(progress.count(), counted);
    }

    // A device that leaves every tenth request unanswered cuts each
    // read-back off long before its 53rd answer. Each connection goes on
    // with what the last one left (the count never falls back), then reads
    // again what earlier ones had read; the read-back ends, and the window
    // can be edited.
    void readBackGoesOnAfterALoss()
    {
        QVERIFY(waitForReadBack(1));
        QVERIFY(waitForIdle());
        tr4cManagerCommunicator* communicator = m_fixture->communicator();
        QSignalSpy progress(communicator, &tr4cManagerCommunicator::signalReadBackProgress);
        QSignalSpy ended(communicator, &tr4cManagerCommunicator::signalReadBackEnded);
        client()->setConnectionInterval(300);
        int endedIn = 0;
        connect(communicator, &tr4cManagerCommunicator::signalReadBackEnded, this, [&]() {
            simulator().setDropOneIn(0);
            endedIn = simulator().connections().value(0);
        });
        simulator().setDropOneIn(10);
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        simulator().closeConnections();
        VEK_TRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 60000);
        communicator->disconnect(this);
        QVERIFY(tr4cManagerCommunicator::isDeviceEditable());
        QVERIFY2(endedIn >= connection(6), qPrintable(QString::number(endedIn)));
        QVERIFY(waitForIdle());
        QCOMPARE(progress.first(), (QList<QVariant>{0, 53}));
        QCOMPARE(progress.last(), (QList<QVariant>{53, 53}));
        for (int i = 1; i < progress.count(); ++i)
            QVERIFY(progress.at(i).at(0).toInt() >= progress.at(i - 1).at(0).toInt());
        // The last connection began where the one before had stopped, and
        // read the first request of the read-back once more after that.
        const QList<QList<int>> last = requests(simulator().requestLog(endedIn));
        QVERIFY(!last.isEmpty());
        QVERIFY(last.first() != readBack().first());
        QVERIFY(last.mid(1).contains(readBack().first()));
    }

    // Disconnected and connected again by the user from the status bar:
    // no question, and the new connection reads everything back.
    void statusBarReconnects()
    {
        QVERIFY(waitForReadBack(1));
        tr4cControlStatusBarContent control;
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        control.slotDisconnect();
        VEK_TRY_VERIFY(!backend()->communicator()->connected());
        control.slotConnect();
        QVERIFY(waitForReadBack(2));
        QCOMPARE(requests(simulator().requestLog(connection(2)), true).mid(0, 53), readBack());
        QCOMPARE(answerer.count(), 0);
    }

    // A session-like take-over followed by sync leaves the device holding
    // every value of the model, and the model keeps them. The output
    // changes among them freeze the windows; with a freeze their answers
    // still arrive during it and the connection stays up (the real 2.5 s
    // is timed in the engine's tests).
    void syncAfterTakeOver_data()
    {
        QTest::addColumn<int>("freeze");
        QTest::newRow("no freeze") << 0;
        QTest::newRow("freeze of 1 s") << 1000;
    }
    void syncAfterTakeOver()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(int, freeze);
        client()->setFreezeInterval(freeze);
        // A lost connection would ask; the answer keeps the test from waiting.
        tr4cModalAnswerer answerer{QMessageBox::No};
        QVERIFY(waitForReadBack(1));
        tr4cModelRuntime loaded;
        fillSession(loaded);
        // What the session manager does around a load.
        m_fixture->session()->setLoading(true);
        client()->clearQueue();
        m_fixture->runtime()->copyFrom(loaded);
        m_fixture->session()->setLoading(false);
        m_fixture->communicator()->sync();
        QVERIFY(waitForIdle());

        const simDeviceState& state = simulator().state();
        auto number = [&](const QString& rKey) { return int(state.number(rKey)); };
        QCOMPARE(number(QStringLiteral("Genlock/Mode")), 0);
        QCOMPARE(number(QStringLiteral("Genlock/Termination")), 0);
        QCOMPARE(number(QStringLiteral("Input1/Type")), 2);
        QCOMPARE(number(QStringLiteral("Input2/Type")), 1);
        QCOMPARE(number(QStringLiteral("Output/Format")), 9);
        QCOMPARE(number(QStringLiteral("Multiviewer1/Mode")), 1);
        QCOMPARE(number(QStringLiteral("Multiviewer1/Assignment")), 1);
        QCOMPARE(number(QStringLiteral("Multiviewer1/SdiOutput")), 0);
        QCOMPARE(number(QStringLiteral("Multiviewer2/Mode")), 3);
        QCOMPARE(number(QStringLiteral("Multiviewer2/Assignment")), 1);
        QCOMPARE(number(QStringLiteral("Multiviewer2/SdiOutput")), 0);
        QCOMPARE(number(QStringLiteral("Gpo1/Triggers")), 3);
        QCOMPARE(number(QStringLiteral("Gpo2/Triggers")), 12);
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame) {
                const QString where = QStringLiteral("track %1 frame %2").arg(track).arg(frame);
                QCOMPARE(deviceRect(simulator(), track, frame, "Start"), modelRect(loaded.frame(track, frame)));
                QCOMPARE(deviceRect(simulator(), track, frame, "End"), modelRect(loaded.animation(track, frame)));
                auto key = [&](const char* pName) {
                    return number(simDeviceState::frameKey(track + 1, frame + 1, pName));
                };
                QVERIFY2(key("Status") == (frame + track) % 3, qPrintable(where));
                QVERIFY2(key("Mode") == 6 - frame, qPrintable(where));
                QVERIFY2(key("Speed1") == 300 + 10 * frame + track, qPrintable(where));
                QVERIFY2(key("Triggers") == 16 + frame, qPrintable(where));
                // The read-back that the changes bring keeps the model's values.
                QVERIFY2(withinOnePixel(modelRect(runtime()->frame(track, frame)),
                                        modelRect(loaded.frame(track, frame))),
                         qPrintable(where));
            }
        }
        QCOMPARE(runtime()->multiviewer(1)->mode(), tr4cTypes::MultiviewerMode_Quad);
        QCOMPARE(runtime()->gpoOutputs(1, 0)->gpoOutputs(), 12);
        QCOMPARE(simulator().connections(), QList<int>{m_fixture->connection(1)});
        QVERIFY(backend()->communicator()->connected());
        QCOMPARE(answerer.count(), 0);
    }

    // An output edit made while a poll is in flight waits in the queue and
    // is written from the read handler. During the freeze its answer and
    // the telegram behind it are read, and no answer timer is left to drop
    // the connection afterwards.
    void outputEditDuringAPoll()
    {
        VEK_SLOW_FUNCTION();
        QWidget* window = m_fixture->window();
        tr4cModalAnswerer answerer{QMessageBox::No};
        QVERIFY(waitForReadBack(1));
        // A poll still in flight would make the test's own one wait behind it.
        QVERIFY(waitForIdle());
        // Shorter than the real freeze (timed in the engine's test), yet ten
        // of its 100 ms rounds.
        client()->setFreezeInterval(1000);
        // Short, yet long enough for an answer that the freeze's 100 ms
        // rounds pick up late on a loaded machine.
        client()->setConnectionInterval(1000);
        simulator().clearRequestLog();
        const int connection = m_fixture->connection(1);
        bool answeredDuringTheFreeze = false;
        QTimer probe;
        probe.setInterval(20);
        connect(&probe, &QTimer::timeout, this, [&]() {
            const QList<QList<int>> sent = requests(simulator().requestLog(connection));
            if (!window->isEnabled() && !client()->isPending(tr40Telegram::Command_SetOutputsConfiguration)
                && sent.contains(QList<int>{43}) && !client()->isPending(tr40Telegram::Command_GetTemperatureAndFanStatus))
                answeredDuringTheFreeze = true;
        });
        probe.start();

        client()->requestGetDeviceStatus();
        QVERIFY(client()->isPending(tr40Telegram::Command_GetDeviceStatus));
        tr4cDataRuntimeSignalOutputs* outputs = runtime()->signalOutputs();
        outputs->setFormat(tr4cTypes::OutputFormat_720p60);
        runtime()->commit(*outputs);
        client()->requestGetTemperatureAndFanStatus();
        QCOMPARE(client()->queueLength(), 2);

        VEK_TRY_VERIFY_WITH_TIMEOUT(answeredDuringTheFreeze, 5000);
        QCOMPARE(int(simulator().state().number(QStringLiteral("Output/Format"))), 9);
        const QList<QList<int>> sent = requests(simulator().requestLog(connection));
        QCOMPARE(sent.mid(0, 2), (QList<QList<int>>{{27, 3, 9}, {43}}));
        VEK_TRY_VERIFY(window->isEnabled());
        // Longer than an answer timer started after the freeze would run.
        QTest::qWait(1500);
        QCOMPARE(simulator().connections(), QList<int>{connection});
        QVERIFY(backend()->communicator()->connected());
        QCOMPARE(client()->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(answerer.count(), 0);
    }

    // The user edits a value while the device is still answering a read of
    // it: that answer is older than the edit and must not put the old value
    // back, not even for a moment; the device ends with the user's value.
    void editWhileItsReadIsAnswered_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(editCases().size()); ++row)
            QTest::newRow(editCases().at(row).name) << row;
    }
    void editWhileItsReadIsAnswered()
    {
        QFETCH(int, row);
        const EditCase& edit = editCases().at(row);
        QVERIFY(waitForReadBack(1));
        // Nothing in flight: the read goes out at once, the edit after it.
        QVERIFY(waitForIdle());
        const int before = edit.value();
        QList<int> values;
        QObject listener;
        connect(runtime(), edit.signal, &listener, [&]() { values.append(edit.value()); });

        edit.read(*client());
        QVERIFY(client()->isPending(edit.readCommand));
        edit.edit(*m_fixture->communicator());
        const int after = edit.value();
        QVERIFY(after != before);
        values.clear();
        QVERIFY(waitInEventLoop([&]() { return !client()->isPending(edit.readCommand); }));
        QCOMPARE(edit.value(), after);

        QVERIFY(waitInEventLoop([&]() { return int(simulator().state().number(edit.deviceKey)) == edit.device(); }));
        // The device's change flag has the value read back.
        QVERIFY(waitForIdle());
        QVERIFY(waitForIdle());
        for (int value : values)
            QCOMPARE(value, after);
        QCOMPARE(edit.value(), after);
    }

private:
    // A value the user edits: the read that reports it, the edit as the
    // window makes it, the model's value, the device's key and the
    // device's number for the model's value.
    struct EditCase
    {
        const char* name;
        void (tr4cModelRuntime::*signal)();
        tr40Telegram::Command readCommand;
        std::function<void(tr4cManagerProtocolTcp&)> read;
        std::function<void(tr4cManagerCommunicator&)> edit;
        std::function<int()> value;
        QString deviceKey;
        std::function<int()> device;
    };
    static const std::vector<EditCase>& editCases()
    {
        using V = tr40UtilsTelegramValues;
        static const std::vector<EditCase> cases = {
            {"frame rectangle", &tr4cModelRuntime::signalNotifyFrame0, tr40Telegram::Command_GetTrackRectangle,
             [](tr4cManagerProtocolTcp& rEngine) { rEngine.requestGetTrackRectangle(1, 2); },
             [](tr4cManagerCommunicator&) {
                 const tr4cDataRuntimeFrame* frame = runtime()->frame(0, 1);
                 setRuntimeFrame(0, 1, frame->x() > 0.0 ? -0.5 : 0.5, frame->y(), frame->width(), frame->height());
             },
             []() { return modelRect(runtime()->frame(0, 1)).left(); },
             simDeviceState::frameKey(1, 2, "StartLeft"), []() { return modelRect(runtime()->frame(0, 1)).left(); }},
            {"track speed", &tr4cModelRuntime::signalNotifyAnimation0, tr40Telegram::Command_GetTrackSpeed,
             [](tr4cManagerProtocolTcp& rEngine) { rEngine.requestGetTrackSpeed(1, 2); },
             [](tr4cManagerCommunicator& rCommunicator) {
                 tr4cDataRuntimeAnimation animation(*runtime()->animation(0, 1));
                 animation.setSpeed(animation.speed() + 77);
                 runtime()->commitTrack(0, 1, animation);
                 rCommunicator.sendTrackSpeed(0, 1);
             },
             []() { return runtime()->animation(0, 1)->speed(); }, simDeviceState::frameKey(1, 2, "Speed1"),
             []() { return runtime()->animation(0, 1)->speed(); }},
            {"GPO", &tr4cModelRuntime::signalNotifyGpoOutputs0, tr40Telegram::Command_GetGpoConfiguration,
             [](tr4cManagerProtocolTcp& rEngine) { rEngine.requestGetGpoConfiguration(1); },
             [](tr4cManagerCommunicator&) {
                 tr4cDataRuntimeGpoOutputs gpo(*runtime()->gpoOutputs(0, 0));
                 gpo.setGpoOutputs(gpo.gpoOutputs() ^ 3);
                 runtime()->commitTrack(0, 0, gpo);
             },
             []() { return runtime()->gpoOutputs(0, 0)->gpoOutputs(); }, QStringLiteral("Gpo1/Triggers"),
             []() { return runtime()->gpoOutputs(0, 0)->gpoOutputs(); }},
            {"multiviewer SDI output", &tr4cModelRuntime::signalNotifyMultiviewer0,
             tr40Telegram::Command_GetMultiviewerMode,
             [](tr4cManagerProtocolTcp& rEngine) { rEngine.requestGetMultiviewerSdiOutput(1); },
             [](tr4cManagerCommunicator&) {
                 tr4cDataRuntimeMultiviewer view(*runtime()->multiviewer(0));
                 view.setSdiOutput(!view.sdiOutput());
                 runtime()->commitTrack(0, view);
             },
             []() { return int(runtime()->multiviewer(0)->sdiOutput()); }, QStringLiteral("Multiviewer1/SdiOutput"),
             []() { return int(V::multiviewerSdiOutputKey(runtime()->multiviewer(0)->sdiOutput())); }},
            {"input type", &tr4cModelRuntime::signalNotifySignalInput1, tr40Telegram::Command_GetInputConfiguration,
             [](tr4cManagerProtocolTcp& rEngine) { rEngine.requestGetInputConfiguration(1); },
             [](tr4cManagerCommunicator&) {
                 tr4cDataRuntimeSignalInput1 input(*runtime()->signalInput1());
                 input.setType(input.type() == tr4cTypes::InputType_HDMI ? tr4cTypes::InputType_4xSDI
                                                                         : tr4cTypes::InputType_HDMI);
                 runtime()->commit(input);
             },
             []() { return int(runtime()->signalInput1()->type()); }, QStringLiteral("Input1/Type"),
             []() { return int(V::inputTypeKey(runtime()->signalInput1()->type())); }},
            {"genlock termination", &tr4cModelRuntime::signalNotifySignalGenlock,
             tr40Telegram::Command_GetGenlockConfiguration,
             [](tr4cManagerProtocolTcp& rEngine) { rEngine.requestGetGenlockConfiguration(); },
             [](tr4cManagerCommunicator&) {
                 tr4cDataRuntimeSignalGenlock genlock(*runtime()->signalGenlock());
                 genlock.setTermination(!genlock.termination());
                 runtime()->commit(genlock);
             },
             []() { return int(runtime()->signalGenlock()->termination()); }, QStringLiteral("Genlock/Termination"),
             []() { return int(V::genlockTerminationKey(runtime()->signalGenlock()->termination())); }},
        };
        return cases;
    }

    static void setRuntimeFrame(int iTrack, int iFrame, double dX, double dY, double dWidth, double dHeight)
    {
        tr4cDataRuntimeFrame* frame = nullptr;
        {
            tr4cLockerRuntime locker;
            frame = tr4cLockerRuntime::model()->frame(iTrack, iFrame);
        }
        frame->setX(dX);
        frame->setY(dY);
        frame->setWidth(dWidth);
        frame->setHeight(dHeight);
        runtime()->commitTrack(iTrack, iFrame, *frame);
    }
    static void setRuntimeAnimation(int iTrack, int iFrame, double dX, double dY, double dWidth, double dHeight)
    {
        tr4cDataRuntimeAnimation* animation = nullptr;
        {
            tr4cLockerRuntime locker;
            animation = tr4cLockerRuntime::model()->animation(iTrack, iFrame);
        }
        animation->setX(dX);
        animation->setY(dY);
        animation->setWidth(dWidth);
        animation->setHeight(dHeight);
        runtime()->commitTrack(iTrack, iFrame, *animation);
    }

    // A model whose every value differs from the device's and the model's.
    static void fillSession(tr4cModelRuntime& rModel)
    {
        tr4cDataRuntimeSignalGenlock* genlock = rModel.signalGenlock();
        genlock->setMode(false);
        genlock->setTermination(false);
        rModel.commit(*genlock);
        tr4cDataRuntimeSignalInput1* input1 = rModel.signalInput1();
        input1->setType(tr4cTypes::InputType_HDMI);
        rModel.commit(*input1);
        tr4cDataRuntimeSignalInput2* input2 = rModel.signalInput2();
        input2->setType(tr4cTypes::InputType_1xSDI);
        rModel.commit(*input2);
        tr4cDataRuntimeSignalOutputs* outputs = rModel.signalOutputs();
        outputs->setFormat(tr4cTypes::OutputFormat_720p60);
        rModel.commit(*outputs);
        for (int track = 0; track < 2; ++track) {
            tr4cDataRuntimeMultiviewer* view = rModel.multiviewer(track);
            view->setMode(track ? tr4cTypes::MultiviewerMode_Quad : tr4cTypes::MultiviewerMode_Preview);
            view->setAssignment(0);
            view->setSdiOutput(false);
            rModel.commitTrack(track, *view);
            tr4cDataRuntimeGpoOutputs* gpo = rModel.gpoOutputs(track, 0);
            gpo->setGpoOutputs(track ? 12 : 3);
            rModel.commitTrack(track, 0, *gpo);
            for (int frame = 0; frame < 4; ++frame) {
                tr4cDataRuntimeFrame* start = rModel.frame(track, frame);
                start->setX(-0.8 + 0.4 * frame);
                start->setY(0.7 - 0.3 * frame + 0.1 * track);
                start->setWidth(1280.0 + 64 * frame);
                start->setHeight(720.0 + 36 * track);
                rModel.commitTrack(track, frame, *start);
                tr4cDataRuntimeAnimation* end = rModel.animation(track, frame);
                end->setX(0.5 - 0.25 * frame);
                end->setY(-0.5 + 0.2 * track);
                end->setWidth(2560.0 - 128 * frame);
                end->setHeight(1440.0);
                end->setStatus(tr4cTypes::AnimationStatus((frame + track) % 3));
                end->setMode(tr4cTypes::AnimationMode(5 - frame));
                end->setSpeed(300 + 10 * frame + track);
                rModel.commitTrack(track, frame, *end);
                tr4cDataRuntimeTriggers* triggers = rModel.triggers(track, frame);
                triggers->setTriggers(16 + frame);
                rModel.commitTrack(track, frame, *triggers);
            }
        }
    }

    // The 53 reads of the connection have been answered and written.
    bool waitForReadBack(int iNth) { return m_fixture->waitForReadBack(iNth); }
    // Nothing but polls waiting.
    bool waitForIdle()
    {
        return waitInEventLoop([&]() {
            return client()->queueLength() == 0 && simulator().requestLog(simulator().connections().value(0)).size() > 0
                && simulator().requestLog(simulator().connections().value(0)).last().command == 46
                && !client()->isPending(tr40Telegram::Command_GetDeviceStatus);
        }, 20000);
    }

    // The settings the device received since the last call; a marker read
    // shows that everything sent before it has arrived.
    QList<QList<int>> setsSent()
    {
        client()->requestGetTemperatureAndFanStatus();
        const int connection = simulator().connections().value(0);
        // A status poll may follow the marker at once, or ask for the same
        // read before it: the marker is answered once no such read waits.
        const bool arrived = waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = simulator().requestLog(connection);
            return client()->queueLength() == 0 && !client()->isPending(tr40Telegram::Command_GetTemperatureAndFanStatus)
                && std::any_of(log.begin(), log.end(), [](const simRequestLogEntry& rEntry) { return rEntry.command == 43; });
        }, 20000);
        if (!arrived)
            return {{-1}};
        QList<QList<int>> result;
        for (const simRequestLogEntry& entry : simulator().requestLog(connection)) {
            if (s_setCommands.contains(entry.command))
                result.append(request(entry));
            m_cleared.append(request(entry));
        }
        simulator().clearRequestLog();
        return result;
    }

    // The nth connection of the test.
    int connection(int iNth) const { return m_fixture->connection(iNth); }

    int ethernetRequests() const
    {
        int count = 0;
        for (const simRequestLogEntry& entry : simulator().requestLog(0)) {
            if (entry.commandName == "ETH_REQ")
                ++count;
        }
        return count;
    }

    simDevice& simulator() const { return m_fixture->device(); }
    tr40ManagerProtocolTcp* client() const { return m_fixture->client(); }

    QTemporaryDir m_data;
    QScopedPointer<tr4cSimulatorFixture> m_fixture;
    // Every request that setsSent() took out of the device's log.
    QList<QList<int>> m_cleared;
    tr4cTestStyle m_style;
};

QTEST_MAIN(tst_tr4cManagerCommunicatorSimulator)
#include "tst_tr4cManagerCommunicatorSimulator.moc"
