/*
 * Checks the conversion between values and text for types made of several parts, whose text nests
 * the text of other types in parentheses, as in "0.500000,(255,0,0,255)" for a gradient stop.
 * Tables of type, value and text drive write() and read(), and the rows of addBothWays() run
 * through both. The helpers at the top build gradients in the form the reader produces and compare
 * them field by field, since the usual comparisons do not suit them. Further tests cover the
 * coordinate mode, the empty gradient and texture brushes loaded from a file.
 */
#include "tcConverterTestSet.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QTemporaryDir>
#include <QVector3D>
#include <QtTest>

#include <limits>

using namespace Vek;

namespace {

// The text of redBlue(), so the two must change together. Inside a gradient the list gets one more
// pair of parentheses, which the rows add around it.
const QString s_redBlueStops = QStringLiteral("(0.000000,(255,0,0,255)),(1.000000,(0,0,255,255))");

QGradientStops redBlue()
{
    return {{0.0, QColor(255, 0, 0)}, {1.0, QColor(0, 0, 255)}};
}

// Reading gives object-bounding mode, while a new gradient starts in logical mode, so an expected
// value has to be switched to match. Returning the base type drops nothing, because QGradient
// itself holds the geometry.
template <class Kind>
QGradient objectBounding(Kind gradient, QGradient::Spread spread, const QGradientStops& stops = redBlue())
{
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setSpread(spread);
    gradient.setStops(stops);
    return gradient;
}

QGradient linear()
{
    return objectBounding(QLinearGradient(0, 0, 1, 0), QGradient::PadSpread);
}

// A gradient's type, spread, modes, stops and the geometry of its type.
// Neither QVariant (byte for byte) nor QGradient's own comparison (the
// conical fields of a gradient of no type) may be used: Qt leaves the
// geometry of a gradient of no type uninitialised.
template <class Kind>
Kind asKind(const QGradient& gradient)
{
    // The accessors for points, radius and angle exist only in the derived classes, which add no
    // data of their own. Assigning the base part therefore carries over the geometry as well as
    // the type, so Kind must fit gradient.type().
    Kind kind;
    static_cast<QGradient&>(kind) = gradient;
    return kind;
}

bool sameGradient(const QGradient& a, const QGradient& b)
{
    // The types have to match before the switch, because it looks only at the type of a and then
    // reads both gradients as that kind.
    if (a.type() != b.type() || a.spread() != b.spread() || a.coordinateMode() != b.coordinateMode()
        || a.interpolationMode() != b.interpolationMode() || a.stops() != b.stops())
        return false;
    switch (a.type()) {
    case QGradient::LinearGradient: {
        const QLinearGradient la = asKind<QLinearGradient>(a);
        const QLinearGradient lb = asKind<QLinearGradient>(b);
        return la.start() == lb.start() && la.finalStop() == lb.finalStop();
    }
    case QGradient::RadialGradient: {
        const QRadialGradient ra = asKind<QRadialGradient>(a);
        const QRadialGradient rb = asKind<QRadialGradient>(b);
        // Radii are compared exactly, so the rows use numbers such as 0.5 that six decimals
        // represent without loss.
        return ra.center() == rb.center() && ra.focalPoint() == rb.focalPoint() && ra.radius() == rb.radius()
            && ra.focalRadius() == rb.focalRadius();
    }
    case QGradient::ConicalGradient: {
        const QConicalGradient ca = asKind<QConicalGradient>(a);
        const QConicalGradient cb = asKind<QConicalGradient>(b);
        return ca.center() == cb.center() && ca.angle() == cb.angle();
    }
    // Without a type there is no geometry to compare, and the fields checked above decide.
    default:
        return true;
    }
}

// Taking the base class makes the variant hold a QGradient even when a linear or radial gradient
// is passed, which is the type that read() looks for.
QVariant gradientValue(const QGradient& gradient)
{
    return QVariant::fromValue(gradient);
}

} // namespace

