/*
 * Sets up the genlock status answer so that its starting values report no signal and no lock.
 */
#include "Tarn-40/telegrams/tr40Response_GetGenlockStatus.h"

namespace Vek {

tr40Response_GetGenlockStatus::tr40Response_GetGenlockStatus()
{
    setUp(staticMetaObject, Command_GetGenlockStatus,
          {GenlockSignal_NotPresent, GenlockLock_NotLocked, VideoFormat_NoSignal});
}

tr40Response_GetGenlockStatus::~tr40Response_GetGenlockStatus() = default;

} // namespace Vek
