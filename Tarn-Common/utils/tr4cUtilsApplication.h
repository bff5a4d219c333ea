#pragma once

namespace Vek {

// Process-wide helpers of the configuration application.
class tr4cUtilsApplication
{
public:
    // Registers the meta types of values that travel in variants and queued
    // signals: the application's enumerations first, then the few library
    // types. A name that already has an id becomes an alias of it.
    static void registerMetaTypes();

    // Registers the application's 44 value converters, once, before any
    // document is read. The converters are never deleted.
    static void registerConverters();

    // True when each of the track's four frames has bit 0 set in the start,
    // current and end flags of its backend "Color" item; false when the
    // model or an item is missing.
    static bool isFramesColorAll(int iTrack);
    // True when each frame has bit 0 set in the start flags only.
    static bool isFramesColorStartOnly(int iTrack);

    // Freezes the user interface for the milliseconds while events keep
    // being processed, in rounds of 100 ms; what is frozen is up to the
    // installed tr4cInterfaceGui (the application's: every top-level widget
    // disabled and the wait cursor shown).
    static void halt(int iMilliseconds);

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