// Points, sizes, rectangles, vectors, lists, stops, gradients, brushes and pens.
class tst_tcConvertersComposite : public QObject
{
    Q_OBJECT
private slots:
    void write_data()
    {
        addColumns();
        addBothWays();
        // Writing does not parse text: the string "1,2" is not converted to a point, so a default
        // point is written. The other unconvertible rows follow the same pattern, with -1 for both
        // sides of a size.
        row("point from an unconvertible value") << "QPointF" << QVariant(QStringLiteral("1,2")) << "0.000000,0.000000";
        row("size from an unconvertible value") << "QSize" << QVariant(QStringLiteral("x")) << "-1,-1";
        row("floating size from an unconvertible value")
            << "QSizeF" << QVariant(QStringLiteral("x")) << "-1.000000,-1.000000";
        // The sides are rounded, not cut: 2.4 becomes 2 and 3.6 becomes 4.
        row("size from a floating size") << "QSize" << QVariant(QSizeF(2.4, 3.6)) << "2,4";
        // One side that does not fit an int spoils the whole size, so the valid 2 is not kept.
        row("size from a floating size beyond int") << "QSize" << QVariant(QSizeF(2, 1e300)) << "-1,-1";
        row("size from a floating size with NaN")
            << "QSize" << QVariant(QSizeF(std::numeric_limits<double>::quiet_NaN(), 1)) << "-1,-1";
        row("rectangle from an unconvertible value")
            << "QRectF" << QVariant(3) << "0.000000,0.000000,0.000000,0.000000";
        row("vector from an unconvertible value") << "QVector3D" << QVariant(3) << "0.000000,0.000000,0.000000";
        row("list from an unconvertible value") << "QList<uint>" << QVariant(3) << "";
        row("no gradient") << "QGradient" << gradientValue(tcConverter_QGradient::noGradient()) << "";
        row("gradient from an unconvertible value") << "QGradient" << QVariant(QStringLiteral("LinearGradient")) << "";
        // The text has no field for the coordinate mode. This row is one-way because the gradient
        // would come back in object-bounding mode.
        row("gradient written in logical mode") << "QGradient"
            << gradientValue(QLinearGradient(0, 0, 1, 0)) // default black to white stops
            << "LinearGradient,(0.000000,0.000000),(1.000000,0.000000),"
               "((0.000000,(0,0,0,255)),(1.000000,(255,255,255,255))),PadSpread";
        // Only the style survives; the image is replaced by an empty quoted name.
        row("texture brush keeps no image") << "QBrush" << QVariant(QBrush(solidImage())) << "Texture,''";
        row("brush from a colour") << "QBrush" << QVariant(QColor(1, 2, 3)) << "Solid,(1,2,3,255)";
        // A CMYK colour is written as the empty text, which leaves "()" as the first field and the
        // remaining fields in their places.
        row("pen with a colour that has no text form")
            << "QPen" << QVariant(QPen(QColor::fromCmyk(1, 2, 3, 4)))
            << "(),1.000000,SolidLine,SquareCap,BevelJoin,2.000000";
    }
    void write()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        tcAbstractConverter* converter = m_set.find(type);
        QVERIFY(converter);
        QCOMPARE(converter->toString(value), text);
    }

    void read_data()
    {
        addColumns();
        addBothWays();
        // Missing and malformed numbers count as 0, and the parts that can be read are kept: "x,2"
        // gives (0, 2).
        row("point from one number") << "QPointF" << QVariant(QPointF(1.5, 0)) << "1.5";
        row("point from the empty text") << "QPointF" << QVariant(QPointF()) << "";
        row("point from malformed parts") << "QPointF" << QVariant(QPointF(0, 2)) << "x,2";
        row("size from one number") << "QSize" << QVariant(QSize(640, 0)) << "640";
        // 2147483648 is one more than the largest int, so this part becomes 0 while the height of
        // 1 stays. Writing treats an oversized side differently and gives -1,-1.
        row("size beyond int") << "QSize" << QVariant(QSize(0, 1)) << "2147483648,1";
        row("floating size from one number") << "QSizeF" << QVariant(QSizeF(2.5, 0)) << "2.5";
        row("rectangle from two numbers") << "QRectF" << QVariant(QRectF(1, 2, 0, 0)) << "1,2";
        // 1e300 is a valid double but exceeds the float range of about 3.4e38, and so reads as 0.
        row("vector beyond float range") << "QVector3D" << QVariant(QVector3D(0, 1, 2)) << "1e300,1,2";
        row("list from the empty text") << "QList<uint>" << QVariant::fromValue(QList<uint>()) << "";
        // An empty item is not skipped but becomes 0, so later items keep their positions.
        // Negative and non-numeric items also become 0, and the parentheses around an item may be
        // left out, as the 7 in the next row shows.
        row("list with an empty item") << "QList<uint>" << QVariant::fromValue(QList<uint>{1, 0, 3}) << "(1),,(3)";
        row("list with malformed items") << "QList<uint>" << QVariant::fromValue(QList<uint>{0, 0, 7}) << "(-1),(x),7";
        row("stop from the empty text")
            << "QGradientStop" << QVariant::fromValue(QGradientStop(0, QColor(0, 0, 0, 0))) << "";
        row("stops from the empty text") << "QGradientStops" << QVariant::fromValue(QGradientStops()) << "";
        // Missing stops do not leave the list empty: the gradient gets a single stop at 0 in
        // transparent black, the same value that the empty text gives for one stop.
        row("gradient with only its points")
            << "QGradient"
            << gradientValue(objectBounding(QLinearGradient(0, 0, 1, 0), QGradient::PadSpread,
                                            {{0.0, QColor(0, 0, 0, 0)}}))
            << "LinearGradient,(0,0),(1,0)";
        row("gradient from the empty text")
            << "QGradient"
            << gradientValue(objectBounding(QLinearGradient(0, 0, 0, 0), QGradient::PadSpread,
                                            {{0.0, QColor(0, 0, 0, 0)}}))
            << "";
        row("gradient of an unknown type reads as linear")
            << "QGradient" << gradientValue(linear()) << "Bogus,(0,0),(1,0),(" + s_redBlueStops + "),PadSpread";
        row("gradient with an unknown spread pads")
            << "QGradient" << gradientValue(linear()) << "LinearGradient,(0,0),(1,0),(" + s_redBlueStops + "),Bogus";
        // The points after NoGradient are ignored.
        row("no gradient") << "QGradient" << gradientValue(tcConverter_QGradient::noGradient())
                           << "NoGradient,(0,0),(1,0)";
        // The missing colour is transparent black, as it is for a colour read from the empty text.
        row("solid brush alone") << "QBrush" << QVariant(QBrush(QColor(0, 0, 0, 0))) << "Solid";
        // The unknown name gives NoBrush, and the valid colour behind it is dropped too, since the
        // expected brush is the default one.
        row("brush style in lower case") << "QBrush" << QVariant(QBrush()) << "solid,(255,0,0,255)";
        row("brush from the empty text") << "QBrush" << QVariant(QBrush()) << "";
        // Qt turns a texture brush without an image into no brush.
        row("texture brush alone") << "QBrush" << QVariant(QBrush(QImage())) << "Texture";
        row("texture brush from a missing file")
            << "QBrush" << QVariant(QBrush(QImage())) << "Texture,'/nonexistent/texture.png'";
        // The outer name only says that a gradient follows. The style comes from the nested text,
        // so a linear gradient under "RadialGradient" gives a linear brush.
        row("gradient brush follows the gradient's type")
            << "QBrush" << QVariant(QBrush(linear()))
            << "RadialGradient,(LinearGradient,(0,0),(1,0),(" + s_redBlueStops + "),PadSpread)";
        row("pen from the empty text") << "QPen" << QVariant(emptyPen()) << "";
        // "Dashed", "Round" and "Bevel" are not Qt's keys, so each falls back to value 0: NoPen,
        // FlatCap and MiterJoin.
        row("pen with unknown names") << "QPen" << QVariant(emptyPen()) << "(0,0,0,0),0,Dashed,Round,Bevel,0";
        // Numbers that are not finite count as 0, for the width as well as for the miter limit.
        row("pen with a width that is no number") << "QPen" << QVariant(emptyPen()) << "(0,0,0,0),nan,NoPen,,,inf";
    }
    void read()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        tcAbstractConverter* converter = m_set.find(type);
        QVERIFY(converter);
        const QVariant read = converter->fromString(text);
        QCOMPARE(read.typeName(), value.typeName());
        // Gradients leave through this branch, so the comparison of variants below is not reached
        // for them. On failure both are shown as text, because the comparison itself only yields
        // true or false.
        if (value.userType() == qMetaTypeId<QGradient>()) {
            const QGradient readGradient = read.value<QGradient>();
            const QGradient expected = value.value<QGradient>();
            QVERIFY2(sameGradient(readGradient, expected),
                     qPrintable(converter->toString(read) + QStringLiteral(" != ") + converter->toString(value)));
            return;
        }
        QCOMPARE(read, value);
    }

    // Written in any mode, a gradient reads back in object-bounding mode.
    void gradientReadsObjectBounding()
    {
        QRadialGradient radial(QPointF(10, 20), 30, QPointF(15, 25));
        radial.setStops(redBlue());
        // Makes sure the gradient really starts in the other mode; otherwise the test would prove
        // nothing about the change.
        QCOMPARE(radial.coordinateMode(), QGradient::LogicalMode);
        tcAbstractConverter* converter = m_set.find("QGradient");
        QVERIFY(converter);
        const QGradient read = converter->fromString(converter->toString(gradientValue(radial))).value<QGradient>();
        QCOMPARE(read.type(), QGradient::RadialGradient);
        QCOMPARE(read.coordinateMode(), QGradient::ObjectBoundingMode);
        QCOMPARE(read.stops(), redBlue());
        // Only the mode is altered, so the final comparison also requires that centre, radius,
        // focal point and spread came through unchanged.
        QRadialGradient expected = radial;
        expected.setCoordinateMode(QGradient::ObjectBoundingMode);
        // QGradient's own comparison can be used here because a radial gradient has its geometry
        // set.
        QCOMPARE(read, QGradient(expected));
    }

    // Qt's default gradient leaves its spread uninitialised, and copying it is
    // undefined; the empty gradient the converter gives has it set.
    void noGradientHasItsSpread()
    {
        tcAbstractConverter* converter = m_set.find("QGradient");
        QVERIFY(converter);
        // The bare name is enough, with no points, stops or spread behind it.
        const QGradient read = converter->fromString(QStringLiteral("NoGradient")).value<QGradient>();
        QCOMPARE(read.type(), QGradient::NoGradient);
        QCOMPARE(read.spread(), QGradient::PadSpread);
        QCOMPARE(tcConverter_QGradient::noGradient().spread(), QGradient::PadSpread);
    }

    // The texture field names an image file to load.
    void textureBrushLoadsItsFile()
    {
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        // The name contains a comma, a space and parentheses, which also structure the text
        // format, so reading works only if the quotes protect them.
        const QString fileName = directory.filePath(QStringLiteral("texture, (1).png"));
        QVERIFY(solidImage().save(fileName, "PNG"));
        tcAbstractConverter* converter = m_set.find("QBrush");
        QVERIFY(converter);
        // Double quotes are used here although the writer produces single ones, so the reader has
        // to accept this form as well.
        const QBrush brush = converter->fromString(QStringLiteral("Texture,\"%1\"").arg(fileName)).value<QBrush>();
        QCOMPARE(brush.style(), Qt::TexturePattern);
        // Loading may yield another pixel format, and images of different formats do not compare
        // equal, hence the conversion to the format of solidImage().
        QCOMPARE(brush.textureImage().convertToFormat(QImage::Format_ARGB32), solidImage());
        QCOMPARE(converter->toString(QVariant(brush)), QStringLiteral("Texture,''"));
    }

