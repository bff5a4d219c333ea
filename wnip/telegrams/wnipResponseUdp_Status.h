#pragma once

#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

// A reply that carries one status byte.
class wnipResponseUdp_Status : public wnipResponseUdp
{
    Q_GADGET
public:
    wnipResponseUdp_Status();
    ~wnipResponseUdp_Status() override;

    int status() const;
};

} // namespace Vek
