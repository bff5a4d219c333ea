#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

// A reply that carries one status byte.
class wnipResponseBroadcasting_Status : public wnipResponseBroadcasting
{
    Q_GADGET
public:
    wnipResponseBroadcasting_Status();
    ~wnipResponseBroadcasting_Status() override;

    int status() const;
};

} // namespace Vek
