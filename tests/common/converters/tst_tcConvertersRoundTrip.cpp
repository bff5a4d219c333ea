/*
 * Sends one sample value per converter to text and back, and expects the same value, the same text
 * and a type name that finds the converter again. The data function walks the converter set and
 * looks up each sample by type name. Further tests cover the meta-type names, equality of values
 * read separately, the two 64-bit names and the use of one converter by several threads. All tests
 * share one converter set, and the check of the meta-type names must stay the first slot, before a
 * sample is made.
 */
#include "tcConverterTestSet.h"

#include "common/utils/tcMacAddress.h"

#include <QBrush>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QUrl>
#include <QVector3D>
#include <QtTest>

using namespace Vek;

namespace {

// One typical value per registered type name.
QHash<QString, QVariant> samples()
{
    // All channels of the two pixels differ, so a swapped channel or a lost alpha value changes
    // the image.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(1, 2, 3, 4));
    image.setPixel(1, 0, qRgba(250, 251, 252, 253));
    QLinearGradient linear(0.25, 0.5, 0.75, 1);
    // Neither this mode nor the reflecting spread is Qt's default, so a converter that left one of
    // them out would fail the comparison.
    linear.setCoordinateMode(QGradient::ObjectBoundingMode);
    // The middle stop is an HSV colour with half alpha. QColor's equality includes the colour
    // model, so the model has to survive the text as well as the channels.
    linear.setStops({{0.0, QColor(255, 0, 0)}, {0.5, QColor::fromHsvF(0.5, 0.5, 0.5, 0.5)}, {1.0, QColor(0, 0, 255)}});
    linear.setSpread(QGradient::ReflectSpread);
    QFont font(QStringLiteral("Monospace"));
    font.setPointSize(13);
    QPen pen(QColor(1, 2, 3, 4), 1.5, Qt::DotLine, Qt::FlatCap, Qt::RoundJoin);

    // The keys must match the type names that the converters report. Several values are awkward on
    // purpose: the byte array contains a zero byte and therefore needs its length, the string
    // contains parentheses, a comma and quotes, the string list has an empty item, and the uint
    // lies above the int range.
    return {
        {"bool", QVariant(true)},
        {"double", QVariant(-12.5)},
        {"float", QVariant(0.75f)},
        {"int", QVariant(-123456)},
        {"QBrush", QVariant(QBrush(linear))},
        {"QByteArray", QVariant(QByteArray("\x00\x01\xfe", 3))},
        {"QColor", QVariant(QColor::fromHslF(0.5, 0.25, 0.75, 1))},
        {"QDate", QVariant(QDate(1999, 12, 31))},
        {"QFont", QVariant(font)},
        {"QGradient", QVariant::fromValue(QGradient(linear))},
        {"QGradientStop", QVariant::fromValue(QGradientStop(0.125, QColor(9, 8, 7, 6)))},
        {"QGradientStops", QVariant::fromValue(linear.stops())},
        {"QGradient::Spread", QVariant::fromValue(QGradient::ReflectSpread)},
        {"QGradient::Type", QVariant::fromValue(QGradient::ConicalGradient)},
        {"QHostAddress", QVariant::fromValue(QHostAddress(QStringLiteral("192.0.2.7")))},
        {"QImage", QVariant(image)},
        {"qint64", QVariant(-(qlonglong(1) << 40))},
        {"QList<uint>", QVariant::fromValue(QList<uint>{3, 1, 2})},
        {"QLocale", QVariant(QLocale(QLocale::French, QLocale::Canada))},
        {"QLocale::Country", QVariant::fromValue(QLocale::Japan)},
        {"QLocale::Language", QVariant::fromValue(QLocale::Japanese)},
        {"qlonglong", QVariant(qlonglong(1) << 50)},
        {"QPen", QVariant(pen)},
        {"QPointF", QVariant(QPointF(-0.5, 1e6))},
        {"QRectF", QVariant(QRectF(-1, -2, 30, 40))},
        {"QSize", QVariant(QSize(1920, 1080))},
        {"QSizeF", QVariant(QSizeF(0.25, 0.125))},
        {"QString", QVariant(QStringLiteral("a (b), \"c\""))},
        {"QStringList", QVariant(QStringList{"x", "", "y z"})},
        {"Qt::BrushStyle", QVariant::fromValue(Qt::BDiagPattern)},
        {"Qt::PenCapStyle", QVariant::fromValue(Qt::RoundCap)},
        {"Qt::PenJoinStyle", QVariant::fromValue(Qt::BevelJoin)},
        {"Qt::PenStyle", QVariant::fromValue(Qt::DashLine)},
        {"Qt::SortOrder", QVariant::fromValue(Qt::DescendingOrder)},
        {"QUrl", QVariant(QUrl("file:///tmp/a%20b.xml"))},
        {"QVector3D", QVariant(QVector3D(0.5f, -1, 2))},
        {"uint", QVariant(4000000000u)},
        {"Vek::tcMacAddress", QVariant::fromValue(tcMacAddress(QStringLiteral("02:1A:2B:3C:4D:FE")))},
    };
}

} // namespace

