/*
 * Reads the device's network settings from a Discover answer by fixed position; the getters do not
 * check isValid, so the caller does that first.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_IpPortMask.h"

namespace Vek {

tr40Response_Discover_IpPortMask::tr40Response_Discover_IpPortMask()
{
    setUp(staticMetaObject, Command_Discover,
          {DiscoverParameter_IpPortMask, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

tr40Response_Discover_IpPortMask::~tr40Response_Discover_IpPortMask() = default;

// One code byte plus three four-byte addresses make 13, so p1 starts the address, p5 the mask and
// p9 the gateway.
bool tr40Response_Discover_IpPortMask::isValid() const
{
    return parametersCount() == 13 && parameter0() == DiscoverParameter_IpPortMask;
}

QHostAddress tr40Response_Discover_IpPortMask::address() const
{
    return parameterIPv4(1);
}

QHostAddress tr40Response_Discover_IpPortMask::mask() const
{
    return parameterIPv4(5);
}

QHostAddress tr40Response_Discover_IpPortMask::gateway() const
{
    return parameterIPv4(9);
}

} // namespace Vek
