/*
 * Runs a real TCP client against a simulated device in the same process and checks what ends up in
 * the models, on the device and on disk. A test sets a value or fault on the device, sends a
 * request through the client, then waits until the backend or runtime model shows the result,
 * because replies arrive asynchronously. The models are reached through global trackers, so init
 * installs new ones before it creates the client, and cleanup takes everything down in a fixed
 * order. Inputs, tracks and frames count from one on the device and from zero in the models.
 */
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simPicture.h"

#include "tests/vekTestWait.h"

#include <QImage>
#include <QStandardPaths>
#include <QtTest>

using namespace Vek;

namespace {

// The snapshot tests expect this address in the picture's file name, with underscores for the
// dots, so changing it means changing those names too.
const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));

// Asks the tracker on every call instead of keeping the pointer, since init replaces the model for
// each test and data row.
tr4cModelBackend* backend()
{
    return tr4cTrackerBackend::instance()->model();
}

tr4cModelRuntime* runtime()
{
    return tr4cTrackerRuntime::instance()->model();
}

// Any model name other than "backend" selects the runtime model. A path that is not found gives an
// invalid QVariant, so a misspelt path in a data row shows up as a timeout in the waiting
// comparison, not as a crash.
QVariant valueAt(const QString& rModel, const QString& rPath, const QString& rKey)
{
    // The casts give both branches the common base type, which the conditional operator needs for
    // two different pointer types.
    const tcAbstractModelData* model = rModel == QLatin1String("backend")
            ? static_cast<const tcAbstractModelData*>(backend())
            : static_cast<const tcAbstractModelData*>(runtime());
    const tcData* node = model->findData(rPath);
    return node ? node->value(rKey) : QVariant();
}

