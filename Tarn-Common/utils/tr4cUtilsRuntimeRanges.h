#pragma once

namespace Vek {

class tr4cModelRuntime;

// The ranges of the runtime values that go to the device, in one place: the
// communicator sends nothing outside them, and a session load brings the
// file's values into them. A value that is no number (NaN, an infinity)
// counts as the item's default. The ends are the telegrams' limits
// (tr40UtilsTelegramLimits).
class tr4cUtilsRuntimeRanges
{
public:
    // X or Y of a frame or of its animation's end: -1..1 across the canvas.
    static double position(double dValue);
    // Width and height in canvas pixels: at least one, at most the canvas.
    static double width(double dValue);
    static double height(double dValue);
    // The animation speed: the speed telegram carries 12 bits.
    static int speed(int iValue);
    // Trigger and GPO bit sets: one byte.
    static int bits(int iValue);
    // Multiviewer output assignment: 0 or 1.
    static int assignment(int iValue);

    // Brings every value of the model that goes to the device into its
    // range, without commits; true when one had to change.
    static bool correct(tr4cModelRuntime& rModel);
};

} // namespace Vek
