/*
 * Brings runtime values into the ranges the telegrams can carry. The small functions clamp one
 * number each; correct() walks the tracks and frames of a model and sends each value through the
 * matching function by way of correctValue(), which reads, clamps and writes back only on a
 * difference. The single results are or-ed into one flag for the caller. The geometry defaults are
 * read once from a default-constructed frame and kept for later calls.
 */
#include "Tarn-Common/utils/tr4cUtilsRuntimeRanges.h"

#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"

#include <QtGlobal>

#include <cmath>

namespace Vek {

namespace {

using Limits = tr40UtilsTelegramLimits;

// The item's own default stands in for a value that is no number.
double bounded(double dValue, double dMinimum, double dMaximum, double dDefault)
{
    // The finite test comes first, because clamping would pin an infinity to one end of the range;
    // here NaN and both infinities give the default instead.
    return std::isfinite(dValue) ? qBound(dMinimum, dValue, dMaximum) : dDefault;
}

// Sets the value brought into range; true when it changed (NaN included).
template <class Item, class Value, class Getter, class Setter>
bool correctValue(Item& rItem, Getter get, Setter set, Value (*range)(Value))
{
    const Value value = (rItem.*get)();
    const Value corrected = range(value);
    // NaN compares unequal even to itself, so a NaN cannot slip through here as unchanged and its
    // replacement is written.
    if (corrected == value)
        return false;
    (rItem.*set)(corrected);
    return true;
}

template <class Item>
bool correctGeometry(Item* pItem)
{
    // An item the model does not have counts as unchanged, so correct() can pass the frame pointer
    // on untested.
    if (!pItem)
        return false;
    // The |= evaluates its right side each time, unlike ||, so a changed x does not keep y, width
    // and height from being corrected.
    bool changed = false;
    changed |= correctValue(*pItem, &Item::x, &Item::setX, &tr4cUtilsRuntimeRanges::position);
    changed |= correctValue(*pItem, &Item::y, &Item::setY, &tr4cUtilsRuntimeRanges::position);
    changed |= correctValue(*pItem, &Item::width, &Item::setWidth, &tr4cUtilsRuntimeRanges::width);
    changed |= correctValue(*pItem, &Item::height, &Item::setHeight, &tr4cUtilsRuntimeRanges::height);
    return changed;
}

} // namespace

double tr4cUtilsRuntimeRanges::position(double dValue)
{
    // Built on the first call only. An animation's geometry falls back to this frame default too,
    // since correctGeometry() uses the same functions for both.
    static const double fallback = tr4cDataRuntimeFrame().x();
    return bounded(dValue, Limits::PositionMinimum, Limits::PositionMaximum, fallback);
}

double tr4cUtilsRuntimeRanges::width(double dValue)
{
    static const double fallback = tr4cDataRuntimeFrame().width();
    return bounded(dValue, Limits::SizeMinimum, Limits::CanvasWidth, fallback);
}

double tr4cUtilsRuntimeRanges::height(double dValue)
{
    static const double fallback = tr4cDataRuntimeFrame().height();
    return bounded(dValue, Limits::SizeMinimum, Limits::CanvasHeight, fallback);
}

int tr4cUtilsRuntimeRanges::speed(int iValue)
{
    // Integers need no finite test: -5 becomes 0, and a value above the maximum becomes the
    // maximum.
    return qBound(0, iValue, Limits::SpeedMaximum);
}

int tr4cUtilsRuntimeRanges::bits(int iValue)
{
    return qBound(0, iValue, Limits::BitsMaximum);
}

int tr4cUtilsRuntimeRanges::assignment(int iValue)
{
    return qBound(0, iValue, Limits::AssignmentMaximum);
}

bool tr4cUtilsRuntimeRanges::correct(tr4cModelRuntime& rModel)
{
    bool changed = false;
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        for (int frame = 0; frame < tr4cTypes::FrameCount; ++frame) {
            changed |= correctGeometry(rModel.frame(track, frame));
            if (tr4cDataRuntimeAnimation* animation = rModel.animation(track, frame)) {
                changed |= correctGeometry(animation);
                changed |= correctValue(*animation, &tr4cDataRuntimeAnimation::speed,
                                        &tr4cDataRuntimeAnimation::setSpeed, &tr4cUtilsRuntimeRanges::speed);
            }
            if (tr4cDataRuntimeTriggers* triggers = rModel.triggers(track, frame))
                changed |= correctValue(*triggers, &tr4cDataRuntimeTriggers::triggers,
                                        &tr4cDataRuntimeTriggers::setTriggers, &tr4cUtilsRuntimeRanges::bits);
        }
        // The GPO outputs and the multiviewer are corrected once per track, outside the frame
        // loop; the GPO item is the one at index 0.
        if (tr4cDataRuntimeGpoOutputs* gpo = rModel.gpoOutputs(track, 0))
            changed |= correctValue(*gpo, &tr4cDataRuntimeGpoOutputs::gpoOutputs,
                                    &tr4cDataRuntimeGpoOutputs::setGpoOutputs, &tr4cUtilsRuntimeRanges::bits);
        if (tr4cDataRuntimeMultiviewer* multiviewer = rModel.multiviewer(track))
            changed |= correctValue(*multiviewer, &tr4cDataRuntimeMultiviewer::assignment,
                                    &tr4cDataRuntimeMultiviewer::setAssignment, &tr4cUtilsRuntimeRanges::assignment);
    }
    return changed;
}

} // namespace Vek
