/*
 * Presets the track select answer to input 1, frame A and the end type, code 2.
 */
#include "Tarn-40/telegrams/tr40Response_GetTrackSelect.h"

namespace Vek {

tr40Response_GetTrackSelect::tr40Response_GetTrackSelect()
{
    setUp(staticMetaObject, Command_GetTrackSelect, {InputIndex_1, FrameIndex_A, FrameType_End});
}

tr40Response_GetTrackSelect::~tr40Response_GetTrackSelect() = default;

} // namespace Vek
