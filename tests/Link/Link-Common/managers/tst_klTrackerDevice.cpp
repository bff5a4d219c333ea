/*
 * Checks how device plug-ins are loaded from a folder and then found by their type text in one
 * process-wide registry. The helper load() runs the loader while a message handler gathers what Qt
 * is told, so a case can demand that loading stays silent. State carries over between cases: the
 * first needs the registry without the tested types, and later ones look for devices that earlier
 * ones loaded. The default folder depends on where the program lies, so that case copies a small
 * loader program into a temporary folder and judges its output. The last case skips the loader and
 * registers fakes directly.
 */
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// Serves the types it is given and counts its initialisations.
class klDeviceFake : public klInterfaceDevice
{
public:
    explicit klDeviceFake(const QStringList& rTypes) : m_types(rTypes) {}

    // Goes up on every call, so a value of 1 proves both that registering initialises and that it
    // does not do so twice.
    int m_initialized = 0;
    QStringList m_types;

    void initialize() override { ++m_initialized; }
    void retranslate() override {}
    QStringList deviceTypes() override { return m_types; }
    QObject* notifier() override { return nullptr; }
    QString controlProcessName(const QString&) override { return QString(); }
    QString defaultDeviceName(const QString&) override { return QString(); }
    QPixmap devicePixmap(const QString&) override { return QPixmap(); }
    QString deviceTypeName(const QString&) override { return QString(); }
    QStringList versionLabels(const QString&) override { return {}; }
    int connectionState(const QString&, const QHostAddress&) override { return 0; }
    bool createConnection(const QString&, const QHostAddress&) override { return false; }
    void connectDevice(const QString&, const QHostAddress&, int) override {}
    void disconnectDevice(const QString&, const QHostAddress&) override {}
    void releaseConnection(const QString&, const QHostAddress&) override {}
    void loadPreset(const QString&, const QHostAddress&, int) override {}
};

// Kept outside any object because a Qt message handler is a plain function pointer and cannot
// carry a list of its own.
QList<QByteArray> s_messages;

// Message type and context are dropped, so a debug line spoils a silent load just as a warning
// does.
void collect(QtMsgType, const QMessageLogContext&, const QString& rText)
{
    s_messages.append(rText.toUtf8());
}

// Loads the folder and returns what was said meanwhile.
QList<QByteArray> load(const QString& rFolder)
{
    // Without this, messages of an earlier load would be counted against this one.
    s_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    loadDevicePlugins(rFolder);
    // The handler is process-wide. It is put back before the caller compares anything, so that Qt
    // messages reach QtTest's own handler again.
    qInstallMessageHandler(previous);
    return s_messages;
}

// Keeps the file name. QFile::copy does not overwrite, so a second copy of the same file into one
// folder returns false.
bool copyInto(const QString& rFile, const QTemporaryDir& rFolder)
{
    return QFile::copy(rFile, rFolder.filePath(QFileInfo(rFile).fileName()));
}

// Types that the two plug-in cases below bring in. The first case requires that none of them is
// known yet, so it has to stay ahead of those cases.
const QStringList TestTypes{QStringLiteral("efbe:55aa"), QStringLiteral("aaaa:0001"), QStringLiteral("aaaa:0002")};

} // namespace

