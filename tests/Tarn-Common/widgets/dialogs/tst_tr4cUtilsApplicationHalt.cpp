#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "common/utils/tcUtilsApplication.h"

#include "tests/vekSlowFunction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace Vek;

class tst_tr4cUtilsApplicationHalt : public QObject
{
    Q_OBJECT
private slots:
    // The freeze's plain "halt:" lines are expected below.
    void initTestCase()
    {
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, true);
    }

    void init() { tr4cInterfaceGui::setInstance(&m_gui); }
    void cleanup() { tr4cInterfaceGui::setInstance(nullptr); }

    // While it runs every enabled top-level widget is disabled and the wait
    // cursor shows; afterwards each is as it was before.
    void haltFreezesAndRestores()
    {
        QWidget enabled;
        QWidget disabledBefore;
        disabledBefore.setEnabled(false);
        enabled.show();
        disabledBefore.show();

        bool checked = false;
        QTimer::singleShot(0, this, [&]() {
            checked = true;
            QVERIFY(!enabled.isEnabled());
            QVERIFY(!disabledBefore.isEnabled());
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        });
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^tr4cInterfaceGui\\.cpp:\\d+: \\[D\\] halt: 200$")));
        tr4cUtilsApplication::halt(200);

        QVERIFY(checked);
        QVERIFY(enabled.isEnabled());
        QVERIFY(!disabledBefore.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A window destroyed by an event during the freeze is not touched again.
    void haltSurvivesAWidgetDestroyedMeanwhile()
    {
        QWidget kept;
        kept.show();
        QPointer<QWidget> doomed = new QWidget;
        doomed->show();
        QTimer::singleShot(0, this, [&]() { delete doomed; });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 200$")));
        tr4cUtilsApplication::halt(200);
        QVERIFY(!doomed);
        QVERIFY(kept.isEnabled());
    }

    // A wait given to the freeze takes the place of its sleep while it has
    // something to wait for: it is asked for what is left of each round,
    // the rounds keep their length and their one pass over the events.
    void haltWaitsInPlaceOfSleeping()
    {
        int seen = 0;
        QTimer counter;
        counter.setInterval(0);
        connect(&counter, &QTimer::timeout, this, [&]() { ++seen; });
        counter.start();
        QList<int> asked;
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 300$")));
        tr4cInterfaceGui::halt(300, [&](int iMilliseconds) {
            asked.append(iMilliseconds);
            // Something arrives after 10 ms; now and then nothing is awaited
            // and the rest of the round is slept.
            QThread::msleep(ulong(qMin(iMilliseconds, 10)));
            return asked.size() % 8 != 0;
        });
        const qint64 took = elapsed.elapsed();
        counter.stop();
        QCOMPARE(seen, 3);
        QVERIFY2(took >= 300, QByteArray::number(took).constData());
        QVERIFY2(asked.size() >= 6, QByteArray::number(asked.size()).constData());
        for (int left : asked)
            QVERIFY2(left > 0 && left <= 100, QByteArray::number(left).constData());
        QVERIFY(asked.first() > 90);
        QVERIFY2(asked.at(1) < asked.first(), QByteArray::number(asked.at(1)).constData());
    }

    // A wait that ran out its time (as a socket's wait for bytes that do not
    // come) has taken its round: the freeze is not slept a second time.
    void haltWaitThatRunsOutTakesTheRound()
    {
        int asked = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 300$")));
        tr4cInterfaceGui::halt(300, [&](int iMilliseconds) {
            ++asked;
            QThread::msleep(ulong(iMilliseconds));
            return false;
        });
        const qint64 took = elapsed.elapsed();
        QCOMPARE(asked, 3);
        QVERIFY2(took >= 300, QByteArray::number(took).constData());
        // Twice the freeze when each round is slept again after the wait.
        QVERIFY2(took < 540, QByteArray::number(took).constData());
    }

    // Headless (no interface installed) the freeze only runs the events.
    void haltWithoutInterfaceTouchesNoWidget()
    {
        tr4cInterfaceGui::setInstance(nullptr);
        QWidget window;
        window.show();
        bool checked = false;
        QTimer::singleShot(0, this, [&]() {
            checked = true;
            QVERIFY(window.isEnabled());
            QVERIFY(!QApplication::overrideCursor());
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 200$")));
        tr4cUtilsApplication::halt(200);
        QVERIFY(checked);
        QVERIFY(window.isEnabled());
    }

    // Timers go on firing during the freeze while every window stays
    // disabled; all are enabled again afterwards.
    void haltKeepsTimersRunning()
    {
        VEK_SLOW_FUNCTION();
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        int ticks = 0;
        bool allDisabled = true;
        QTimer timer;
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, this, [&]() {
            ++ticks;
            allDisabled = allDisabled && !first.isEnabled() && !second.isEnabled();
        });
        timer.start();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 300$")));
        tr4cUtilsApplication::halt(300);
        timer.stop();
        QVERIFY2(ticks >= 2, QByteArray::number(ticks).constData());
        QVERIFY(allDisabled);
        QVERIFY(first.isEnabled());
        QVERIFY(second.isEnabled());
    }

    // Passes of 100 ms, the value rounded up: (ms - 1) / 100 + 1, none for 0.
    void haltRunsWholePasses_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("passes");
        QTest::newRow("0: none") << 0 << 0;
        QTest::newRow("1: one") << 1 << 1;
        QTest::newRow("100: one") << 100 << 1;
        QTest::newRow("101: two") << 101 << 2;
        QTest::newRow("250: three") << 250 << 3;
        QTest::newRow("300: three") << 300 << 3;
    }
    void haltRunsWholePasses()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(int, milliseconds);
        QFETCH(int, passes);
        QWidget window;
        window.show();
        // A zero timer fires once in each pass's event processing.
        int seen = 0;
        QTimer counter;
        counter.setInterval(0);
        connect(&counter, &QTimer::timeout, this, [&]() { ++seen; });
        counter.start();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: %1$").arg(milliseconds)));
        QElapsedTimer elapsed;
        elapsed.start();
        tr4cUtilsApplication::halt(milliseconds);
        const qint64 took = elapsed.elapsed();
        counter.stop();
        QCOMPARE(seen, passes);
        QVERIFY2(took >= passes * 100, QByteArray::number(took).constData());
        QVERIFY(window.isEnabled());
    }

private:
    tr4cInterfaceGui_Widgets m_gui;
};

QTEST_MAIN(tst_tr4cUtilsApplicationHalt)
#include "tst_tr4cUtilsApplicationHalt.moc"
