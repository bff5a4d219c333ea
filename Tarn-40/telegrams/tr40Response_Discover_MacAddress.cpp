/*
 * Takes the hardware address out of a Discover answer, whose first parameter tells which item was
 * asked for.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_MacAddress.h"

namespace Vek {

tr40Response_Discover_MacAddress::tr40Response_Discover_MacAddress()
{
    setUp(staticMetaObject, Command_Discover, {DiscoverParameter_MacAddress, 0, 0, 0, 0, 0, 0});
}

tr40Response_Discover_MacAddress::~tr40Response_Discover_MacAddress() = default;

// Seven is the code byte plus the six bytes that macAddress() reads from p1.
bool tr40Response_Discover_MacAddress::isValid() const
{
    return parametersCount() == 7 && parameter0() == DiscoverParameter_MacAddress;
}

tcMacAddress tr40Response_Discover_MacAddress::macAddress() const
{
    return tcMacAddress(parameterBytes(1, 6));
}

} // namespace Vek
