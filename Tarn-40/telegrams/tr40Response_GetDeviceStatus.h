#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// The polled change flags: a non-zero flag means that area changed on the
// device. p0 and p15..p18 are not read.
class tr40Response_GetDeviceStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetDeviceStatus();
    ~tr40Response_GetDeviceStatus() override;

    bool isValid() const override;

    int inputs() const;
    int outputs() const;
    int genlock() const;
    int multiviewer() const;
    int track1Frame1() const;
    int track1Frame2() const;
    int track1Frame3() const;
    int track1Frame4() const;
    int track2Frame1() const;
    int track2Frame2() const;
    int track2Frame3() const;
    int track2Frame4() const;
    int trackSelect() const;
    int temperatureAndFans() const;
};

} // namespace Vek
