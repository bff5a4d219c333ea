/*
 * Extracts a name of variable length from a Discover answer.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_Name.h"

namespace Vek {

tr40Response_Discover_Name::tr40Response_Discover_Name()
{
    setUp(staticMetaObject, Command_Discover, {DiscoverParameter_Name});
}

tr40Response_Discover_Name::~tr40Response_Discover_Name() = default;

// The upper bound 65 is the code byte plus 64 name bytes; a count of 1 is an empty name.
bool tr40Response_Discover_Name::isValid() const
{
    return parametersCount() >= 1 && parametersCount() <= 65 && parameter0() == DiscoverParameter_Name;
}

QString tr40Response_Discover_Name::text() const
{
    return parameterText(1, parametersCount() - 1);
}

} // namespace Vek
