#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Answer to Discover(IpPortMask): p0 = 3, then address, mask and gateway,
// four bytes each, most significant first.
class tr40Response_Discover_IpPortMask : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_IpPortMask();
    ~tr40Response_Discover_IpPortMask() override;

    bool isValid() const override;

    QHostAddress address() const;
    QHostAddress mask() const;
    QHostAddress gateway() const;
};

} // namespace Vek
