// Renders one SVG drawing to PNG at a given size, and optionally its state
// variants, so that every picture of the suite is drawn once, as a vector
// source, and its states stay consistent with it.
//
//   vek-render-picture <drawing.svg> <width>x<height> <picture.png> [<variant> <picture.png>]...
//
// Variants: active, selected, hover, disabled (see variant() below).

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

// The look's accent and its lighter form for selected items.
const QColor Accent(0xff, 0x84, 0x00);
const QColor AccentLight(0xff, 0xb4, 0x5e);

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Applies a colour function to every pixel, keeping the pixel's alpha.
QImage mapPixels(const QImage& source, const std::function<QColor(const QColor&)>& map)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QColor mapped = map(QColor::fromRgba(line[x]));
            line[x] = qRgba(mapped.red(), mapped.green(), mapped.blue(), mapped.alpha());
        }
    }
    return image;
}

double luminance(const QColor& colour)
{
    return (0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue()) / 255.0;
}

// The drawing's shading carried over to one colour: dark parts stay dark,
// light parts take the colour.
QColor tint(const QColor& pixel, const QColor& colour)
{
    const double level = 0.25 + 0.75 * luminance(pixel);
    return QColor(qBound(0, int(colour.red() * level), 255), qBound(0, int(colour.green() * level), 255),
                  qBound(0, int(colour.blue() * level), 255), pixel.alpha());
}

bool variant(const QString& name, const QImage& base, QImage* result)
{
    if (name == QLatin1String("active")) {
        *result = mapPixels(base, [](const QColor& c) { return tint(c, Accent); });
    } else if (name == QLatin1String("selected")) {
        *result = mapPixels(base, [](const QColor& c) { return tint(c, AccentLight); });
    } else if (name == QLatin1String("hover")) {
        // A third of the way to white.
        *result = mapPixels(base, [](const QColor& c) {
            return QColor(c.red() + (255 - c.red()) / 3, c.green() + (255 - c.green()) / 3,
                          c.blue() + (255 - c.blue()) / 3, c.alpha());
        });
    } else if (name == QLatin1String("disabled")) {
        // Grey, dimmed and faded, so a disabled control reads as such on
        // the dark windows.
        *result = mapPixels(base, [](const QColor& c) {
            const int grey = int(40 + 80 * luminance(c));
            return QColor(grey, grey + 2, grey + 6, c.alpha() * 55 / 100);
        });
    } else {
        return false;
    }
    return true;
}

bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed, only the fonts of the drawings' texts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3 || arguments.size() % 2 == 0) {
        err() << "usage: vek-render-picture <drawing.svg> <width>x<height> <picture.png>"
                 " [active|selected|hover|disabled <picture.png>]..." << Qt::endl;
        return 2;
    }

    const QStringList size = arguments.at(1).split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const int width = size.value(0).toInt(&widthOk);
    const int height = size.value(1).toInt(&heightOk);
    if (size.size() != 2 || !widthOk || !heightOk || width <= 0 || height <= 0) {
        err() << "bad size: " << arguments.at(1) << Qt::endl;
        return 2;
    }

    QSvgRenderer renderer(arguments.at(0));
    if (!renderer.isValid()) {
        err() << "cannot read the drawing " << arguments.at(0) << Qt::endl;
        return 1;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!save(image, arguments.at(2)))
        return 1;

    for (int i = 3; i + 1 < arguments.size(); i += 2) {
        QImage derived;
        if (!variant(arguments.at(i), image, &derived)) {
            err() << "unknown variant: " << arguments.at(i) << Qt::endl;
            return 2;
        }
        if (!save(derived, arguments.at(i + 1)))
            return 1;
    }
    return 0;
}
