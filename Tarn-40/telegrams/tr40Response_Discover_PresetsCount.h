#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Answer to Discover(PresetsCount): p0 = 32, p1 the count.
class tr40Response_Discover_PresetsCount : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_PresetsCount();
    ~tr40Response_Discover_PresetsCount() override;

    bool isValid() const override;

    int presetsCount() const;
};

} // namespace Vek
