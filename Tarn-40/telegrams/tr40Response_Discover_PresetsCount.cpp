/*
 * Reads how many presets there are from a two-parameter Discover answer.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_PresetsCount.h"

namespace Vek {

tr40Response_Discover_PresetsCount::tr40Response_Discover_PresetsCount()
{
    setUp(staticMetaObject, Command_Discover, {DiscoverParameter_PresetsCount, 0});
}

tr40Response_Discover_PresetsCount::~tr40Response_Discover_PresetsCount() = default;

// The code check matters because the preset name answers use the codes directly above this one.
bool tr40Response_Discover_PresetsCount::isValid() const
{
    return parametersCount() == 2 && parameter0() == DiscoverParameter_PresetsCount;
}

int tr40Response_Discover_PresetsCount::presetsCount() const
{
    return parameter1();
}

} // namespace Vek
