#pragma once

// Pixel probes on grabbed widgets.

#include <QImage>

namespace Vek {

// The mean grey level (0 black to 255 white) of the picture.
inline int meanGray(const QImage& rImage)
{
    qint64 sum = 0;
    for (int y = 0; y < rImage.height(); ++y) {
        for (int x = 0; x < rImage.width(); ++x)
            sum += qGray(rImage.pixel(x, y));
    }
    return int(sum / qMax(1, rImage.width() * rImage.height()));
}

} // namespace Vek
