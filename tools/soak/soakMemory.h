#pragma once

// The soak programs' memory readings: this process's resident size and the
// trend of a series of readings.

#include <QFile>
#include <QList>

namespace Vek {

// Resident set size of this process in KiB, -1 when unknown.
inline qint64 residentKiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Least-squares slope of the readings from index iFrom on, per reading;
// 0 with fewer than two.
inline double residentSlope(const QList<qint64>& rReadings, int iFrom)
{
    const int n = rReadings.size() - iFrom;
    if (iFrom < 0 || n < 2)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = iFrom; i < rReadings.size(); ++i) {
        sx += i;
        sy += double(rReadings.at(i));
        sxx += double(i) * i;
        sxy += double(i) * double(rReadings.at(i));
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

} // namespace Vek
