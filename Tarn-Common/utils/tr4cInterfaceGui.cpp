/*
 * Supplies the neutral answers used when no derived interface overrides them, a process-wide
 * pointer to the installed interface, and a halt that waits while still processing events. The
 * halt brackets its waiting with haltBegin and haltEnd, passing the list from the first to the
 * second.
 */
#include "Tarn-Common/utils/tr4cInterfaceGui.h"

#include "common/utils/tcLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace Vek {

tr4cInterfaceGui* tr4cInterfaceGui::s_instance = nullptr;

namespace {

const qint64 RoundMilliseconds = 100;

} // namespace

tr4cInterfaceGui::~tr4cInterfaceGui() = default;

QList<QPointer<QObject>> tr4cInterfaceGui::haltBegin()
{
    return {};
}

void tr4cInterfaceGui::haltEnd(const QList<QPointer<QObject>>&) {}

bool tr4cInterfaceGui::connectionLost()
{
    return false;
}

bool tr4cInterfaceGui::reconnectFailed()
{
    return false;
}

bool tr4cInterfaceGui::reconnectAfterUpdate()
{
    return false;
}

void tr4cInterfaceGui::retrievingData(bool) {}

tr4cInterfaceGui::SessionAnswer tr4cInterfaceGui::sessionNotSaved()
{
    // Cancel is the default, so unsaved work is not given up without an answer.
    return SessionAnswer_Cancel;
}

QString tr4cInterfaceGui::sessionOpenFileName()
{
    return QString();
}

QString tr4cInterfaceGui::sessionSaveFileName(const SaveFunction&)
{
    return QString();
}

void tr4cInterfaceGui::sessionFileFailed(const tcFileError&, bool) {}

void tr4cInterfaceGui::sessionValuesCorrected() {}

void tr4cInterfaceGui::sessionBackgroundsNotRead(const QList<tcFileError>&) {}

void tr4cInterfaceGui::retranslate() {}

void tr4cInterfaceGui::closeAllWindows() {}

int tr4cInterfaceGui::execDialogConfiguration()
{
    return -1;
}

tr4cInterfaceGui* tr4cInterfaceGui::instance()
{
    return s_instance;
}

void tr4cInterfaceGui::setInstance(tr4cInterfaceGui* pInterface)
{
    s_instance = pInterface;
}

void tr4cInterfaceGui::halt(int iMilliseconds, const HaltWait& rWait)
{
    TC_DEBUG_PLAIN() << "halt:" << iMilliseconds;

    // Read once: the same interface must end what it began.
    tr4cInterfaceGui* gui = instance();
    const QList<QPointer<QObject>> disabled = gui ? gui->haltBegin() : QList<QPointer<QObject>>();

    // Rounds up to whole rounds: 250 gives (250 + 99) / 100 = 3, about 300 ms. Zero or less gives
    // none, yet haltBegin and haltEnd still run. Widening first keeps the addition from
    // overflowing.
    const qint64 rounds = iMilliseconds > 0 ? (qint64(iMilliseconds) + 99) / 100 : 0;
    for (qint64 round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Started after the events are processed, so time spent in their handlers adds to the
        // halt.
        QElapsedTimer slept;
        slept.start();
        // A wait that returns true early, say after 30 ms, is called again with the remaining 70.
        for (qint64 left = RoundMilliseconds; left > 0; left = RoundMilliseconds - slept.elapsed()) {
            if (!rWait || !rWait(int(left))) {
                // A wait that ran out its time has used the round up.
                const qint64 rest = RoundMilliseconds - slept.elapsed();
                // With no wait function the whole round is slept here; a wait that gave up early
                // has only its remainder slept.
                if (rest > 0)
                    QThread::msleep(ulong(rest));
                break;
            }
        }
    }

    if (gui)
        gui->haltEnd(disabled);
}

} // namespace Vek
