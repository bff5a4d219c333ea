#pragma once

// The channel page's tests: the look registered as start-up does, the
// simulated device with the inputs a test asks for, and the settings the
// application sent, read from the device's request log.

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QApplication>
#include <QSize>

namespace Vek {

// A telegram as the device received it: command and parameters.
using tr4cSent = QPair<int, QVector<int>>;

class tr4cChannelFixture : public tr4cSimulatorFixture
{
public:
    using tr4cSimulatorFixture::tr4cSimulatorFixture;

    // Starts the device with these input pictures, connects and waits for
    // the read-back; the request log is empty afterwards.
    bool startWithInputs(const QSize& rInput1, const QSize& rInput2 = QSize(1280, 720))
    {
        if (!startDevice())
            return false;
        const QSize inputs[] = {rInput1, rInput2};
        for (int i = 0; i < 2; ++i) {
            const QString prefix = QStringLiteral("Input%1/").arg(i + 1);
            if (!device().setValue(prefix + QStringLiteral("Width"), inputs[i].width())
                || !device().setValue(prefix + QStringLiteral("Height"), inputs[i].height()))
                return false;
        }
        if (!connect() || !waitForReadBack())
            return false;
        device().clearRequestLog();
        return true;
    }

    // Every setting and picture request since the log was cleared, once the
    // device has answered everything queued so far: reads and polls left out.
    QList<tr4cSent> settings()
    {
        client()->requestGetTemperatureAndFanStatus();
        // A status poll may ask for the same read: the marker is answered
        // once no such read waits.
        const bool answered = waitInEventLoop([this]() {
            if (client()->queueLength() != 0 || client()->isPending(tr40Telegram::Command_GetTemperatureAndFanStatus))
                return false;
            for (const simRequestLogEntry& entry : requests()) {
                if (entry.command == tr40Telegram::Command_GetTemperatureAndFanStatus)
                    return true;
            }
            return false;
        });
        QList<tr4cSent> result;
        for (const simRequestLogEntry& entry : requests()) {
            if (isSetting(entry.command))
                result.append(qMakePair(entry.command, entry.parameters));
        }
        device().clearRequestLog();
        if (!answered)
            result.append(qMakePair(-1, QVector<int>()));
        return result;
    }

    static bool isSetting(int iCommand)
    {
        switch (iCommand) {
        case tr40Telegram::Command_SetTrackRectangle:
        case tr40Telegram::Command_SetTrackSpeed:
        case tr40Telegram::Command_SetTrackReset:
        case tr40Telegram::Command_SetMultiviewerMode:
        case tr40Telegram::Command_DumpInput:
        case tr40Telegram::Command_SetTrackSelect:
        case tr40Telegram::Command_SetAnimationStatus:
        case tr40Telegram::Command_SetFrameRectangle:
        case tr40Telegram::Command_SetGpoConfiguration:
            return true;
        default:
            return false;
        }
    }

    // The commands alone, in order.
    static QList<int> commands(const QList<tr4cSent>& rSent)
    {
        QList<int> result;
        for (const tr4cSent& sent : rSent)
            result.append(sent.first);
        return result;
    }
};

} // namespace Vek
