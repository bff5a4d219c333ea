/*
 * Decodes temperatures and fan values from an answer of eight bytes: single bytes first, then two
 * byte pairs.
 */
#include "Tarn-40/telegrams/tr40Response_GetTemperatureAndFanStatus.h"

namespace Vek {

tr40Response_GetTemperatureAndFanStatus::tr40Response_GetTemperatureAndFanStatus()
{
    setUp(staticMetaObject, Command_GetTemperatureAndFanStatus, QVector<int>(8, 0));
}

tr40Response_GetTemperatureAndFanStatus::~tr40Response_GetTemperatureAndFanStatus() = default;

bool tr40Response_GetTemperatureAndFanStatus::isValid() const
{
    // The last getter reads up to index 7, so with eight parameters none falls back to 0.
    return parametersCount() == 8;
}

int tr40Response_GetTemperatureAndFanStatus::temperatureFpga() const
{
    return parameter(0);
}

int tr40Response_GetTemperatureAndFanStatus::temperaturePcb() const
{
    return parameter(1);
}

int tr40Response_GetTemperatureAndFanStatus::temperatureLm63() const
{
    return parameter(2);
}

int tr40Response_GetTemperatureAndFanStatus::fan1() const
{
    // Index 3 is skipped. Bytes 4 and 176 here give 4 * 256 + 176 = 1200.
    return parameterBE16(4);
}

int tr40Response_GetTemperatureAndFanStatus::fan2() const
{
    return parameterBE16(6);
}

} // namespace Vek
