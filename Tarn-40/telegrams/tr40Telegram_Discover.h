#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Asks for one discover value; parameter 0 is a DiscoverParameter.
class tr40Telegram_Discover : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_Discover();
    ~tr40Telegram_Discover() override;
};

} // namespace Vek
