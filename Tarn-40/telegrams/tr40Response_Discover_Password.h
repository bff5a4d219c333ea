#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Answer to Discover(Password): p0 = 1, then 16 bytes of UTF-8 text.
class tr40Response_Discover_Password : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_Password();
    ~tr40Response_Discover_Password() override;

    bool isValid() const override;

    // Up to the first zero byte.
    QString password() const;
};

} // namespace Vek