// A file that cannot be opened reads as empty, so a caller that compares contents has to rule out
// empty first.
QByteArray fileContents(const QString& rPath)
{
    QFile file(rPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The device client with the models against the simulated device, no window.
class tst_tr40ManagerProtocolTcpSimulator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before init, which deletes the dump-input folder recursively: test mode
        // moves the standard paths away from the user's real application data.
        QStandardPaths::setTestModeEnabled(true);
        tr4cTrackerProject::instance()->setProjectConstants(&m_constants);
        tr4cTrackerManagers::instance()->setManagerSession(new tr4cManagerSession(this));
    }

    // The models are registered before the client exists, and the device listens before the client
    // connects. Removing the dump-input folder makes sure that a picture found later was written
    // by the running test.
    void init()
    {
        m_backend.reset(new tr4cModelBackend);
        m_runtime.reset(new tr4cModelRuntime);
        m_registration.setModel<tr4cTrackerBackend>(m_backend.data());
        m_registration.setModel<tr4cTrackerRuntime>(m_runtime.data());
        QDir(m_constants.dumpInputDirectory()).removeRecursively();

        QVERIFY2(m_device.start(DeviceAddress), qPrintable(m_device.errorString()));
        m_client.reset(new tr40ManagerProtocolTcp);
        m_client->setRawInterval(200);
        QVERIFY(m_client->createSocket());
        m_client->connectToHost(DeviceAddress, simDevice::DefaultPort);
        // connectToHost returns before the connection is up, so the wait here lets the tests send
        // requests straight away.
        VEK_TRY_VERIFY(backend()->communicator()->connected());
    }
    // The client goes first, while the device and the models it works with still exist. The
    // registration is cleared before the models are deleted, so the trackers are not left with
    // pointers to deleted objects.
    void cleanup()
    {
        m_client.reset();
        m_device.stop();
        m_registration.clear();
        m_backend.reset();
        m_runtime.reset();
        // Undoes the log setting of the empty transfer test, also when that test stops early at a
        // failed check.
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, false);
    }

    // A value changed on the device raises its change flag; the next poll
    // of the device status fetches it into the model.
    void pollFetchesWhatChanged_data()
    {
        QTest::addColumn<QString>("deviceKey");
        QTest::addColumn<int>("deviceValue");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");

        // Format goes through unchanged: 12 on the device is 12 in the model.
        QTest::newRow("genlock format") << "Genlock/Format" << 12 << "backend" << "Genlock" << "Format"
                                        << QVariant(12);
        QTest::newRow("input 2 type") << "Input2/Type" << 4 << "runtime" << "SignalInput2" << "Type"
                                      << QVariant::fromValue(tr4cTypes::InputType_DP);
        // Both the place and the value shift by one here: multiviewer 2 belongs to Track:1, and
        // assignment 2 on the device becomes 1 in the model.
        QTest::newRow("multiviewer 2 assignment") << "Multiviewer2/Assignment" << 2 << "runtime"
                                                  << "Track:1/Multiviewer" << "Assignment" << QVariant(1);
        // Track1/Frame2 on the device is Track:0/Animation:1 in the model, and the status arrives
        // as an enum value, not as a plain number.
        QTest::newRow("track 1 frame 2 status") << "Track1/Frame2/Status" << 1 << "runtime" << "Track:0/Animation:1"
                                                << "Status" << QVariant::fromValue(tr4cTypes::AnimationStatus_Play);
        QTest::newRow("track 2 frame 4 speed") << "Track2/Frame4/Speed1" << 777 << "runtime" << "Track:1/Animation:3"
                                               << "Speed" << QVariant(777);
        QTest::newRow("track select frame") << "TrackSelect/Frame" << 4 << "backend" << "TrackSelect"
                                            << "FrameIndex" << QVariant(3);
        QTest::newRow("fan 1") << "Sensors/Fan1" << 4321 << "backend" << "DeviceSensors" << "SpeedFan1"
                               << QVariant(4321);
    }
    void pollFetchesWhatChanged()
    {
        QFETCH(QString, deviceKey);
        QFETCH(int, deviceValue);
        QFETCH(QString, model);
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);

        // The model must not hold the expected value yet, otherwise the wait below would succeed
        // without any poll.
        QVERIFY(valueAt(model, path, key) != expected);
        QVERIFY(m_device.setValue(deviceKey, deviceValue, true));
        // Only the status is requested; reading the changed value itself is left to the client.
        m_client->requestGetDeviceStatus();
        VEK_TRY_COMPARE(valueAt(model, path, key), expected);
        // The update counter has to be back at zero once the value has arrived, so that the client
        // no longer counts as updating from the device.
        QCOMPARE(m_client->isUpdatingFromDevice(), 0);
    }

    // The device's selection read while the user's newer one waits to be
    // sent predates it: the model keeps the user's choice (the tabs do not
    // jump back), and the device ends with it.
    void selectionReadBeforeTheUsersIsDropped()
    {
        // The device selects channel B; the user has chosen channel A.
        QCOMPARE(m_device.value(QStringLiteral("TrackSelect/Input")).toInt(), 2);
        // Device input 2 would be track index 1, so the two sides disagree at the start, and an
        // accepted early read would show up as a 1.
        QCOMPARE(backend()->trackSelect()->trackIndex(), 0);
        QList<int> shown;
        // Records the index at each notification, because a short jump to the other track and back
        // would not be visible in the final value.
        connect(backend(), &tr4cModelBackend::signalNotifyTrackSelect, this,
                [&shown] { shown.append(backend()->trackSelect()->trackIndex()); });
        // The read goes out at once; the choice waits behind it.
        m_client->requestGetTrackSelect();
        m_client->requestSetTrackSelect(tr40UtilsTelegramValues::inputIndexKey(0),
                                        tr40UtilsTelegramValues::frameIndexKey(0),
                                        tr40UtilsTelegramValues::frameTypeKey(0));
        // No events are processed between the two requests and this check, so the choice is still
        // waiting to be sent.
        QVERIFY(m_client->isPending(tr40Telegram::Command_SetTrackSelect));
        VEK_TRY_VERIFY(!m_client->isPending(tr40Telegram::Command_SetTrackSelect));
        // Input 1 on the device is track index 0, the user's choice.
        QCOMPARE(m_device.value(QStringLiteral("TrackSelect/Input")).toInt(), 1);
        // A read after the choice is taken.
        m_client->requestGetTrackSelect();
        VEK_TRY_VERIFY(!m_client->isPending(tr40Telegram::Command_GetTrackSelect));
        QCOMPARE(backend()->trackSelect()->trackIndex(), 0);
        QString trail;
        for (int track : shown)
            trail += QString::number(track) + QLatin1Char(' ');
        QVERIFY2(!shown.contains(1), qPrintable(QStringLiteral("tracks shown: ") + trail));
    }

    // A snapshot of input 2 lands as a picture in the dump-input folder and
    // becomes the background of track 1.
    void snapshotOfInput2()
    {
        // Track index 1 is input 2, which is why the file name carries a 1 while the expected
        // picture is made for input 2.
        const QString path = takeSnapshot(1);
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        QCOMPARE(path, m_constants.dumpInputDirectory() + QStringLiteral("/dumpinput1__127_0_0_2.jpg"));
        QCOMPARE(runtime()->track(1)->backgroundPath(), path);
        // The other track must stay without a background, which shows that the picture was
        // assigned by input.
        QCOMPARE(runtime()->track(0)->backgroundPath(), QString());
        const QImage picture(path);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(960, 540));
        // Compares byte for byte, so a lost, repeated or re-encoded chunk fails even if the
        // picture still decodes.
        QCOMPARE(fileContents(path), simPicture::jpeg(2, QSize(960, 540), 74));
    }

    // An empty transfer keeps the previous picture and the path to it.
    void emptyTransferKeepsThePreviousPicture()
    {
        const QString path = takeSnapshot(1);
        const QByteArray previous = fileContents(path);
        // Without this check a failed first snapshot would compare empty with empty further down
        // and pass.
        QVERIFY(!previous.isEmpty());

        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        // An announced message that does not arrive fails the test, so this also requires the
        // warning to be logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("snapshot not stored")));
        // Four bytes of the first chunk header, then silence.
        m_device.injectFault(tr40Telegram::Command_DumpInput, simFault::partialAnswer(4), 1);
        startRetrieving(1);
        m_client->requestDumpInput(2);
        // Retrieval has to end although the answer never completes; otherwise the model would stay
        // active for good.
        VEK_TRY_VERIFY(!backend()->retrievingData()->active());
        QCOMPARE(fileContents(path), previous);
        QCOMPARE(runtime()->track(1)->backgroundPath(), path);
        // The old picture must be the folder's only file, so an aborted transfer may not leave a
        // partial one behind.
        QCOMPARE(QDir(m_constants.dumpInputDirectory()).entryList(QDir::Files),
                 QStringList{QStringLiteral("dumpinput1__127_0_0_2.jpg")});
    }