private:
    static void addColumns()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
    }
    static QTestData& row(const char* name) { return QTest::newRow(name); }

    // A new QImage has uninitialised pixels, so fill() is needed for a repeatable image. The
    // colour is opaque, and PNG is lossless, so saving and loading leave it unchanged.
    static QImage solidImage()
    {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(qRgba(0, 128, 255, 255));
        return image;
    }

    // What every missing field gives: transparent black, no width, the value
    // 0 of every name table and no miter limit.
    static QPen emptyPen()
    {
        QPen pen(QColor(0, 0, 0, 0), 0, Qt::NoPen, Qt::FlatCap, Qt::MiterJoin);
        // The constructor has no argument for the miter limit and leaves Qt's default of 2, which
        // a missing field does not give.
        pen.setMiterLimit(0);
        return pen;
    }

    // Values whose text reads back as the same value.
    static void addBothWays()
    {
        row("point") << "QPointF" << QVariant(QPointF(1.5, -2)) << "1.500000,-2.000000";
        row("floating size") << "QSizeF" << QVariant(QSizeF(640, 480.5)) << "640.000000,480.500000";
        row("size") << "QSize" << QVariant(QSize(640, 480)) << "640,480";
        // The -1 of an invalid size is read back as it stands and not treated as a bad number.
        row("invalid size") << "QSize" << QVariant(QSize()) << "-1,-1";
        row("rectangle") << "QRectF" << QVariant(QRectF(1, 2, 3, 4.5)) << "1.000000,2.000000,3.000000,4.500000";
        row("vector") << "QVector3D" << QVariant(QVector3D(1, 2.5f, -3)) << "1.000000,2.500000,-3.000000";
        // 4294967295 is the largest 32-bit unsigned value and would not fit an int, so it shows
        // that items are handled as unsigned.
        row("list") << "QList<uint>" << QVariant::fromValue(QList<uint>{1, 2, 4294967295u}) << "(1),(2),(4294967295)";
        row("empty list") << "QList<uint>" << QVariant::fromValue(QList<uint>()) << "";
        row("stop") << "QGradientStop" << QVariant::fromValue(QGradientStop(0.5, QColor(255, 0, 0)))
                    << "0.500000,(255,0,0,255)";
        row("stop with an HSV colour")
            << "QGradientStop" << QVariant::fromValue(QGradientStop(0.25, QColor::fromHsvF(0.5, 1, 1, 1)))
            << "0.250000,(0.500000,1.000000,1.000000,1.000000,Hsv)";
        row("stops") << "QGradientStops" << QVariant::fromValue(redBlue()) << s_redBlueStops;
        row("linear gradient") << "QGradient" << gradientValue(linear())
                               << "LinearGradient,(0.000000,0.000000),(1.000000,0.000000),"
                                  "((0.000000,(255,0,0,255)),(1.000000,(0,0,255,255))),PadSpread";
        // The fields are centre, radius, focal point, stops and spread. The focal radius is not
        // among them; it is 0 with this constructor, and sameGradient() would notice any other
        // value.
        row("radial gradient")
            << "QGradient"
            << gradientValue(objectBounding(QRadialGradient(QPointF(0.5, 0.5), 0.5, QPointF(0.25, 0.75)),
                                            QGradient::ReflectSpread))
            << "RadialGradient,(0.500000,0.500000),0.500000,(0.250000,0.750000),(" + s_redBlueStops + "),ReflectSpread";
        row("conical gradient")
            << "QGradient"
            << gradientValue(objectBounding(QConicalGradient(QPointF(0.5, 0.25), 90), QGradient::RepeatSpread))
            << "ConicalGradient,(0.500000,0.250000),90.000000,(" + s_redBlueStops + "),RepeatSpread";
        row("no brush") << "QBrush" << QVariant(QBrush()) << "NoBrush";
        row("solid brush") << "QBrush" << QVariant(QBrush(QColor(255, 0, 0))) << "Solid,(255,0,0,255)";
        row("pattern brush") << "QBrush" << QVariant(QBrush(QColor(0, 128, 0, 64), Qt::Dense3Pattern))
                             << "Dense3,(0,128,0,64)";
        row("brush with an HSL colour")
            << "QBrush" << QVariant(QBrush(QColor::fromHslF(0.25, 0.2, 0.6, 1), Qt::DiagCrossPattern))
            << "DiagCross,(0.250000,0.200000,0.600000,1.000000,Hsl)";
        // The brush repeats the gradient's type as its style name and then nests the whole text of
        // the gradient in parentheses.
        row("gradient brush") << "QBrush" << QVariant(QBrush(linear()))
                              << "LinearGradient,(LinearGradient,(0.000000,0.000000),(1.000000,0.000000),"
                                 "((0.000000,(255,0,0,255)),(1.000000,(0,0,255,255))),PadSpread)";
        row("default pen") << "QPen" << QVariant(QPen())
                           << "(0,0,0,255),1.000000,SolidLine,SquareCap,BevelJoin,2.000000";
        // The values differ from the default pen in each field, so a field that is skipped or
        // swapped shows up in the text.
        QPen pen(QColor(255, 0, 0, 128), 2.5, Qt::DashDotLine, Qt::RoundCap, Qt::SvgMiterJoin);
        pen.setMiterLimit(4);
        row("styled pen") << "QPen" << QVariant(pen)
                          << "(255,0,0,128),2.500000,DashDotLine,RoundCap,SvgMiterJoin,4.000000";
    }

    tcConverterTestSet m_set;
};

// A core application suffices because the textures are QImage objects; a QPixmap would need a GUI
// application.
QTEST_GUILESS_MAIN(tst_tcConvertersComposite)
#include "tst_tcConvertersComposite.moc"
