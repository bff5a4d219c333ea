/*
 * Decodes the video formats of two inputs and two outputs from one Discover answer. Each signal
 * has a ten-byte block, starting at 1, 11, 21 and 31, and the four groups of getters read the same
 * offsets within their block. The getters do not check isValid themselves.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_VideoFormat.h"

namespace Vek {

tr40Response_Discover_VideoFormat::tr40Response_Discover_VideoFormat()
{
    setUp(staticMetaObject, Command_Discover,
          QVector<int>{DiscoverParameter_VideoFormat} + QVector<int>(40, 0));
}

tr40Response_Discover_VideoFormat::~tr40Response_Discover_VideoFormat() = default;

// The code byte plus four blocks of ten make 41.
bool tr40Response_Discover_VideoFormat::isValid() const
{
    return parametersCount() == 41 && parameter0() == DiscoverParameter_VideoFormat;
}

// Width is at block offset 0 and height at 2; the bytes 128, 7 give 128 + 7 * 256 = 1920.
QSize tr40Response_Discover_VideoFormat::input1Resolution() const
{
    return QSize(parameterLE16(1), parameterLE16(3));
}

int tr40Response_Discover_VideoFormat::input1Format() const
{
    return parameter(5);
}

int tr40Response_Discover_VideoFormat::input1Mode() const
{
    return parameter(6);
}

// The rate sits at block offset 6. Dividing by 1000.0 rather than 1000 keeps the fraction: 59940
// becomes 59.94.
double tr40Response_Discover_VideoFormat::input1Fps() const
{
    return parameterLE32(7) / 1000.0;
}

QSize tr40Response_Discover_VideoFormat::input2Resolution() const
{
    return QSize(parameterLE16(11), parameterLE16(13));
}

int tr40Response_Discover_VideoFormat::input2Format() const
{
    return parameter(15);
}

int tr40Response_Discover_VideoFormat::input2Mode() const
{
    return parameter(16);
}

double tr40Response_Discover_VideoFormat::input2Fps() const
{
    return parameterLE32(17) / 1000.0;
}

QSize tr40Response_Discover_VideoFormat::outputResolution() const
{
    return QSize(parameterLE16(21), parameterLE16(23));
}

int tr40Response_Discover_VideoFormat::outputFormat() const
{
    return parameter(25);
}

int tr40Response_Discover_VideoFormat::outputMode() const
{
    return parameter(26);
}

double tr40Response_Discover_VideoFormat::outputFps() const
{
    return parameterLE32(27) / 1000.0;
}

QSize tr40Response_Discover_VideoFormat::multiviewerResolution() const
{
    return QSize(parameterLE16(31), parameterLE16(33));
}

int tr40Response_Discover_VideoFormat::multiviewerFormat() const
{
    return parameter(35);
}

int tr40Response_Discover_VideoFormat::multiviewerMode() const
{
    return parameter(36);
}

double tr40Response_Discover_VideoFormat::multiviewerFps() const
{
    return parameterLE32(37) / 1000.0;
}

} // namespace Vek
