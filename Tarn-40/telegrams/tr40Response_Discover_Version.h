#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Answer to Discover(Version): p0 = 19, then four little-endian 32-bit versions.
class tr40Response_Discover_Version : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_Version();
    ~tr40Response_Discover_Version() override;

    bool isValid() const override;

    quint32 arm() const;
    quint32 fpga() const;
    quint32 nios() const;
    quint32 hardware() const;
};

} // namespace Vek
