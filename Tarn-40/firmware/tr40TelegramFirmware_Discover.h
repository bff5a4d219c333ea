#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"

namespace Vek {

// Asks the device, over UDP, for its firmware TCP port. Fixed payload:
// "Vek Key Server" and two zero bytes.
class tr40TelegramFirmware_Discover : public tr40TelegramFirmware
{
    Q_GADGET
public:
    tr40TelegramFirmware_Discover();
    ~tr40TelegramFirmware_Discover() override;

    static QByteArray key();
};

} // namespace Vek
