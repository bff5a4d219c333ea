#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"
#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

// The name of a reply class of a family: the family's class name, then the
// reply's own part ("Vek::wnipResponseUdp" + "_Reset").
template <class Family>
QString wnipResponseName(const char* pSuffix)
{
    return QString::fromLatin1(Family::staticMetaObject.className()) + QLatin1String(pSuffix);
}

// A reply that carries one status byte, in either family
// (wnipResponseBroadcasting, wnipResponseUdp).
template <class Family>
class wnipResponse_Status : public Family
{
public:
    wnipResponse_Status();
    ~wnipResponse_Status() override;

    int status() const;
};

extern template class wnipResponse_Status<wnipResponseBroadcasting>;
extern template class wnipResponse_Status<wnipResponseUdp>;
using wnipResponseBroadcasting_Status = wnipResponse_Status<wnipResponseBroadcasting>;
using wnipResponseUdp_Status = wnipResponse_Status<wnipResponseUdp>;

} // namespace Vek
