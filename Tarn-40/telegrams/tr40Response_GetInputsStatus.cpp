/*
 * Holds the answer with the signal states of one input's connectors. The base parse stores the
 * bytes, isValid checks their number, and the getters then pick them by position from index 1,
 * after the input.
 */
#include "Tarn-40/telegrams/tr40Response_GetInputsStatus.h"

namespace Vek {

tr40Response_GetInputsStatus::tr40Response_GetInputsStatus()
{
    setUp(staticMetaObject, Command_GetInputsStatus, QVector<int>(7, 0));
}

tr40Response_GetInputsStatus::~tr40Response_GetInputsStatus() = default;

bool tr40Response_GetInputsStatus::isValid() const
{
    // Seven parameters correspond to a length byte of 9.
    return parametersCount() == 7;
}

int tr40Response_GetInputsStatus::sdi1() const
{
    return parameter(1);
}

int tr40Response_GetInputsStatus::sdi2() const
{
    return parameter(2);
}

int tr40Response_GetInputsStatus::sdi3() const
{
    return parameter(3);
}

int tr40Response_GetInputsStatus::sdi4() const
{
    return parameter(4);
}

int tr40Response_GetInputsStatus::hdmi() const
{
    return parameter(5);
}

int tr40Response_GetInputsStatus::displayPort() const
{
    return parameter(6);
}

} // namespace Vek
