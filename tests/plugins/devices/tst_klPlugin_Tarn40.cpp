#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "common/utils/tcHostAddressMetaType.h"
#include "common/utils/tcMacAddress.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QDir>
#include <QPluginLoader>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace Vek;

namespace {

const QString DeviceType = QStringLiteral("efbe:55aa");
const char* const ConnectionClass = "Vek::klManagerProtocolTcp_Tarn40";

QByteArray bytes(const char* pHex)
{
    return QByteArray::fromHex(pHex);
}

QList<QByteArray> s_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& rText)
{
    s_messages.append(rText.toUtf8());
}

// Everything the plug-in traced so far: its trace file is the only one in
// the test's working directory.
QStringList traceLines()
{
    QStringList lines;
    const QDir here = QDir::current();
    for (const QString& name : here.entryList({QStringLiteral("log_*.txt")}, QDir::Files)) {
        QFile file(here.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lines;
}

} // namespace

// The real plug-in module, loaded as the device manager loads it, against
// the simulated device on loopback.
class tst_klPlugin_Tarn40 : public QObject
{
    Q_OBJECT

    QPointer<QObject> m_root;
    klInterfaceDevice* m_plugin = nullptr;

    QList<QObject*> connections() const
    {
        QList<QObject*> result;
        for (QObject* child : m_root->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qstrcmp(child->metaObject()->className(), ConnectionClass) == 0)
                result.append(child);
        }
        return result;
    }

    // The device's connection object, connected.
    QObject* connectTo(simDevice& rDevice, const QHostAddress& rAddress)
    {
        if (!rDevice.start(rAddress)) {
            qWarning() << rDevice.errorString();
            return nullptr;
        }
        if (!m_plugin->createConnection(DeviceType, rAddress))
            return nullptr;
        m_plugin->connectDevice(DeviceType, rAddress, simDevice::DefaultPort);
        if (!Vek::vekWaitFor([&] { return m_plugin->connectionState(DeviceType, rAddress) == 3; }))
            return nullptr;
        // The tests release every other connection before they end.
        return connections().size() == 1 ? connections().first() : nullptr;
    }

public slots:
    void heardConnected(const QString&, const QHostAddress& rAddress) { m_heard.append(rAddress); }

private:
    QList<QHostAddress> m_heard;

private slots:
    void initTestCase()
    {
        // The program's own registrations come first, as in the manager.
        qRegisterMetaType<QHostAddress>("QHostAddress");
        tcMacAddress::registerMetaType();

        // Loading says nothing: no meta type or comparator is refused.
        s_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        QPluginLoader loader(QStringLiteral(PLUGIN_FILE));
        m_root = loader.instance();
        qInstallMessageHandler(previous);
        QVERIFY2(m_root, qPrintable(loader.errorString()));
        QVERIFY2(s_messages.isEmpty(), s_messages.join('\n').constData());

        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("org.example.VekLink.klInterfaceDevice"));
        QCOMPARE(loader.metaData().value(QStringLiteral("className")).toString(), QStringLiteral("klPlugin_Tarn40"));
        m_plugin = qobject_cast<klInterfaceDevice*>(m_root);
        QVERIFY(m_plugin);
        // The same object for every later request, and under the plain name.
        QCOMPARE(loader.instance(), m_root.data());
        QCOMPARE(m_root->qt_metacast("klInterfaceDevice"), static_cast<void*>(m_plugin));
    }

    void initializeMakesNotifierAndCaptions()
    {
        QVERIFY(!m_plugin->notifier());
        QVERIFY(m_plugin->versionLabels(DeviceType).isEmpty());
        // The captions come from the manager's catalogue, in its language
        // at the time of initialize, and stay as they were made.
        QTranslator polish;
        QVERIFY(polish.load(QStringLiteral(":/translations/WnLink_pl_PL.qm")));
        QCoreApplication::installTranslator(&polish);
        m_plugin->initialize();
        QCoreApplication::removeTranslator(&polish);
        QVERIFY(m_plugin->notifier());
        QCOMPARE(m_plugin->notifier()->parent(), m_root.data());
        const QStringList polishLabels{QStringLiteral("ARM:"), QStringLiteral("FPGA:"), QStringLiteral("NIOS:"),
                                       QStringLiteral("Sprzęt:")};
        QCOMPARE(m_plugin->versionLabels(DeviceType), polishLabels);
    }

    void names_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("its own type") << DeviceType;
        QTest::newRow("a type it does not serve") << QStringLiteral("1234:abcd");
    }
    void names()
    {
        QFETCH(QString, type);
        QCOMPARE(m_plugin->deviceTypes(), QStringList{DeviceType});
        QCOMPARE(m_plugin->controlProcessName(type), QStringLiteral("Tarn40"));
        QCOMPARE(m_plugin->defaultDeviceName(type), QStringLiteral("Halvorn Tarn-40"));
        QCOMPARE(m_plugin->deviceTypeName(type), QStringLiteral("Tarn-40"));
        const QPixmap picture = m_plugin->devicePixmap(type);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.width() * 3, picture.height() * 5);
        // The drawing itself, not an empty picture of the right size: the
        // middle of the box is opaque and dark.
        const QImage image = picture.toImage();
        const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
        QCOMPARE(qAlpha(middle), 255);
        QVERIFY(qGray(middle) < 96);
        QCOMPARE(m_plugin->connectionState(type, QHostAddress(QStringLiteral("127.0.0.9"))), 0);
    }

    void connectAndLoadPreset()
    {
        const QHostAddress address(QStringLiteral("127.0.0.2"));
        simDevice device;
        QVERIFY(device.start(address));
        QSignalSpy connected(m_plugin->notifier(), SIGNAL(signalConnected(const QString&, const QHostAddress&)));
        QSignalSpy disconnected(m_plugin->notifier(), SIGNAL(signalDisconnected(const QString&, const QHostAddress&)));

        QVERIFY(m_plugin->createConnection(DeviceType, address));
        QVERIFY(m_plugin->createConnection(DeviceType, address));
        QCOMPARE(connections().size(), 1);
        QCOMPARE(m_plugin->connectionState(DeviceType, address), 0);
        m_plugin->connectDevice(DeviceType, address, simDevice::DefaultPort);
        VEK_TRY_COMPARE(connected.size(), 1);
        QCOMPARE(connected.first().at(0).toString(), DeviceType);
        QCOMPARE(connected.first().at(1).value<QHostAddress>(), address);
        QCOMPARE(m_plugin->connectionState(DeviceType, address), 3);
        QCOMPARE(device.connections().size(), 1);

        // A preset the device has no slot for is never asked for, neither as
        // it is nor cut to a byte (258 would be slot 2).
        for (int preset : {0, 5, -1, 258})
            m_plugin->loadPreset(DeviceType, address, preset);
        m_plugin->loadPreset(DeviceType, address, 2);
        VEK_TRY_COMPARE(device.requestLog().size(), 1);
        QCOMPARE(device.requestLog().first().raw, bytes("0008aa041902021d"));
        VEK_TRY_VERIFY(traceLines().contains(QStringLiteral("write: 0008aa041902021d")));
        QVERIFY(traceLines().contains(QStringLiteral("request: command[19] slot[2] (preset / load)")));

        // A refused preset leaves nothing behind: the next one goes out.
        device.injectFault(25, simFault::errorAnswer(), 1);
        m_plugin->loadPreset(DeviceType, address, 3);
        m_plugin->loadPreset(DeviceType, address, 4);
        VEK_TRY_COMPARE(device.requestLog().size(), 3);
        QCOMPARE(device.requestLog().at(1).parameters, (QVector<int>{2, 3}));
        QCOMPARE(device.requestLog().at(2).parameters, (QVector<int>{2, 4}));
        VEK_TRY_VERIFY(traceLines().contains(QStringLiteral("answer: command[40] (error)")));

        // The device ends the connection: one event, and the state follows.
        device.closeConnections();
        VEK_TRY_COMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected.first().at(0).toString(), DeviceType);
        QCOMPARE(disconnected.first().at(1).value<QHostAddress>(), address);
        QTest::qWait(100);
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(connected.size(), 1);
        QVERIFY(m_plugin->connectionState(DeviceType, address) != 3);

        m_plugin->releaseConnection(DeviceType, address);
        VEK_TRY_VERIFY(connections().isEmpty());
    }

    void releaseEndsTheConnection()
    {
        const QHostAddress address(QStringLiteral("127.0.0.3"));
        simDevice device;
        QPointer<QObject> first = connectTo(device, address);
        QVERIFY(first);
        QSignalSpy disconnected(m_plugin->notifier(), SIGNAL(signalDisconnected(const QString&, const QHostAddress&)));

        m_plugin->releaseConnection(DeviceType, address);
        QCOMPARE(m_plugin->connectionState(DeviceType, address), 0);
        m_plugin->loadPreset(DeviceType, address, 1);
        m_plugin->connectDevice(DeviceType, address, simDevice::DefaultPort);
        VEK_TRY_VERIFY(first.isNull());
        VEK_TRY_VERIFY(device.connections().isEmpty());
        QTest::qWait(100);
        QVERIFY(device.requestLog().isEmpty());
        // The closing socket reports the end once, so the manager's item
        // shows the device as disconnected.
        QCOMPARE(disconnected.size(), 1);
        // Releasing what is not there does nothing.
        m_plugin->releaseConnection(DeviceType, address);

        // A new connection is a new object.
        QVERIFY(m_plugin->createConnection(DeviceType, address));
        QCOMPARE(connections().size(), 1);
        m_plugin->connectDevice(DeviceType, address, simDevice::DefaultPort);
        VEK_TRY_COMPARE(m_plugin->connectionState(DeviceType, address), 3);
        m_plugin->loadPreset(DeviceType, address, 1);
        VEK_TRY_COMPARE(device.requestLog().size(), 1);
        m_plugin->releaseConnection(DeviceType, address);
        VEK_TRY_VERIFY(connections().isEmpty());
    }

    // Answers the plug-in never asks for are traced with its own short
    // texts; they arrive here behind the answer to a preset load.
    void unaskedAnswersTraced_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("line");
        QTest::newRow("multiviewer mode") << bytes("0009aa05a4010103a9")
                                          << "answer: command[a4] multiviewer[1] mode[3] (multiviewer mode / get)";
        QTest::newRow("outputs configuration") << bytes("0008aa049b0307a5")
                                               << "answer: command[9b] output[3] type[7] (outputs configuration / get)";
        QTest::newRow("track speed") << bytes("000eaa0aa2020101012c0064053c")
                                     << "answer: command[a2] input[2] frame[1] mode[1] speed[300,100] (track speed / get)";
    }
    void unaskedAnswersTraced()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, line);
        const QHostAddress address(QStringLiteral("127.0.0.4"));
        simDevice device;
        QVERIFY(connectTo(device, address));
        device.injectFault(25, simFault::extraFrame(answer, 50), 1);
        m_plugin->loadPreset(DeviceType, address, 1);
        VEK_TRY_VERIFY(traceLines().contains(line));
        QCOMPARE(m_plugin->connectionState(DeviceType, address), 3);
        m_plugin->releaseConnection(DeviceType, address);
        VEK_TRY_VERIFY(connections().isEmpty());
    }

    void noAnswerDropsTheConnection()
    {
        const QHostAddress address(QStringLiteral("127.0.0.5"));
        simDevice device;
        QObject* connection = connectTo(device, address);
        QVERIFY(connection);
        QCOMPARE(connection->property("connectionInterval").toInt(), 5000);
        QVERIFY(connection->setProperty("connectionInterval", 200));
        QSignalSpy disconnected(m_plugin->notifier(), SIGNAL(signalDisconnected(const QString&, const QHostAddress&)));

        device.injectFault(25, simFault::noAnswer());
        m_plugin->loadPreset(DeviceType, address, 1);
        VEK_TRY_COMPARE(device.requestLog().size(), 1);
        VEK_TRY_COMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected.first().at(1).value<QHostAddress>(), address);
        QVERIFY(m_plugin->connectionState(DeviceType, address) != 3);
        m_plugin->releaseConnection(DeviceType, address);
        VEK_TRY_VERIFY(connections().isEmpty());
    }

    // The notifier's events also travel queued: the address type is
    // registered once for the program and the plug-in.
    void eventsTravelQueued()
    {
        const QHostAddress address(QStringLiteral("127.0.0.6"));
        simDevice device;
        QVERIFY(device.start(address));
        QVERIFY(connect(m_plugin->notifier(), SIGNAL(signalConnected(const QString&, const QHostAddress&)), this,
                        SLOT(heardConnected(const QString&, const QHostAddress&)), Qt::QueuedConnection));
        QVERIFY(m_plugin->createConnection(DeviceType, address));
        m_plugin->connectDevice(DeviceType, address, simDevice::DefaultPort);
        VEK_TRY_COMPARE(m_heard, QList<QHostAddress>{address});
        disconnect(m_plugin->notifier(), nullptr, this, nullptr);
        m_plugin->releaseConnection(DeviceType, address);
        VEK_TRY_VERIFY(connections().isEmpty());
    }

    // A connection left open at the end: the plug-in object and its
    // children go at exit, which the sanitizers watch.
    void connectionLeftOpenAtExit()
    {
        static simDevice* s_device = new simDevice(qApp);
        QVERIFY(connectTo(*s_device, QHostAddress(QStringLiteral("127.0.0.7"))));
    }
};

QTEST_MAIN(tst_klPlugin_Tarn40)
#include "tst_klPlugin_Tarn40.moc"
