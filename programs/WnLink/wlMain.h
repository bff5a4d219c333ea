#pragma once

namespace Vek {

// The device manager's entry: everything the program does from its start to
// its end, so that main() is one call and a test can drive it.
class wlMain
{
public:
    // The value the event loop returned. A second copy of the program ends
    // the process with 0 inside.
    static int run(int& argc, char** argv);
};

} // namespace Vek
