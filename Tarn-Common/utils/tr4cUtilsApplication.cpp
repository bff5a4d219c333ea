/*
 * Answers questions about a track from the backend and runtime models, and draws the grid
 * placeholder picture. Each model query holds the matching locker while it looks up its item, and
 * falls back to a fixed value when the model or item is missing. The track's input is resolved in
 * two stages: the runtime signal type decides which input applies, then the backend supplies that
 * input's resolution. The grid brush and pen are shared by the whole process.
 */
#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataBackendColor.h"
#include "Tarn-Common/data/tr4cDataBackendInput.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "common/utils/tcLog.h"

#include <QCoreApplication>
#include <QList>
#include <QPainter>

namespace Vek {

namespace {

struct ColorFlags
{
    // Zero defaults stand for a missing model or item, so both frame checks below fail on it
    // without a test of their own.
    quint32 start = 0;
    quint32 current = 0;
    quint32 end = 0;
};

// The flags of one frame's backend "Color" item; 0 without model or item.
ColorFlags colorFlags(int track, int index)
{
    const tr4cDataBackendColor* color = nullptr;
    {
        tr4cLockerBackend locker;
        if (const tr4cModelBackend* model = tr4cLockerBackend::model())
            color = model->color(track, index);
    }
    ColorFlags flags;
    if (color) {
        flags.start = color->startFlags();
        flags.current = color->currentFlags();
        flags.end = color->endFlags();
    }
    return flags;
}

// Created before main runs; the pen can be replaced.
QBrush s_gridBrush(Qt::gray, Qt::SolidPattern);
QPen s_gridPen(Qt::black);

constexpr quint32 VisibleBit = 0x1;

} // namespace

bool tr4cUtilsApplication::isFramesColorAll(int iTrack)
{
    // The first frame that does not match ends the loop. Each frame's lookup takes the backend
    // lock anew, so the frames are not read under one continuous lock.
    for (int i = 0; i < tr4cTypes::FrameCount; ++i) {
        const ColorFlags flags = colorFlags(iTrack, i);
        if (!(flags.start & VisibleBit) || !(flags.current & VisibleBit) || !(flags.end & VisibleBit))
            return false;
    }
    return true;
}

bool tr4cUtilsApplication::isFramesColorStartOnly(int iTrack)
{
    for (int i = 0; i < tr4cTypes::FrameCount; ++i) {
        const ColorFlags flags = colorFlags(iTrack, i);
        if (!(flags.start & VisibleBit) || (flags.current & VisibleBit) || (flags.end & VisibleBit))
            return false;
    }
    return true;
}

void tr4cUtilsApplication::halt(int iMilliseconds)
{
    // Passes no wait function, so the rounds use the default one.
    tr4cInterfaceGui::halt(iMilliseconds);
}

QBrush tr4cUtilsApplication::gridBrush()
{
    return s_gridBrush;
}

QPen tr4cUtilsApplication::gridPen()
{
    return s_gridPen;
}

void tr4cUtilsApplication::setGridPen(const QPen& rPen)
{
    // Affects only pixmaps drawn afterwards; those already returned keep their lines.
    s_gridPen = rPen;
}

QPixmap tr4cUtilsApplication::gridPixmap(const QSize& rSize)
{
    QPixmap pixmap(rSize);
    // An empty size gives a null pixmap, which a painter cannot draw on.
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), s_gridBrush);
    painter.setPen(s_gridPen);

    // Coordinates as doubles, truncated when a line is drawn.
    const double w = rSize.width();
    const double h = rSize.height();
    const auto line = [&painter](double x1, double y1, double x2, double y2) {
        painter.drawLine(int(x1), int(y1), int(x2), int(y2));
    };
    // For a size of 101x50 the middle lines lie at y = 25 and at x = 50, truncated from 50.5.
    line(0, h / 2, w, h / 2);
    line(w / 2, 0, w / 2, h);

    // A cross arm is a fifth of a quarter: at width 400 the left centres are at x = 100 with dx =
    // 20, so their horizontal strokes run from 80 to 120.
    const double dx = (w / 4) / 5;
    const double dy = (h / 4) / 5;
    const QPointF centres[] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
    for (const QPointF& c : centres) {
        line(c.x() - dx, c.y(), c.x() + dx, c.y());
        line(c.x(), c.y() - dy, c.x(), c.y() + dy);
    }
    return pixmap;
}

QSize tr4cUtilsApplication::inputResolution(int iTrack)
{
    int input = iTrack;
    // Only tracks 0 and 1 get here, so the result is always the other of the two: track 1 reads
    // input 0. The runtime lock taken by this check is released before the backend lock below is
    // acquired.
    if (isSecondInput(iTrack))
        input = 1 - iTrack;
    tr4cLockerBackend locker;
    const tr4cModelBackend* model = tr4cLockerBackend::model();
    const tr4cDataBackendInput* item = model ? model->input(input) : nullptr;
    return item ? item->resolution() : QSize(-1, -1);
}

int tr4cUtilsApplication::signalInput1Type()
{
    tr4cLockerRuntime locker;
    const tr4cModelRuntime* model = tr4cLockerRuntime::model();
    const tr4cDataRuntimeSignalInput1* item = model ? model->signalInput1() : nullptr;
    return item ? int(item->type()) : 0;
}

int tr4cUtilsApplication::signalInput2Type()
{
    tr4cLockerRuntime locker;
    const tr4cModelRuntime* model = tr4cLockerRuntime::model();
    const tr4cDataRuntimeSignalInput2* item = model ? model->signalInput2() : nullptr;
    return item ? int(item->type()) : 0;
}

bool tr4cUtilsApplication::isSecondInput1()
{
    return signalInput1Type() == tr4cTypes::InputType_SecondInput;
}

bool tr4cUtilsApplication::isSecondInput2()
{
    return signalInput2Type() == tr4cTypes::InputType_SecondInput;
}

bool tr4cUtilsApplication::isSecondInput(int iTrack)
{
    switch (iTrack) {
    case 0:
        return isSecondInput1();
    case 1:
        return isSecondInput2();
    default:
        // Keeps inputResolution() from computing a negative index, such as 1 - 2 = -1 for track 2.
        return false;
    }
}

} // namespace Vek
