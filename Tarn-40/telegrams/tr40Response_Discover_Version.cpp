/*
 * Splits a Discover answer into four version numbers, each a 32-bit group at a fixed position.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_Version.h"

namespace Vek {

tr40Response_Discover_Version::tr40Response_Discover_Version()
{
    setUp(staticMetaObject, Command_Discover,
          {DiscoverParameter_Version, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

tr40Response_Discover_Version::~tr40Response_Discover_Version() = default;

// The code byte plus four groups of four bytes make 17, so the groups start at 1, 5, 9 and 13.
bool tr40Response_Discover_Version::isValid() const
{
    return parametersCount() == 17 && parameter0() == DiscoverParameter_Version;
}

// The lowest byte comes first: 1, 2, 0, 0 reads as 513.
quint32 tr40Response_Discover_Version::arm() const
{
    return parameterLE32(1);
}

quint32 tr40Response_Discover_Version::fpga() const
{
    return parameterLE32(5);
}

quint32 tr40Response_Discover_Version::nios() const
{
    return parameterLE32(9);
}

quint32 tr40Response_Discover_Version::hardware() const
{
    return parameterLE32(13);
}

} // namespace Vek
