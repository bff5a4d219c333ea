// tarn40-soak-app: the configuration application as the soak run drives it:
// the program's own entry with a hook that acts as a patient user and a
// watchdog. It answers the question after a lost connection with Yes, times
// its own event loop with a 100 ms ticker, and prints once a second
//
//   soak: tick stall=<ms> queue=<n> connected=<0|1> name=<hex> arm=<n>
//
// stall: the longest gap between two ticks beyond the interval since the
// last line; queue: telegrams waiting behind the one in flight when the
// line is printed; name and
// arm: the device name (UTF-8, hex) and ARM version the model holds. A
// question answered prints "soak: question".

#include "programs/Tarn40/tr40Main.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "common/widgets/managers/tcTrackerGui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void report(qint64 iStall)
{
    int queue = -1;
    if (Vek::tr40ManagerProtocolTcp* engine = Vek::tr4cTrackerManagers::instance()->managerProtocolTcp())
        queue = engine->queueLength();
    QByteArray name;
    quint32 arm = 0;
    bool connected = false;
    {
        Vek::tr4cLockerBackend locker;
        const Vek::tr4cModelBackend* model = Vek::tr4cLockerBackend::model();
        if (const Vek::tr4cDataBackendDevice* device = model ? model->device() : nullptr) {
            name = device->deviceName().toUtf8();
            arm = device->versionArm();
        }
        if (const Vek::tr4cDataBackendCommunicator* communicator = model ? model->communicator() : nullptr)
            connected = communicator->connected();
    }
    std::printf("soak: tick stall=%lld queue=%d connected=%d name=%s arm=%u\n", static_cast<long long>(iStall), queue,
                connected ? 1 : 0, name.toHex().constData(), arm);
    std::fflush(stdout);
}

// Once the main window shows: the watchdog and the answers.
void watch()
{
    auto* ticker = new QTimer(QCoreApplication::instance());
    ticker->setTimerType(Qt::PreciseTimer);
    ticker->setInterval(100);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(ticker, &QTimer::timeout, [clock] {
        static qint64 last = 0;
        static qint64 stall = 0;
        static qint64 reported = 0;
        const qint64 now = clock->elapsed();
        stall = qMax(stall, now - last - 100);
        last = now;
        // A question is answered from the next round of the loop, never from
        // inside this tick.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QAbstractButton* yes = box && box->isVisible() ? box->button(QMessageBox::Yes) : nullptr;
            if (yes && !box->property("soakAnswered").toBool()) {
                box->setProperty("soakAnswered", true);
                QTimer::singleShot(0, yes, &QAbstractButton::click);
                std::printf("soak: question\n");
                std::fflush(stdout);
            }
        }
        if (now - reported >= 1000) {
            report(stall);
            reported = now;
            stall = 0;
        }
    });
    ticker->start();
}

void hook()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        QWidget* window = Vek::tcTrackerGui::instance()->widget();
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        watch();
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char** argv)
{
    return Vek::tr40Main::run(argc, argv);
}
