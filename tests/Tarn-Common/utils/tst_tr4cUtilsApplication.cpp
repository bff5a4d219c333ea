/*
 * Checks which converters the application registers and how the two frame-colour queries read the
 * backend model. The registration test compares the shared converter tracker with a list built by
 * hand here. The colour tests write flags into a temporary model, make it the backend tracker's
 * model and ask both queries about one track. QtTest runs the slots in the order they are
 * declared, so the test that needs an empty backend tracker comes before the rows that fill it.
 */
#include "Tarn-Common/data/tr4cDataBackendColor.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "common/converters/tcConverter_Bool.h"
#include "common/converters/tcConverter_Double.h"
#include "common/converters/tcConverter_Float.h"
#include "common/converters/tcConverter_Int.h"
#include "common/converters/tcConverter_QBrush.h"
#include "common/converters/tcConverter_QByteArray.h"
#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcConverter_QDate.h"
#include "common/converters/tcConverter_QFont.h"
#include "common/converters/tcConverter_QGradient.h"
#include "common/converters/tcConverter_QGradientStop.h"
#include "common/converters/tcConverter_QGradientStops.h"
#include "common/converters/tcConverter_QGradient_Spread.h"
#include "common/converters/tcConverter_QGradient_Type.h"
#include "common/converters/tcConverter_QImage.h"
#include "common/converters/tcConverter_QInt64.h"
#include "common/converters/tcConverter_QList_UInt.h"
#include "common/converters/tcConverter_QLocale.h"
#include "common/converters/tcConverter_QLocale_Country.h"
#include "common/converters/tcConverter_QLocale_Language.h"
#include "common/converters/tcConverter_QLongLong.h"
#include "common/converters/tcConverter_QPen.h"
#include "common/converters/tcConverter_QPointF.h"
#include "common/converters/tcConverter_QRectF.h"
#include "common/converters/tcConverter_QSize.h"
#include "common/converters/tcConverter_QSizeF.h"
#include "common/converters/tcConverter_QString.h"
#include "common/converters/tcConverter_QStringList.h"
#include "common/converters/tcConverter_QUrl.h"
#include "common/converters/tcConverter_QVector3D.h"
#include "common/converters/tcConverter_Qt_BrushStyle.h"
#include "common/converters/tcConverter_Qt_PenCapStyle.h"
#include "common/converters/tcConverter_Qt_PenJoinStyle.h"
#include "common/converters/tcConverter_Qt_PenStyle.h"
#include "common/converters/tcConverter_Qt_SortOrder.h"
#include "common/converters/tcConverter_UInt.h"
#include "common/managers/tcTrackerConverter.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"

#include <QtTest>

#include <array>
#include <memory>
#include <typeinfo>

using namespace Vek;

using Flags = std::array<quint32, 3>; // start, current, end
using FrameFlags = std::array<Flags, 4>;
// QtTest keeps row values in QVariants, so the type must be declared to the meta-type system
// before addColumn and QFETCH can use it. The alias also hides the comma in std::array<Flags, 4>,
// which the macro would read as a second argument.
Q_DECLARE_METATYPE(FrameFlags)

namespace {

// One instance of every converter the application registers, in its order.
std::vector<std::unique_ptr<tcAbstractConverter>> applicationConverters()
{
    std::vector<std::unique_ptr<tcAbstractConverter>> all;
    all.push_back(std::make_unique<tcConverter_Bool>());
    all.push_back(std::make_unique<tcConverter_Double>());
    all.push_back(std::make_unique<tcConverter_Float>());
    all.push_back(std::make_unique<tcConverter_Int>());
    all.push_back(std::make_unique<tcConverter_QBrush>());
    all.push_back(std::make_unique<tcConverter_QByteArray>());
    all.push_back(std::make_unique<tcConverter_QColor>());
    all.push_back(std::make_unique<tcConverter_QDate>());
    all.push_back(std::make_unique<tcConverter_QFont>());
    all.push_back(std::make_unique<tcConverter_QGradient>());
    all.push_back(std::make_unique<tcConverter_QGradientStop>());
    all.push_back(std::make_unique<tcConverter_QGradientStops>());
    all.push_back(std::make_unique<tcConverter_QGradient_Spread>());
    all.push_back(std::make_unique<tcConverter_QGradient_Type>());
    all.push_back(std::make_unique<tcConverter_QImage>());
    all.push_back(std::make_unique<tcConverter_QInt64>());
    all.push_back(std::make_unique<tcConverter_QList_UInt>());
    all.push_back(std::make_unique<tcConverter_QLocale>());
    all.push_back(std::make_unique<tcConverter_QLocale_Country>());
    all.push_back(std::make_unique<tcConverter_QLocale_Language>());
    all.push_back(std::make_unique<tcConverter_QLongLong>());
    all.push_back(std::make_unique<tcConverter_QPen>());
    all.push_back(std::make_unique<tcConverter_QPointF>());
    all.push_back(std::make_unique<tcConverter_QRectF>());
    all.push_back(std::make_unique<tcConverter_QSize>());
    all.push_back(std::make_unique<tcConverter_QSizeF>());
    all.push_back(std::make_unique<tcConverter_QString>());
    all.push_back(std::make_unique<tcConverter_QStringList>());
    all.push_back(std::make_unique<tcConverter_Qt_BrushStyle>());
    all.push_back(std::make_unique<tcConverter_Qt_PenCapStyle>());
    all.push_back(std::make_unique<tcConverter_Qt_PenJoinStyle>());
    all.push_back(std::make_unique<tcConverter_Qt_PenStyle>());
    all.push_back(std::make_unique<tcConverter_Qt_SortOrder>());
    all.push_back(std::make_unique<tcConverter_QUrl>());
    all.push_back(std::make_unique<tcConverter_QVector3D>());
    all.push_back(std::make_unique<tcConverter_UInt>());
    // Eight tr4cTypes converters follow the 36 common ones, which gives the 44 that
    // registersTheApplicationsConverters() expects; a converter added to the application has to be
    // added here and counted there.
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_AnimationMode>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_AnimationStatus>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_FrameFormat>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_InputType>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_MultiviewerMode>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_OutputFormat>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_PreviewOutput>());
    all.push_back(std::make_unique<tr4cConverter_tr4cTypes_SourceFrame>());
    return all;
}