// The device-type registry and the plug-in loader. The registry lives for
// the whole process: the cases run in order, from empty to full.
class tst_klTrackerDevice : public QObject
{
    Q_OBJECT
private slots:
    void emptyOrMissingFolderLoadsNothing_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("empty folder") << true;
        QTest::newRow("missing folder") << false;
    }
    void emptyOrMissingFolderLoadsNothing()
    {
        QFETCH(bool, exists);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The "devices" folder is never created inside the new temporary folder, which makes the
        // path surely missing.
        const QString path = exists ? folder.path() : folder.filePath(QStringLiteral("devices"));
        // An empty list means that neither an empty nor a missing folder is worth a message.
        QCOMPARE(load(path), QList<QByteArray>());
        for (const QString& type : TestTypes)
            QVERIFY2(!klTrackerDevice::instance()->device(type), qPrintable(type));
        QVERIFY(!klTrackerDevice::instance()->device(QString()));
    }

    // The real plug-in next to a file that is no library.
    void pluginFolderRegistersTheDevice()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(copyInto(QStringLiteral(PLUGIN_FILE), folder));
        QFile readme(folder.filePath(QStringLiteral("readme.txt")));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.write("Device plug-ins of the device manager.\n");
        // Closed before loading, so that the text is on disk and the loader meets a finished file.
        readme.close();

        // The text file has to be passed over without a message, and it must not keep the plug-in
        // beside it from loading.
        QCOMPARE(load(folder.path()), QList<QByteArray>());
        klInterfaceDevice* device = klTrackerDevice::instance()->device(QStringLiteral("efbe:55aa"));
        QVERIFY(device);
        QCOMPARE(device->deviceTypeName(QStringLiteral("efbe:55aa")), QStringLiteral("Tarn-40"));
        // Registered means initialised.
        QVERIFY(device->notifier());
        QCOMPARE(device->versionLabels(QStringLiteral("efbe:55aa")).size(), 4);
        // This type belongs to the plug-in of the next case, so finding it here would mean that
        // the order of cases was changed.
        QVERIFY(!klTrackerDevice::instance()->device(QStringLiteral("aaaa:0001")));
        // Type texts are matched with their case: the same digits in capitals find nothing.
        QVERIFY(!klTrackerDevice::instance()->device(QStringLiteral("EFBE:55AA")));
    }

    void pluginWithTwoTypesInitialisedOnce()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(copyInto(QStringLiteral(TEST_PLUGIN_FILE), folder));
        QCOMPARE(load(folder.path()), QList<QByteArray>());
        klInterfaceDevice* first = klTrackerDevice::instance()->device(QStringLiteral("aaaa:0001"));
        QVERIFY(first);
        // Both types lead to the same object, so one plug-in instance serves them and the count
        // read below covers both.
        QCOMPARE(klTrackerDevice::instance()->device(QStringLiteral("aaaa:0002")), first);
        // The device interface is reached as a QObject by a run-time cast, so the count can be
        // read by property name without knowing the plug-in's class. A property that does not
        // exist would read as 0 and fail the comparison with 1.
        auto* object = dynamic_cast<QObject*>(first);
        QVERIFY(object);
        QCOMPARE(object->property("initialized").toInt(), 1);
        // The plug-in loaded before is still there.
        QVERIFY(klTrackerDevice::instance()->device(QStringLiteral("efbe:55aa")));
    }

    // The default folder: "WnLinkPlugins/devices" beside the program. A
    // missing level leaves the listing at the last folder entered.
    void defaultFolderBesideTheProgram_data()
    {
        QTest::addColumn<QString>("pluginFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plug-in in its devices folder") << "WnLinkPlugins/devices" << "efbe:55aa: Tarn-40";
        QTest::newRow("devices folder missing") << "WnLinkPlugins" << "efbe:55aa: Tarn-40";
        // With an empty folder name no plug-in is copied at all, so the child has only its own
        // program folder to list.
        QTest::newRow("plug-in folder missing") << "" << "efbe:55aa: none";
        // The search enters "WnLinkPlugins", finds no "devices" there and lists that level only.
        // The plug-in one level down in "other" stays unseen, so subfolders are not searched.
        QTest::newRow("plug-in elsewhere") << "WnLinkPlugins/other" << "efbe:55aa: none";
    }
    void defaultFolderBesideTheProgram()
    {
        QFETCH(QString, pluginFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString program = root.filePath(QStringLiteral("WnLink"));
        // Running a copy makes the temporary folder the place beside the program, and a new
        // process starts with a registry that holds nothing from the cases above.
        QVERIFY(QFile::copy(QStringLiteral(LOADER_CHILD), program));
        if (!pluginFolder.isEmpty()) {
            QVERIFY(QDir(root.path()).mkpath(pluginFolder));
            QVERIFY(QFile::copy(QStringLiteral(PLUGIN_FILE), root.filePath(pluginFolder + QStringLiteral("/libPluginDeviceTarn40.so"))));
        }
        QProcess child;
        child.start(program, {QStringLiteral("efbe:55aa")});
        // Waits at most 60000 ms, one minute. The result is also false when the child could not be
        // started.
        QVERIFY(child.waitForFinished(60000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
        // Qt messages go to standard error by default, so this is the child's counterpart of the
        // empty list that load() returns.
        QCOMPARE(QString::fromUtf8(child.readAllStandardError()), QString());
    }

    void lastRegisteredWins()
    {
        // The fakes are static because the registry hands back the very pointers it was given and
        // outlives this function. Plain locals would leave it with dangling pointers.
        static klDeviceFake earlier({QStringLiteral("bbbb:0001"), QStringLiteral("bbbb:0002")});
        static klDeviceFake later({QStringLiteral("bbbb:0002")});
        static klDeviceFake none({});
        klTrackerDevice* registry = klTrackerDevice::instance();
        // A null device has to be ignored, and the registrations after it must still work.
        registry->registerDevice(nullptr);
        registry->registerDevice(&earlier);
        registry->registerDevice(&later);
        registry->registerDevice(&none);
        // Both fakes claim "bbbb:0002" and the later one gets it. "bbbb:0001" stays with the
        // earlier one, so types are replaced one by one and not device by device.
        QCOMPARE(registry->device(QStringLiteral("bbbb:0002")), &later);
        QCOMPARE(registry->device(QStringLiteral("bbbb:0001")), &earlier);
        QCOMPARE(earlier.m_initialized, 1);
        QCOMPARE(later.m_initialized, 1);
        // A device that serves no type can never be looked up, yet it is initialised like the
        // others.
        QCOMPARE(none.m_initialized, 1);
    }
};

// QtTest runs the private slots in the order of their declaration, which the cases above depend
// on.
QTEST_MAIN(tst_klTrackerDevice)
#include "tst_klTrackerDevice.moc"
