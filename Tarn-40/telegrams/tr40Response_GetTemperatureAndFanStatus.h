#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Three temperatures, an unused byte, then the two fans (big-endian 16 bits).
class tr40Response_GetTemperatureAndFanStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetTemperatureAndFanStatus();
    ~tr40Response_GetTemperatureAndFanStatus() override;

    bool isValid() const override;

    int temperatureFpga() const;
    int temperaturePcb() const;
    int temperatureLm63() const;
    int fan1() const;
    int fan2() const;
};

} // namespace Vek
