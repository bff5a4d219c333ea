#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Answer to Discover(PresetNameN): p0 = 32 + N, then the name's UTF-8 bytes.
// Only preset 1 counts as valid; the others still yield text and p0.
class tr40Response_Discover_PresetName : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_PresetName();
    ~tr40Response_Discover_PresetName() override;

    bool isValid() const override;

    // Up to the first zero byte.
    QString text() const;
};

} // namespace Vek
