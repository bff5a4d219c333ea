/*
 * Answers what picture size, scan mode and rate belong to a numeric video format code, from a
 * fixed table. The lookup is a linear search that stops at the first row with the code and copies
 * that row out.
 */
#include "tools/simulator/simVideoFormat.h"

namespace Vek {

namespace {

struct Format
{
    int code;
    int width;
    int height;
    int mode; // 0 progressive, 1 interlaced
    // Thousandths of a hertz keep 59.94 Hz a whole number, 59940. Interlaced rows hold the field
    // rate: 1080i50 has 50000, not 25000.
    int millihertz;
};

const Format Formats[] = {
    { 2, 720, 576, 1, 50000 },     // PAL
    { 3, 720, 486, 1, 59940 },     // NTSC
    { 4, 1920, 1080, 1, 50000 },   // 1080i50
    { 5, 1920, 1080, 1, 59940 },   // 1080i59.94
    { 6, 1920, 1080, 1, 60000 },   // 1080i60
    { 7, 1280, 720, 0, 50000 },    // 720p50
    { 8, 1280, 720, 0, 59940 },    // 720p59.94
    { 9, 1280, 720, 0, 60000 },    // 720p60
    { 10, 1920, 1080, 0, 50000 },  // 1080p50
    { 11, 1920, 1080, 0, 59940 },  // 1080p59.94
    { 12, 1920, 1080, 0, 60000 },  // 1080p60
    { 13, 1920, 1080, 0, 24000 },  // 1080p24
    { 14, 1920, 1080, 0, 25000 },  // 1080p25
    { 15, 1920, 1080, 0, 29970 },  // 1080p29.97
    { 16, 1920, 1080, 0, 30000 },  // 1080p30
    { 17, 3840, 2160, 0, 23976 },  // 2160p23.98
    { 18, 3840, 2160, 0, 24000 },  // 2160p24
    { 19, 3840, 2160, 0, 25000 },  // 2160p25
    { 20, 3840, 2160, 0, 29970 },  // 2160p29.97
    { 21, 3840, 2160, 0, 30000 },  // 2160p30
    { 22, 3840, 2160, 0, 50000 },  // 2160p50
    { 23, 3840, 2160, 0, 59940 },  // 2160p59.94
    { 24, 3840, 2160, 0, 60000 },  // 2160p60
    { 25, 720, 480, 1, 59940 },    // NTSC 480
    { 26, 720, 576, 1, 50000 },    // PAL 16:9
    { 27, 720, 480, 1, 59940 },    // NTSC 16:9
};

} // namespace

bool simVideoFormat::describe(int iFormat, int& rWidth, int& rHeight, int& rMode, int& rMillihertz)
{
    for (const Format& format : Formats) {
        if (format.code == iFormat) {
            rWidth = format.width;
            rHeight = format.height;
            rMode = format.mode;
            rMillihertz = format.millihertz;
            return true;
        }
    }
    // The four outputs are left as they were here, for instance for code 1 or 28, so a caller must
    // look at the result before using them.
    return false;
}

} // namespace Vek
