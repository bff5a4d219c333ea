/*
 * Extracts a preset's name from a Discover answer of variable length.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_PresetName.h"

namespace Vek {

tr40Response_Discover_PresetName::tr40Response_Discover_PresetName()
{
    setUp(staticMetaObject, Command_Discover, {DiscoverParameter_PresetName1});
}

tr40Response_Discover_PresetName::~tr40Response_Discover_PresetName() = default;

bool tr40Response_Discover_PresetName::isValid() const
{
    return parametersCount() >= 1 && parametersCount() <= 65 && parameter0() == DiscoverParameter_PresetName1;
}

// Everything after the code byte is name, so a count of 9 gives 8 bytes of text; validity is not
// checked here.
QString tr40Response_Discover_PresetName::text() const
{
    return parameterText(1, parametersCount() - 1);
}

} // namespace Vek
