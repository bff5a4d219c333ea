#pragma once

#include <QBrush>
#include <QPen>
#include <QPixmap>
#include <QSize>

namespace Vek {

// Process-wide helpers of the configuration application.
class tr4cUtilsApplication
{
public:
    // Registers the meta types of values that travel in variants and queued
    // signals: the application's enumerations first, then the few library
    // types. A name that already has an id becomes an alias of it.
    static void registerMetaTypes();

    // Registers the application's 44 value converters, once, before any
    // document is read. The converters are never deleted.
    static void registerConverters();

    // True when each of the track's four frames has bit 0 set in the start,
    // current and end flags of its backend "Color" item; false when the
    // model or an item is missing.
    static bool isFramesColorAll(int iTrack);
    // True when each frame has bit 0 set in the start flags only.
    static bool isFramesColorStartOnly(int iTrack);

    // Freezes the user interface for the milliseconds while events keep
    // being processed, in rounds of 100 ms; what is frozen is up to the
    // installed tr4cInterfaceGui (the application's: every top-level widget
    // disabled and the wait cursor shown).
    static void halt(int iMilliseconds);

    // Makes UTF-8 the codec for the locale.
    static void setCodecForLocale();

    // Drawing state of the grid placeholder picture: a solid gray brush and
    // a black pen; the track views replace the pen when they resize.
    static QBrush gridBrush();
    static QPen gridPen();
    static void setGridPen(const QPen& rPen);
    // The grid placeholder: the brush's fill, lines through the middle and
    // four small crosses at the quarter points.
    static QPixmap gridPixmap(const QSize& rSize);

    // The resolution of the input that the track shows: the other track's
    // input when this one takes the second input; (-1, -1) when the model
    // or the item is missing.
    static QSize inputResolution(int iTrack);

    // Runtime "Type" of SignalInput1 / SignalInput2; 0 when missing.
    static int signalInput1Type();
    static int signalInput2Type();
    static bool isSecondInput1();
    static bool isSecondInput2();
    // Track 0 or 1 takes the other track's input; false for other tracks.
    static bool isSecondInput(int iTrack);
};

} // namespace Vek
