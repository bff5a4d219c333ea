#pragma once

namespace Vek {

// The program's wiring of the models to the managers that act on their
// changes, done once at start after the models and managers are registered.
class tr4cUtilsWiring
{
public:
    // Connects the runtime and backend model signals to the communicator's
    // slots (all but the two trigger slots: the triggers dialog sends those
    // itself). The models and the communicator must be registered.
    static void wireCommunicator();
    // Connects the backend model's firmware signal and the firmware
    // connection's signals to the firmware manager. The backend model and
    // the firmware managers must be registered.
    static void wireFirmware();
};

} // namespace Vek
