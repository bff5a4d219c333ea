#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

#include <QByteArray>

namespace Vek {

// One telegram waiting in the engine's queue: its command and its envelope
// bytes exactly as they were handed over.
struct tr4cTelegramPackage
{
    tr40Telegram::Command command = tr40Telegram::Command_Invalid;
    QByteArray package;
};

} // namespace Vek
