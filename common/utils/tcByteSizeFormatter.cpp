#include "common/utils/tcByteSizeFormatter.h"

#include "common/utils/tcLog.h"

#include <cmath>
#include <limits>

namespace Vek {

namespace {

// Sizes of 0 or less have no logarithm. They take the step of the lowest
// exponent, beyond every unit.
constexpr quint32 s_stepWithoutUnit = 10 * (quint32(std::numeric_limits<qint32>::min()) / 10);

} // namespace

quint32 tcByteSizeFormatter::step(qint64 size)
{
    if (size <= 0)
        return s_stepWithoutUnit;
    // Finite and between 0 and 63 here. The double logarithm may round up
    // just below a power of two, which then already counts in the next unit.
    const int exponent = int(std::log(double(size)) / std::log(2.0));
    return 10 * (quint32(exponent) / 10);
}

QString tcByteSizeFormatter::unit(qint64 size)
{
    const quint32 sizeStep = step(size);
    switch (sizeStep) {
    case 0:
        return tr("B");
    case 10:
        return tr("KB");
    case 20:
        return tr("MB");
    case 30:
        return tr("GB");
    case 40:
        return tr("TB");
    case 50:
        return tr("PB");
    case 60:
        return tr("EB");
    default:
        TC_WARNING() << "Invalid 'exponent' value:" << sizeStep;
        return QString();
    }
}

QString tcByteSizeFormatter::value(qint64 size, int precision)
{
    const quint32 sizeStep = step(size);
    // Without a unit the divisor is unbounded and the value is zero.
    const float number = sizeStep == s_stepWithoutUnit
            ? 0.0f
            : float(size) / float(std::ldexp(1.0, int(sizeStep)));
    return QStringLiteral("%1").arg(double(number), 0, 'f', precision);
}

} // namespace Vek
