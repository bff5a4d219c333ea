#pragma once

namespace Vek {

// The picture geometry and rate behind a video format code of the protocol.
class simVideoFormat
{
public:
    // Fills the fields for a format with a fixed geometry; false for no
    // signal, custom, not connected and unknown codes.
    static bool describe(int iFormat, int& rWidth, int& rHeight, int& rMode, int& rMillihertz);
};

} // namespace Vek
