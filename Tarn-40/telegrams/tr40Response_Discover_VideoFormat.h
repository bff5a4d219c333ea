#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

#include <QSize>

namespace Vek {

// Answer to Discover(VideoFormat): p0 = 49, then ten bytes each for input 1,
// input 2, the output and the multiviewer output: width and height
// (little-endian 16 bits), VideoFormat, VideoMode, frame rate in
// thousandths (little-endian 32 bits).
class tr40Response_Discover_VideoFormat : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_Discover_VideoFormat();
    ~tr40Response_Discover_VideoFormat() override;

    bool isValid() const override;

    QSize input1Resolution() const;
    int input1Format() const;
    int input1Mode() const;
    double input1Fps() const;
    QSize input2Resolution() const;
    int input2Format() const;
    int input2Mode() const;
    double input2Fps() const;
    QSize outputResolution() const;
    int outputFormat() const;
    int outputMode() const;
    double outputFps() const;
    QSize multiviewerResolution() const;
    int multiviewerFormat() const;
    int multiviewerMode() const;
    double multiviewerFps() const;
};

} // namespace Vek
