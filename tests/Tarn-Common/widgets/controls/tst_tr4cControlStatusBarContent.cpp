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
        backend.communicator()->setConnected(connected);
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

private:
    QTemporaryDir m_data;
    tr4cTestStyle m_style;
};

QTEST_MAIN(tst_tr4cControlStatusBarContent)
#include "tst_tr4cControlStatusBarContent.moc"
