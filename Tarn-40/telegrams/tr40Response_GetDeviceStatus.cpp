/*
 * Gives each polled change flag a named getter over its position in a 19-parameter answer. The
 * getters return the raw value, so callers test for non-zero.
 */
#include "Tarn-40/telegrams/tr40Response_GetDeviceStatus.h"

namespace Vek {

tr40Response_GetDeviceStatus::tr40Response_GetDeviceStatus()
{
    setUp(staticMetaObject, Command_GetDeviceStatus, QVector<int>(19, 0));
}

tr40Response_GetDeviceStatus::~tr40Response_GetDeviceStatus() = default;

// There is no code byte to compare here, so the count alone decides.
bool tr40Response_GetDeviceStatus::isValid() const
{
    return parametersCount() == 19;
}

int tr40Response_GetDeviceStatus::inputs() const
{
    return parameter(1);
}

int tr40Response_GetDeviceStatus::outputs() const
{
    return parameter(2);
}

int tr40Response_GetDeviceStatus::genlock() const
{
    return parameter(3);
}

int tr40Response_GetDeviceStatus::multiviewer() const
{
    return parameter(4);
}

// The eight frame flags run track by track: track t, frame f is at 4 * t + f, so track 1 frame 1
// is p5 and track 2 frame 4 is p12.
int tr40Response_GetDeviceStatus::track1Frame1() const
{
    return parameter(5);
}

int tr40Response_GetDeviceStatus::track1Frame2() const
{
    return parameter(6);
}

int tr40Response_GetDeviceStatus::track1Frame3() const
{
    return parameter(7);
}

int tr40Response_GetDeviceStatus::track1Frame4() const
{
    return parameter(8);
}

int tr40Response_GetDeviceStatus::track2Frame1() const
{
    return parameter(9);
}

int tr40Response_GetDeviceStatus::track2Frame2() const
{
    return parameter(10);
}

int tr40Response_GetDeviceStatus::track2Frame3() const
{
    return parameter(11);
}

int tr40Response_GetDeviceStatus::track2Frame4() const
{
    return parameter(12);
}

int tr40Response_GetDeviceStatus::trackSelect() const
{
    return parameter(13);
}

int tr40Response_GetDeviceStatus::temperatureAndFans() const
{
    return parameter(14);
}

} // namespace Vek
