#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestLook.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

// The status bar's connection indicator against the simulated device: it
// follows the connection, and its actions open and close it.
class tst_tr4cControlStatusBarContent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
        // The program's font: the label's width is the program's.
        QFont font = QApplication::font();
        font.setPixelSize(11);
        QApplication::setFont(font);
    }

    void layout()
    {
        tr4cControlStatusBarContent control;
        QCOMPARE(control.iconLabel()->width(), 50);
        QCOMPARE(control.textLabel()->width(), 100);
        QVERIFY(control.textLabel()->font().bold());
        QCOMPARE(control.textLabel()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(holdsPalette(control.textLabel(), m_style.style()->paletteLabel()));
        QCOMPARE(control.textLabel()->styleSheet(), m_style.style()->styleSheetQMenu());
        QCOMPARE(control.textLabel()->actions(), (QList<QAction*>{control.actionConnect(), control.actionDisconnect()}));
        QCOMPARE(control.actionConnect()->text(), QStringLiteral("Connect"));
        QCOMPARE(control.actionDisconnect()->text(), QStringLiteral("Disconnect"));
        // Without a model: not connected.
        QCOMPARE(control.textLabel()->text(), QStringLiteral("Disconnected"));
        QVERIFY(control.actionConnect()->isEnabled());
        QVERIFY(!control.actionDisconnect()->isEnabled());
    }

    void followsTheConnection()
    {
        tr4cSimulatorFixture fixture;
        tr4cControlStatusBarContent control;
        QObject::connect(fixture.backend(), &tr4cModelBackend::signalNotifyCommunicator, &control,
                         &tr4cControlStatusBarContent::slotUpdateBackendCommunicator);
        QSignalSpy opened(&fixture.device(), &simDevice::signalConnectionOpened);
        QSignalSpy closed(&fixture.device(), &simDevice::signalConnectionClosed);
        QVERIFY(fixture.start());
        QVERIFY(fixture.waitForReadBack(1));
        QCOMPARE(control.textLabel()->text(), QStringLiteral("Connected"));
        QVERIFY(!control.actionConnect()->isEnabled());
        QVERIFY(control.actionDisconnect()->isEnabled());

        // The device goes away: the indicator says so and the user is asked
        // whether to reconnect; No leaves it disconnected.
        {
            tr4cModalAnswerer answerer{QMessageBox::No};
            fixture.device().closeConnections();
            VEK_TRY_COMPARE(control.textLabel()->text(), QStringLiteral("Disconnected"));
            VEK_TRY_COMPARE(answerer.count(), 1);
            QVERIFY(control.actionConnect()->isEnabled());
            QVERIFY(!control.actionDisconnect()->isEnabled());
            QTest::qWait(100);
            QCOMPARE(opened.count(), 1);
        }

        // Connect opens one new connection, however often it is asked for
        // while that one is on its way, and reads the device back.
        control.actionConnect()->trigger();
        control.slotConnect();
        QVERIFY(fixture.waitForReadBack(2));
        QCOMPARE(opened.count(), 2);
        QCOMPARE(control.textLabel()->text(), QStringLiteral("Connected"));
        control.slotConnect();
        QTest::qWait(100);
        QCOMPARE(opened.count(), 2);

        // Disconnect closes the socket and asks nothing.
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        const int closedBefore = closed.count();
        control.actionDisconnect()->trigger();
        QCOMPARE(fixture.client()->state(), QAbstractSocket::UnconnectedState);
        VEK_TRY_COMPARE(closed.count(), closedBefore + 1);
        VEK_TRY_COMPARE(control.textLabel()->text(), QStringLiteral("Disconnected"));
        QTest::qWait(100);
        QCOMPARE(answerer.count(), 0);
        QCOMPARE(opened.count(), 2);
    }

    // The device goes down: Yes to the question tries to reconnect, and
    // every failed try says so and asks again, until the device is back
    // and the next Yes reconnects and reads it back. No at a failed try
    // leaves it disconnected, asking nothing more; a left click on
    // "Disconnected" offers Connect.
    void reconnectsWhenTheDeviceIsBack()
    {
        tr4cSimulatorFixture fixture;
        tr4cControlStatusBarContent control;
        QObject::connect(fixture.backend(), &tr4cModelBackend::signalNotifyCommunicator, &control,
                         &tr4cControlStatusBarContent::slotUpdateBackendCommunicator);
        QVERIFY(fixture.start());
        QVERIFY(fixture.waitForReadBack(1));
        QSignalSpy opened(&fixture.device(), &simDevice::signalConnectionOpened);

        const QString lost = QStringLiteral("Connection lost!\nDo you want to reconnect?");
        const QString failed = QStringLiteral("The device could not be reached.\nDo you want to try again?");
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        fixture.device().stop();
        VEK_TRY_VERIFY(answerer.count() >= 3);
        QCOMPARE(answerer.seen().at(0).text, lost);
        for (int i = 1; i < answerer.count(); ++i) {
            QCOMPARE(answerer.seen().at(i).title, QStringLiteral("Connection timeout"));
            QCOMPARE(answerer.seen().at(i).text, failed);
            QCOMPARE(answerer.seen().at(i).buttons, QMessageBox::Yes | QMessageBox::No);
        }
        QCOMPARE(control.textLabel()->text(), QStringLiteral("Disconnected"));

        QVERIFY(fixture.startDevice());
        VEK_TRY_COMPARE(opened.count(), 1);
        VEK_TRY_COMPARE(control.textLabel()->text(), QStringLiteral("Connected"));
        VEK_TRY_VERIFY(fixture.device().requestLog().size() >= 53);
        const int asked = answerer.count();
        QTest::qWait(200);
        QCOMPARE(answerer.count(), asked);

        // Down again; No at the first failed try ends the tries.
        answerer.setAnswer(QMessageBox::No);
        fixture.device().stop();
        VEK_TRY_COMPARE(answerer.count(), asked + 1);
        QCOMPARE(answerer.seen().last().text, lost);
        QVERIFY(fixture.startDevice());
        QTest::qWait(200);
        QCOMPARE(answerer.count(), asked + 1);
        QCOMPARE(opened.count(), 1);

        // Nothing but the text: a left click on it offers Connect.
        QCOMPARE(control.textLabel()->toolTip(), QStringLiteral("Click to connect"));
        QVERIFY(!control.menu()->isVisible());
        QTest::mouseClick(control.textLabel(), Qt::LeftButton);
        VEK_TRY_VERIFY(control.menu()->isVisible());
        QVERIFY(control.menu()->actions().contains(control.actionConnect()));
        QVERIFY(control.actionConnect()->isEnabled());
        control.actionConnect()->trigger();
        control.menu()->close();
        VEK_TRY_COMPARE(control.textLabel()->text(), QStringLiteral("Connected"));
        QCOMPARE(opened.count(), 2);
        QCOMPARE(control.textLabel()->toolTip(), QString());
        // Connected, the text opens nothing.
        QTest::mouseClick(control.textLabel(), Qt::LeftButton);
        QVERIFY(!control.menu()->isVisible());
    }

    // Until the read-back of a connection has ended the indicator says
    // that the device is being read, with the answers received of its
    // requests, never "Connected"; disconnected it says so whatever was
    // left unread.
    void showsTheReadBack_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("readBack");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("progressShown");
        QTest::newRow("reading") << true << true << "Reading device" << true;
        QTest::newRow("read back") << true << false << "Connected" << false;
        QTest::newRow("cut off, disconnected") << false << true << "Disconnected" << false;
        QTest::newRow("disconnected") << false << false << "Disconnected" << false;
    }
    void showsTheReadBack()
    {
        QFETCH(bool, connected);
        QFETCH(bool, readBack);
        QFETCH(QString, text);
        QFETCH(bool, progressShown);
        tr4cModelBackend backend;
        tr4cTrackerBackend::instance()->setModel(&backend);
        tr4cControlStatusBarContent control;
        control.slotReadBackProgress(12, 53);
        tr4cDataBackendCommunicator item(*backend.communicator());
        item.setConnected(connected);
        item.setReadBack(readBack);
        backend.commit(item);
        control.slotUpdateBackendCommunicator();
        tr4cTrackerBackend::instance()->setModel(nullptr);
        QCOMPARE(control.textLabel()->text(), text);
        QCOMPARE(control.progressBar()->isVisibleTo(&control), progressShown);
        QCOMPARE(control.progressBar()->value(), 12);
        QCOMPARE(control.progressBar()->maximum(), 53);
        QCOMPARE(control.progressBar()->text(), QStringLiteral("12/53"));
        if (progressShown)
            QCOMPARE(control.textLabel()->toolTip(),
                     QStringLiteral("Reading the device's settings: 12 of 53 answers received"));
        QCOMPARE(control.actionDisconnect()->isEnabled(), connected);
    }

    // Against a device that answers late, the count rises while the window
    // reads it and the indicator says "Connected" only after the last answer.
    void countsTheReadBackOfASlowDevice()
    {
        tr4cSimulatorFixture fixture;
        tr4cControlStatusBarContent control;
        QObject::connect(fixture.backend(), &tr4cModelBackend::signalNotifyCommunicator, &control,
                         &tr4cControlStatusBarContent::slotUpdateBackendCommunicator);
        QVERIFY(fixture.startDevice());
        fixture.device().setLatency(10);
        QVERIFY(fixture.connect());
        QObject::connect(fixture.communicator(), &tr4cManagerCommunicator::signalReadBackProgress, &control,
                         &tr4cControlStatusBarContent::slotReadBackProgress);
        QStringList texts;
        QList<int> counts;
        QObject::connect(fixture.communicator(), &tr4cManagerCommunicator::signalReadBackProgress, &control,
                         [&](int iReceived) {
                             texts.append(control.textLabel()->text());
                             counts.append(control.progressBar()->value());
                             QCOMPARE(iReceived, control.progressBar()->value());
                         });
        QVERIFY(fixture.waitForReadBack(1));
        VEK_TRY_COMPARE(control.textLabel()->text(), QStringLiteral("Connected"));
        QVERIFY(!control.progressBar()->isVisibleTo(&control));
        // The first count comes as the read-back starts, before its flag.
        QVERIFY(counts.size() >= 50);
        QCOMPARE(counts.last(), 53);
        texts.removeFirst();
        QCOMPARE(texts.count(QStringLiteral("Reading device")), texts.size());
    }

    // A language switch changes the text at once, in the current state.
    void retranslatesInPlace_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("disconnected") << false;
    }
    void retranslatesInPlace()
    {
        QFETCH(bool, connected);
        tr4cModelBackend backend;
        tr4cTrackerBackend::instance()->setModel(&backend);
        // Connected and read back, or disconnected.
        backend.communicator()->setConnected(connected);
        backend.communicator()->setReadBack(!connected);
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
        tr4cControlStatusBarContent control;
        const QString english = control.textLabel()->text();
        QCOMPARE(english, connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));

        translator.setLanguage(QLocale::Polish, QLocale::Poland);
        control.retranslate();
        const QString polish = QCoreApplication::translate("Vek::tr4cControlStatusBarContent",
                                                           connected ? "Connected" : "Disconnected");
        QVERIFY(polish != english);
        QCOMPARE(control.textLabel()->text(), polish);
        QCOMPARE(control.actionConnect()->isEnabled(), !connected);
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
        tr4cTrackerBackend::instance()->setModel(nullptr);
    }

    // Each answer moves the count at once, but the bar paints with its
    // window, once for a burst of answers, never once per answer.
    void progressPaintsWithTheWindow()
    {
        tr4cModelBackend backend;
        tr4cTrackerBackend::instance()->setModel(&backend);
        tr4cDataBackendCommunicator item(*backend.communicator());
        item.setConnected(true);
        item.setReadBack(true);
        backend.commit(item);
        tr4cControlStatusBarContent control;
        control.slotReadBackProgress(0, 53);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QVERIFY(control.progressBar()->isVisible());
        QCoreApplication::processEvents();

        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* pEvent) override
            {
                paints += pEvent->type() == QEvent::Paint;
                return false;
            }
        } counter;
        control.progressBar()->installEventFilter(&counter);
        for (int received = 1; received <= 20; ++received)
            control.slotReadBackProgress(received, 53);
        QCOMPARE(control.progressBar()->value(), 20);
        QCOMPARE(control.textLabel()->toolTip(),
                 QStringLiteral("Reading the device's settings: 20 of 53 answers received"));
        QCOMPARE(counter.paints, 0);
        VEK_TRY_VERIFY(counter.paints >= 1);
        QCOMPARE(counter.paints, 1);
        control.progressBar()->removeEventFilter(&counter);
        tr4cTrackerBackend::instance()->setModel(nullptr);
    }

private:
    QTemporaryDir m_data;
    tr4cTestStyle m_style;
};

QTEST_MAIN(tst_tr4cControlStatusBarContent)
#include "tst_tr4cControlStatusBarContent.moc"
