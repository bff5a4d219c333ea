/*
 * Describes a data item that pairs a source rectangle with a destination rectangle, each split
 * into a size and a position. Both sizes default to -1 by -1, which QSizeF reports as invalid,
 * whereas 0 by 0 would count as valid. Both positions default to the origin, so only the sizes
 * show an unset rectangle.
 */
#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

#include <QPointF>
#include <QSizeF>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_FRAME_MAXIMIZE_KEYS(GET_SET, SET_ONLY)                                                        \
    GET_SET( SourceSize,          sourceSize,          setSourceSize,          "QSizeF",  QSizeF,  QSizeF(-1.0, -1.0))  \
    GET_SET( SourcePosition,      sourcePosition,      setSourcePosition,      "QPointF", QPointF, QPointF(0.0, 0.0))   \
    GET_SET( DestinationSize,     destinationSize,     setDestinationSize,     "QSizeF",  QSizeF,  QSizeF(-1.0, -1.0))  \
    GET_SET( DestinationPosition, destinationPosition, setDestinationPosition, "QPointF", QPointF, QPointF(0.0, 0.0))

namespace Vek {

// Source and destination geometry of one frame.
class tr4cDataBackendFrameMaximize : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendFrameMaximize)
public:
    tr4cDataBackendFrameMaximize();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_FRAME_MAXIMIZE_KEYS)
};

} // namespace Vek
