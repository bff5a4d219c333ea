/*
 * Reads the genlock shift as two numbers, high byte first, so the bytes 1, 4 mean 260.
 */
#include "Tarn-40/telegrams/tr40Response_GetGenlockShift.h"

namespace Vek {

tr40Response_GetGenlockShift::tr40Response_GetGenlockShift()
{
    setUp(staticMetaObject, Command_GetGenlockShift, {0, 0});
}

tr40Response_GetGenlockShift::~tr40Response_GetGenlockShift() = default;

int tr40Response_GetGenlockShift::line() const
{
    return parameterBE16(0);
}

int tr40Response_GetGenlockShift::pixel() const
{
    return parameterBE16(2);
}

} // namespace Vek
