#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, then the signal states of its connectors.
class tr40Response_GetInputsStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetInputsStatus();
    ~tr40Response_GetInputsStatus() override;

    bool isValid() const override;

    int sdi1() const;
    int sdi2() const;
    int sdi3() const;
    int sdi4() const;
    int hdmi() const;
    int displayPort() const;
};

} // namespace Vek
