#pragma once

namespace Vek {

// Helpers of the configuration application.
class tr4cUtilsApplication
{
public:
    // Freezes the user interface for the milliseconds while events keep
    // being processed: every top-level widget is disabled and the wait
    // cursor shown, then events run in rounds of 100 ms.
    static void halt(int iMilliseconds);
};

} // namespace Vek