// Gives the same start, current and end words to all four frames; rows in which one frame differs
// spell out the whole array.
FrameFlags same(Flags flags)
{
    return {flags, flags, flags, flags};
}

} // namespace

class tst_tr4cUtilsApplication : public QObject
{
    Q_OBJECT
private slots:
    void registersTheApplicationsConverters()
    {
        tr4cUtilsApplication::registerConverters();
        const tcTrackerConverter* tracker = tcTrackerConverter::instance();
        // The exact count catches an extra registration, which the loop below would not notice.
        QCOMPARE(tracker->typeNames().size(), 44);
        for (const auto& converter : applicationConverters()) {
            const tcAbstractConverter* registered = tracker->find(converter->typeName());
            // Checked first because typeid on a dereferenced null pointer throws; a failed
            // QVERIFY2 leaves the test here and prints the type name.
            QVERIFY2(registered, qPrintable(converter->typeName()));
            // Compares the dynamic classes behind the base pointers, so another converter
            // registered under the same type name fails.
            QVERIFY2(typeid(*registered) == typeid(*converter), qPrintable(converter->typeName()));
        }
        // The application reads no host or MAC addresses from its documents.
        QVERIFY(!tracker->find(QStringLiteral("QHostAddress")));
        QVERIFY(!tracker->find(QStringLiteral("Vek::tcMacAddress")));
    }

    void framesColourWithoutModelIsFalse()
    {
        // Confirms the precondition: with a model left in the tracker, the two calls below would
        // say nothing about the missing-model case.
        QVERIFY(!tr4cTrackerBackend::instance()->model());
        QVERIFY(!tr4cUtilsApplication::isFramesColorAll(0));
        QVERIFY(!tr4cUtilsApplication::isFramesColorStartOnly(0));
    }

    // The column all is true when bit 0 is set in start, current and end of every frame; startOnly
    // is true when it is set in each start and clear in each current and end. A single frame that
    // differs makes the answer false.
    void framesColour_data()
    {
        QTest::addColumn<FrameFlags>("flags");
        QTest::addColumn<int>("track");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("startOnly");
        QTest::newRow("fresh flags") << same({0, 0, 0}) << 1 << false << false;
        QTest::newRow("every frame all three") << same({1, 1, 1}) << 1 << true << false;
        QTest::newRow("every frame start only") << same({1, 0, 0}) << 1 << false << true;
        // All three words are odd, 0x3 and 0x5 included, so bit 0 is set throughout and the other
        // bits make no difference.
        QTest::newRow("only bit 0 counts") << same({0xFFFFFFFF, 0x3, 0x5}) << 1 << true << false;
        // 0x81 is odd while 0xFE and 0x2 are even: bit 0 stands in start alone although current
        // and end are not zero.
        QTest::newRow("start only among other bits") << same({0x81, 0xFE, 0x2}) << 1 << false << true;
        QTest::newRow("other bits without bit 0") << same({0xFE, 0xFE, 0xFE}) << 1 << false << false;
        QTest::newRow("last frame lacks the end bit")
                << FrameFlags{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 0}}} << 1 << false << false;
        QTest::newRow("first frame lacks the start bit")
                << FrameFlags{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}} << 1 << false << false;
        // The current bit of the third frame rules out start only, and the missing bits elsewhere
        // rule out all.
        QTest::newRow("one frame also current")
                << FrameFlags{{{1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}}} << 1 << false << false;
        // The flags go to track 1 but track 0 is asked, so a query that ignored its argument would
        // answer true here.
        QTest::newRow("the other track's flags") << same({1, 1, 1}) << 0 << false << false;
        QTest::newRow("track -1") << same({1, 1, 1}) << -1 << false << false;
        // A track outside the model gives false even though track 1 holds flags that would satisfy
        // startOnly.
        QTest::newRow("track 2") << same({1, 0, 0}) << 2 << false << false;
    }
    void framesColour()
    {
        QFETCH(FrameFlags, flags);
        QFETCH(int, track);
        QFETCH(bool, all);
        QFETCH(bool, startOnly);

        // Flags are written to track 1, the track is asked as given.
        tr4cModelBackend backend(nullptr);
        tr4cModelBackend* model = &backend;
        tr4cTestRegistration registration;
        registration.setModel<tr4cTrackerBackend>(model);
        for (int i = 0; i < 4; ++i) {
            tr4cDataBackendColor* color = model->color(1, i);
            color->setStartFlags(flags[i][0]);
            color->setCurrentFlags(flags[i][1]);
            color->setEndFlags(flags[i][2]);
            // The setters work on the object color() returned; the commit passes it back under the
            // same track and frame, so both indices must match the ones used to fetch it.
            model->commitTrack(1, i, *color);
        }
        QCOMPARE(tr4cUtilsApplication::isFramesColorAll(track), all);
        QCOMPARE(tr4cUtilsApplication::isFramesColorStartOnly(track), startOnly);
    }
};

// Starts a QCoreApplication only, so tests that need a QPixmap or a widget cannot live in this
// file.
QTEST_GUILESS_MAIN(tst_tr4cUtilsApplication)
#include "tst_tr4cUtilsApplication.moc"
