#pragma once

#include "common/utils/tcAbstractNetworkSource.h"

namespace Vek {

// The host's networks as Qt reports them: every address of every interface
// that has a network configuration of the same name.
class tcNetworkSourceHost : public tcAbstractNetworkSource
{
public:
    QList<Entry> entries() const override;
};

} // namespace Vek
