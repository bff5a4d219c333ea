/*
 * Tests the freeze that halt() puts on the user interface while it keeps running events. A zero
 * timer set before the call fires inside it, so its callback sees the frozen state, and the checks
 * after the call see the restored one. The interface object is installed before each test and
 * removed after it; one test removes it earlier to get the headless case.
 */
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace Vek;

class tst_tr4cUtilsApplicationHalt : public QObject
{
    Q_OBJECT
private slots:
    void init() { tr4cInterfaceGui::setInstance(&m_gui); }
    void cleanup() { tr4cInterfaceGui::setInstance(nullptr); }

    // While it runs every enabled top-level widget is disabled and the wait
    // cursor shows; afterwards each is as it was before.
    void haltFreezesAndRestores()
    {
        QWidget enabled;
        // Disabled beforehand, to show that the restore does not simply enable every window.
        QWidget disabledBefore;
        disabledBefore.setEnabled(false);
        enabled.show();
        disabledBefore.show();

        // A failed check inside the callback leaves just the callback, and one that never ran
        // would fail nothing; this flag proves that it ran.
        bool checked = false;
        QTimer::singleShot(0, this, [&]() {
            checked = true;
            QVERIFY(!enabled.isEnabled());
            QVERIFY(!disabledBefore.isEnabled());
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        });
        // An announced message that does not arrive fails the test, so this also checks that
        // halt() logs its duration.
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
        // On the heap because the callback deletes it during the freeze; the QPointer turns null
        // then, which proves the deletion took place.
        QPointer<QWidget> doomed = new QWidget;
        doomed->show();
        QTimer::singleShot(0, this, [&]() { delete doomed; });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 200$")));
        tr4cUtilsApplication::halt(200);
        QVERIFY(!doomed);
        QVERIFY(kept.isEnabled());
    }

    // Rounds of 100 ms, rounded up: 250 ms run three rounds.
    void haltRunsWholeRounds()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 250$")));
        QElapsedTimer elapsed;
        elapsed.start();
        tr4cUtilsApplication::halt(250);
        // 250 / 100 rounds up to 3 rounds, so 300 ms. There is no upper limit, as a busy machine
        // may take longer.
        QVERIFY2(elapsed.elapsed() >= 300, QByteArray::number(elapsed.elapsed()).constData());
    }

    // Headless (no interface installed) the freeze only runs the events.
    void haltWithoutInterfaceTouchesNoWidget()
    {
        // Undoes init() for this test; cleanup() setting null once more does no harm.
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

private:
    tr4cInterfaceGui_Widgets m_gui;
};

QTEST_MAIN(tst_tr4cUtilsApplicationHalt)
#include "tst_tr4cUtilsApplicationHalt.moc"