// Through text and back, every value comes back as itself, in a variant
// whose type name leads to the converter that wrote it.
class tst_tcConvertersRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    // Every type name is the one Qt's meta-type system knows the type by,
    // even before any value of it was made: this runs first.
    void typeNamesAreMetaTypeNames()
    {
        for (const auto& converter : m_set.converters()) {
            const QString type = converter->typeName();
            // The lookup finds a name only if the type is built in or already registered, so at
            // this point building the converter set must have been enough.
            const int id = QMetaType::type(type.toLatin1().constData());
            QVERIFY2(id != QMetaType::UnknownType, qPrintable(type));
            // The alias qint64 leads to the id of qlonglong, whose name comes back instead, so
            // this comparison cannot hold for it.
            if (type != QLatin1String("qint64"))
                QCOMPARE(QString::fromLatin1(QMetaType::typeName(id)), type);
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        const QHash<QString, QVariant> values = samples();
        for (const auto& converter : m_set.converters()) {
            const QString type = converter->typeName();
            // A converter without a sample gets an invalid variant here, and its row then fails
            // with a clear message instead of being passed over.
            QTest::newRow(qPrintable(type)) << type << values.value(type);
        }
    }
    void roundTrip()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QVERIFY2(value.isValid(), "no sample value for this type");
        tcAbstractConverter* converter = m_set.find(type);
        QVERIFY(converter);

        const QString text = converter->toString(value);
        const QVariant read = converter->fromString(text);
        // Variants of different number types can compare equal, so this check does not prove the
        // type; the type name is compared separately below.
        QCOMPARE(read, value);
        // A second writing must give the same text, so repeated conversions do not drift.
        QCOMPARE(converter->toString(read), text);

        // qint64 is qlonglong to the meta-type system.
        const QString readType = QString::fromLatin1(read.typeName());
        if (type == QLatin1String("qint64")) {
            QCOMPARE(readType, QStringLiteral("qlonglong"));
            // The value read for qint64 is found under the other name, so that converter has to
            // write the same text, -1099511627776 for the sample.
            QCOMPARE(m_set.find(readType)->toString(read), text);
        } else {
            QCOMPARE(readType, type);
            QCOMPARE(m_set.find(readType), converter);
        }
    }

    // Equal values of the registered list and gradient types compare equal in
    // variants, so storing an equal value again is no change.
    void registeredTypesCompareByValue()
    {
        for (const QString type : {"QList<uint>", "QGradientStop", "QGradientStops", "QGradient"}) {
            tcAbstractConverter* converter = m_set.find(type);
            QVERIFY(converter);
            const QString text = converter->toString(samples().value(type));
            // The two reads make separate objects, so equality has to come from their contents.
            QVERIFY2(converter->fromString(text) == converter->fromString(text), qPrintable(type));
            // Empty text must give something different from the sample, which rules out a
            // comparison that calls all values equal.
            QVERIFY2(converter->fromString(text) != converter->fromString(QString()), qPrintable(type));
        }
    }

    void qint64AndQLongLongAgree()
    {
        tcAbstractConverter* wide = m_set.find("qint64");
        tcAbstractConverter* longLong = m_set.find("qlonglong");
        QVERIFY(wide && longLong);
        QVERIFY(wide != longLong);
        // The two names have separate converters, so their agreement is not a given. The double
        // 7.6 covers a value that must first be turned into an integer.
        for (const QVariant& value : {QVariant(qlonglong(-9)), QVariant(qint64(1) << 62), QVariant(7.6)})
            QCOMPARE(wide->toString(value), longLong->toString(value));
    }

    // Converters keep no state: many threads share one instance.
    void sharedAcrossThreads()
    {
        tcAbstractConverter* converter = m_set.find("QGradient");
        QVERIFY(converter);
        const QVariant value = samples().value("QGradient");
        const QString text = converter->toString(value);
        QList<QThread*> threads;
        QAtomicInt mismatches;
        for (int i = 0; i < 8; ++i) {
            // The lambda captures the locals by reference, so they must outlive the threads.
            // Mismatches are only counted here, in an atomic that all eight threads share, because
            // a failing QCOMPARE would return from the lambda and not from the test.
            threads.append(QThread::create([&] {
                for (int round = 0; round < 200; ++round) {
                    if (converter->toString(converter->fromString(text)) != text)
                        mismatches.ref();
                }
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        // The threads have been waited for, so a relaxed load sees their final count.
        QCOMPARE(mismatches.loadRelaxed(), 0);
    }

private:
    // Built together with the test object, so it exists before the first slot runs. The tests use
    // the pointers it hands out and do not delete them.
    tcConverterTestSet m_set;
};

QTEST_GUILESS_MAIN(tst_tcConvertersRoundTrip)
#include "tst_tcConvertersRoundTrip.moc"
