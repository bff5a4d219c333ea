#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Answer to Discover(Name): p0 = 17, then the name's UTF-8 bytes, at most 64.
// Also used for the default name (p0 = 18), which then parses as not valid
// but still yields its text.
class tr40Response_Discover_Name : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_Name();
    ~tr40Response_Discover_Name() override;

    bool isValid() const override;

    // Up to the first zero byte.
    QString text() const;
};

} // namespace Vek
