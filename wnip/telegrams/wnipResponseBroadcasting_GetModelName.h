#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

// Reply to "GET_MODEL_NAME".
class wnipResponseBroadcasting_GetModelName : public wnipResponseBroadcasting
{
    Q_GADGET
public:
    wnipResponseBroadcasting_GetModelName();
    ~wnipResponseBroadcasting_GetModelName() override;

    // The payload as UTF-8 up to its first zero byte.
    QString modelName() const;
};

} // namespace Vek
