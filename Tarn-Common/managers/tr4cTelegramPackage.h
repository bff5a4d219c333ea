#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

#include <QByteArray>

namespace Vek {

// One telegram waiting in the engine's queue: its command, its envelope
// bytes exactly as they were handed over, and the request id the queue
// gave it.
struct tr4cTelegramPackage
{
    tr40Telegram::Command command = tr40Telegram::Command_Invalid;
    QByteArray package;
    quint64 id = 0;
};

} // namespace Vek
