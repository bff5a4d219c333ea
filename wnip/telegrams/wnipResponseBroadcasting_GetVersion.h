#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

// Reply to "GET_VERSION": four 32-bit numbers, least significant byte first.
class wnipResponseBroadcasting_GetVersion : public wnipResponseBroadcasting
{
    Q_GADGET
public:
    wnipResponseBroadcasting_GetVersion();
    ~wnipResponseBroadcasting_GetVersion() override;

    quint32 versionA() const;
    quint32 versionB() const;
    quint32 versionC() const;
    quint32 versionD() const;
};

} // namespace Vek
