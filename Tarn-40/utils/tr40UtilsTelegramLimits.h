#pragma once

namespace Vek {

// What the device takes in its setting telegrams, written once. The callers
// of the engine keep their values within these limits (the runtime values
// through tr4cUtilsRuntimeRanges), and the device client and the track
// views read the device's values against the same ones.
class tr40UtilsTelegramLimits
{
public:
    // The canvas on which the device places frames, in pixels: a track
    // rectangle's edges lie from 0 to the width or height less one.
    static constexpr int CanvasWidth = 7680;
    static constexpr int CanvasHeight = 4320;
    // A rectangle covers one pixel at least.
    static constexpr int SizeMinimum = 1;
    // A frame's position within its free travel on the canvas, as the
    // models keep it: flush left or top to flush right or bottom.
    static constexpr double PositionMinimum = -1.0;
    static constexpr double PositionMaximum = 1.0;
    // The first speed of a track speed travels in 12 bits.
    static constexpr int SpeedMaximum = 0x0FFF;
    // Trigger and GPO bit sets travel in one byte.
    static constexpr int BitsMaximum = 0xFF;
    // The multiviewer's output assignment as the models count it: the first
    // or the second output.
    static constexpr int AssignmentMaximum = 1;
    // Preset slots, numbered from 1.
    static constexpr int PresetSlots = 4;
};

} // namespace Vek
