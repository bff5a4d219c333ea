#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

#include "common/utils/tcMacAddress.h"

namespace Vek {

// Answer to Discover(MacAddress): p0 = 2, then the six address bytes.
class tr40Response_Discover_MacAddress : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_MacAddress();
    ~tr40Response_Discover_MacAddress() override;

    bool isValid() const override;

    tcMacAddress macAddress() const;
};

} // namespace Vek
