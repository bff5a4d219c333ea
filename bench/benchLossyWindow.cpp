// The configuration application as the program runs it (its own entry,
// splash, window and wiring), with a hook that uses the window as a user
// would on a device that loses requests; started by tarn40-bench-lossy,
// never by hand.
//
// Environment:
//   BENCH_EDITS      edits to make (12)
//   BENCH_INTERVAL   milliseconds between edit attempts (1000)
// The hook answers every question with Yes ("Connection lost!", "could not
// be reached"), as a user who wants the device does. From the first
// connection on it waits until the connection page and both channel pages
// are enabled, then tries an edit every interval, a click on the genlock
// termination and on the genlock box of the connection page in turn. An
// attempt on a disabled control is counted as blocked and tried again at
// the next interval. Lines on standard output:
//   editable <ms>                   pages enabled, ms after the first connection
//   expect <key> <value>            a device value the last edit stands for
//   edits <made> <blocked>          once every edit is made
// It runs on until it is ended.

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "programs/Tarn40/tr40Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

using namespace Vek;

namespace {

constexpr int CheckInterval = 10;

void line(const QString& rText)
{
    std::printf("%s\n", rText.toUtf8().constData());
    std::fflush(stdout);
}

tr4cScreenContent1* content()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = window->findChild<tr4cScreenContent1*>())
            return found;
    }
    return nullptr;
}

bool connected()
{
    const auto* item = tr4cUtilsModel::lookup<tr4cLockerBackend>([](tr4cModelBackend& m) {
                           return m.communicator();
                       }).second;
    return item && item->connected();
}

class Bench : public QObject
{
public:
    Bench()
        : m_edits(qEnvironmentVariableIsSet("BENCH_EDITS") ? qEnvironmentVariableIntValue("BENCH_EDITS") : 12)
        , m_interval(qEnvironmentVariableIsSet("BENCH_INTERVAL") ? qEnvironmentVariableIntValue("BENCH_INTERVAL")
                                                                  : 1000)
    {
        m_check.setInterval(CheckInterval);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
        m_check.start();
        m_edit.setInterval(m_interval);
        connect(&m_edit, &QTimer::timeout, this, [this] { attempt(); });
    }

private:
    void check()
    {
        // Every question Yes; the timer runs inside the box's own loop.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
                return;
            }
        }
        if (!m_connectedOnce.isValid() && connected())
            m_connectedOnce.start();
        tr4cScreenContent1* found = content();
        if (!found || !m_connectedOnce.isValid() || m_editable)
            return;
        if (found->pageConnection()->isEnabled() && found->pageTrack(0)->isEnabled()
            && found->pageTrack(1)->isEnabled()) {
            m_editable = true;
            line(QStringLiteral("editable %1").arg(m_connectedOnce.elapsed()));
            std::fprintf(stderr, "bench: editable\n");
            m_edit.start();
            attempt();
        }
    }

    void attempt()
    {
        tr4cScreenContent1* found = content();
        if (!found || m_made >= m_edits)
            return;
        // The genlock boxes are enabled whenever the page is; the channel
        // pages' editors also follow a frame's animation.
        found->tabs()->setCurrentIndex(0);
        tr4cControlGenlock* genlock = found->pageConnection()->genlockBox();
        QCheckBox* box = m_made % 2 == 0 ? genlock->checkBoxTermination() : genlock->checkBoxEnabled();
        if (!box->isEnabled()) {
            ++m_blocked;
            return;
        }
        box->click();
        bool mode = false;
        bool termination = false;
        if (const auto* item = tr4cUtilsModel::lookup<tr4cLockerRuntime>([](tr4cModelRuntime& m) {
                                   return m.signalGenlock();
                               }).second) {
            mode = item->mode();
            termination = item->termination();
        }
        line(QStringLiteral("expect Genlock/Mode %1").arg(int(tr40UtilsTelegramValues::genlockModeKey(mode))));
        line(QStringLiteral("expect Genlock/Termination %1")
                     .arg(int(tr40UtilsTelegramValues::genlockTerminationKey(termination))));
        if (++m_made == m_edits) {
            m_edit.stop();
            line(QStringLiteral("edits %1 %2").arg(m_made).arg(m_blocked));
        }
    }

    const int m_edits;
    const int m_interval;
    QTimer m_check;
    QTimer m_edit;
    QElapsedTimer m_connectedOnce;
    bool m_editable = false;
    int m_made = 0;
    int m_blocked = 0;
};

void hook()
{
    // Once the application object exists; it owns the bench.
    (new Bench)->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char** argv)
{
    return tr40Main::run(argc, argv);
}