private:
    // Marks the retrieval as active before the request goes out. The callers wait for the flag to
    // drop, and without this step that wait would end at once.
    static void startRetrieving(int iTrack)
    {
        tr4cDataBackendRetrievingData* retrieving = backend()->retrievingData();
        retrieving->setInput(iTrack);
        retrieving->setActive(true);
        backend()->commit(*retrieving);
    }

    // The path of the stored picture of the track's input.
    QString takeSnapshot(int iTrack)
    {
        startRetrieving(iTrack);
        // Track index to device input: track 1 asks for input 2.
        m_client->requestDumpInput(iTrack + 1);
        // On a timeout the empty path is returned, and the callers' next checks fail on it.
        if (!Vek::vekWaitFor([]() { return !backend()->retrievingData()->active(); }))
            return QString();
        return runtime()->track(iTrack)->backgroundPath();
    }

    tr40ProjectConstants m_constants;
    simDevice m_device;
    QScopedPointer<tr40ManagerProtocolTcp> m_client;
    QScopedPointer<tr4cModelBackend> m_backend;
    QScopedPointer<tr4cModelRuntime> m_runtime;
    tr4cTestRegistration m_registration;
};

// A core application is enough here, as QImage reads pictures without a GUI application.
QTEST_GUILESS_MAIN(tst_tr40ManagerProtocolTcpSimulator)
#include "tst_tr40ManagerProtocolTcpSimulator.moc"
