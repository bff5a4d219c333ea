#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/data/tr4cDataBackendRetrievingData.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/utils/tr4cPictureLoader.h"
#include "Tarn-Common/utils/tr4cPictureReader.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "Tarn-Common/widgets/pages/tr4cPanelMultiviewer.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestChannel.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestShots.h"

#include "tests/vekTestWait.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QWaitCondition>
#include <QtTest>

using namespace Vek;

namespace {

// Connects the page and its panels to the models as the wiring does.
void wire(tr4cModelRuntime* pRuntime, tr4cModelBackend* pBackend, tr4cPageTrack* pPage)
{
    QObject::connect(pRuntime, &tr4cModelRuntime::signalNotifyTrack, pPage, &tr4cPageTrack::slotUpdateTrack);
    QObject::connect(pRuntime, &tr4cModelRuntime::signalNotifyTrack, pPage->panelAreaComplex(),
                     &tr4cPanelAreaComplex::slotUpdateTrack);
    QObject::connect(pBackend, &tr4cModelBackend::signalNotifyRetrievingData, pPage,
                     &tr4cPageTrack::slotUpdateBackendRetrievingData);
    QObject::connect(pBackend, &tr4cModelBackend::signalNotifyTrackSelect, pPage,
                     &tr4cPageTrack::slotUpdateBackendTrackSelect);
    tr4cPanelMultiviewer* multiviewer = pPage->panelMultiviewer();
    QObject::connect(pRuntime,
                     pPage->track() == 0 ? &tr4cModelRuntime::signalNotifyMultiviewer0
                                         : &tr4cModelRuntime::signalNotifyMultiviewer1,
                     multiviewer, &tr4cPanelMultiviewer::slotUpdateRuntimeMultiviewer);
    QObject::connect(pBackend, &tr4cModelBackend::signalNotifyCommunicator, multiviewer,
                     &tr4cPanelMultiviewer::slotUpdateBackendCommunicator);
}

void setTrack(int iTrack, int iPage, const QString& rPath)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>([&](tr4cModelRuntime& m) { return m.track(iTrack); },
                                            [&](tr4cModelRuntime& m, tr4cDataRuntimeTrack& rItem) {
                                                rItem.setCurrentPage(iPage);
                                                rItem.setBackgroundPath(rPath);
                                                m.commitAt(iTrack, rItem);
                                            });
}

void setRetrieving(int iInput)
{
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.retrievingData(); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendRetrievingData& rItem) {
                                                rItem.setInput(iInput);
                                                m.commit(rItem);
                                            });
}

void setTrackSelect(int iTrack, int iFrame, int iRectangle)
{
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.trackSelect(); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendTrackSelect& rItem) {
                                                rItem.setTrackIndex(iTrack);
                                                rItem.setFrameIndex(iFrame);
                                                rItem.setFrameType(iRectangle);
                                                m.commit(rItem);
                                            });
}

void setMultiviewer(int iTrack, int iMode, int iAssignment)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>([&](tr4cModelRuntime& m) { return m.multiviewer(iTrack); },
                                            [&](tr4cModelRuntime& m, tr4cDataRuntimeMultiviewer& rItem) {
                                                rItem.setMode(tr4cTypes::MultiviewerMode(iMode));
                                                rItem.setAssignment(iAssignment);
                                                m.commitTrack(iTrack, rItem);
                                            });
}

// A picture of one colour under the path.
bool writePicture(const QString& rPath, const QColor& rColor)
{
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(rColor);
    return image.save(rPath, "PNG");
}

// The colour the track view shows at its picture's top-left corner, where
// no rectangle is drawn.
QColor viewColor(tr4cPageTrack& rPage)
{
    const QPoint corner = rPage.trackView()->pictureRect().topLeft() + QPoint(3, 3);
    return rPage.trackView()->grab().toImage().pixelColor(corner);
}

// Decodes held on their threads, each until the test lets it go (by the
// order they began) or for 5 s at most; a decode on the window's thread
// holds the window as long.
struct HeldState
{
    QMutex mutex;
    QWaitCondition changed;
    int started = 0;
    QSet<int> released;
    bool all = false;
};

HeldState& heldState()
{
    static HeldState state;
    return state;
}

void holdDecode()
{
    HeldState& state = heldState();
    QMutexLocker locker(&state.mutex);
    const int number = ++state.started;
    state.changed.wakeAll();
    const QDeadlineTimer deadline(5000);
    while (!state.all && !state.released.contains(number)) {
        if (!state.changed.wait(&state.mutex, deadline))
            break;
    }
}

class HeldDecodes
{
public:
    HeldDecodes()
    {
        HeldState& state = heldState();
        QMutexLocker locker(&state.mutex);
        state.started = 0;
        state.released.clear();
        state.all = false;
        tr4cPictureReader::setDecodeHook(&holdDecode);
    }
    ~HeldDecodes()
    {
        tr4cPictureReader::setDecodeHook(nullptr);
        HeldState& state = heldState();
        QMutexLocker locker(&state.mutex);
        state.all = true;
        state.changed.wakeAll();
    }
    bool waitStarted(int iNumber)
    {
        return vekWaitFor([&] {
            QMutexLocker locker(&heldState().mutex);
            return heldState().started >= iNumber;
        });
    }
    void release(int iNumber)
    {
        HeldState& state = heldState();
        QMutexLocker locker(&state.mutex);
        state.released.insert(iNumber);
        state.changed.wakeAll();
    }
};

void click(QAbstractButton* pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

void rightClick(QWidget* pWidget)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pWidget->rect().center(),
                            pWidget->mapToGlobal(pWidget->rect().center()));
    QApplication::sendEvent(pWidget, &event);
}

QList<tr4cSent> only(int iCommand, const QList<tr4cSent>& rSent)
{
    QList<tr4cSent> result;
    for (const tr4cSent& sent : rSent) {
        if (sent.first == iCommand)
            result.append(sent);
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(QList<tr4cSent>)

// The channel page and its multiviewer strip: background pictures, the
// device's frame selection, the multiviewer's modes and swap, each checked
// in the models and at the simulated device.
class tst_tr4cPageTrack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        tr4cUtilsApplication::registerMetaTypes();
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    // Two notifications naming the same picture load it once; a retrieval
    // for the page's own track makes the next one load it again.
    void backgroundReload()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack page;
        page.setTrack(0);
        wire(fixture.runtime(), fixture.backend(), &page);
        page.resize(1200, 760);
        const QColor placeholder = viewColor(page);
        QSignalSpy shown(&page, &tr4cPageTrack::signalBackgroundShown);

        const QString path = m_data.filePath(QStringLiteral("background.png"));
        QVERIFY(writePicture(path, Qt::red));
        setTrack(0, 0, path);
        QCOMPARE(page.shownBackgroundPath(), path);
        VEK_TRY_COMPARE(shown.count(), 1);
        QCOMPARE(viewColor(page), QColor(Qt::red));
        QVERIFY(placeholder != QColor(Qt::red));

        QVERIFY(writePicture(path, Qt::green));
        setTrack(0, 1, path);
        QVERIFY(!page.isBackgroundLoading());
        QCOMPARE(viewColor(page), QColor(Qt::red));
        QCOMPARE(page.trackView()->frame(), 1);

        // The other track's retrieval leaves the picture.
        setRetrieving(1);
        QVERIFY(!page.isBackgroundLoading());
        QCOMPARE(viewColor(page), QColor(Qt::red));
        setRetrieving(0);
        VEK_TRY_COMPARE(shown.count(), 2);
        QCOMPARE(viewColor(page), QColor(Qt::green));

        // No path: no picture; an unreadable file: no picture either.
        setTrack(0, 1, QString());
        QCOMPARE(page.shownBackgroundPath(), QString());
        QVERIFY(!page.isBackgroundLoading());
        const QColor empty = viewColor(page);
        QVERIFY(empty != QColor(Qt::green));
        setTrack(0, 1, m_data.filePath(QStringLiteral("missing.png")));
        VEK_TRY_COMPARE(shown.count(), 3);
        QCOMPARE(viewColor(page), empty);
        QCOMPARE(shown.count(), 3);
    }

    // The picture is decoded off the window's thread: while a decode is
    // held, the event loop keeps turning and the view shows no background,
    // not the picture before. A result that a newer path made stale never
    // reaches the view, and a page that goes while its decode runs neither
    // waits for it nor is reached by it.
    void backgroundDecodedAside()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        auto* page = new tr4cPageTrack;
        page->setTrack(0);
        wire(fixture.runtime(), fixture.backend(), page);
        page->resize(1200, 760);
        QSignalSpy shown(page, &tr4cPageTrack::signalBackgroundShown);
        const QString red = m_data.filePath(QStringLiteral("aside-red.png"));
        const QString green = m_data.filePath(QStringLiteral("aside-green.png"));
        const QString blue = m_data.filePath(QStringLiteral("aside-blue.png"));
        QVERIFY(writePicture(red, Qt::red));
        QVERIFY(writePicture(green, Qt::green));
        QVERIFY(writePicture(blue, Qt::blue));
        const QColor placeholder = viewColor(*page);
        setTrack(0, 0, red);
        VEK_TRY_COMPARE(shown.count(), 1);
        QCOMPARE(viewColor(*page), QColor(Qt::red));

        // Every tick of a 10 ms timer; the longest gap between two.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        ticker.start();

        HeldDecodes held;
        setTrack(0, 0, green);
        QVERIFY(held.waitStarted(1));
        // The window's thread turns while the decode is held.
        const qint64 heldSince = clock.elapsed();
        QVERIFY(vekWaitFor([&] { return clock.elapsed() - heldSince > 200; }));
        QVERIFY2(longest < 1000, qPrintable(QStringLiteral("event loop held for %1 ms").arg(longest)));
        QVERIFY(page->isBackgroundLoading());
        QCOMPARE(shown.count(), 1);
        const QColor held1 = viewColor(*page);
        QVERIFY(held1 != QColor(Qt::red) && held1 != placeholder);

        // Changed again while the first is held: the newer one is shown, the
        // held one never, even when it ends last.
        setTrack(0, 0, blue);
        QVERIFY(held.waitStarted(2));
        held.release(2);
        VEK_TRY_COMPARE(shown.count(), 2);
        QCOMPARE(shown.last().value(0).toString(), blue);
        QCOMPARE(viewColor(*page), QColor(Qt::blue));
        held.release(1);
        VEK_TRY_COMPARE(tr4cPictureLoader::runningCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 2);
        QCOMPARE(viewColor(*page), QColor(Qt::blue));
        QVERIFY(!page->isBackgroundLoading());

        // The page goes while its decode is held: it does not wait for it.
        setTrack(0, 0, red);
        QVERIFY(held.waitStarted(3));
        delete page;
        QCOMPARE(tr4cPictureLoader::runningCount(), 1);
        held.release(3);
        VEK_TRY_COMPARE(tr4cPictureLoader::runningCount(), 0);
        QVERIFY2(longest < 1000, qPrintable(QStringLiteral("event loop held for %1 ms").arg(longest)));
    }

    // The placeholder picture is decoded for the page that shows, at the
    // size it shows at, and looks as the whole picture painted into the
    // view's picture area; a page in a hidden tab holds none of it.
    void hiddenPageHoldsNoBackground()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QTabWidget tabs;
        auto* pageA = new tr4cPageTrack;
        auto* pageB = new tr4cPageTrack;
        pageA->setTrack(0);
        pageB->setTrack(1);
        tabs.addTab(pageA, QStringLiteral("A"));
        tabs.addTab(pageB, QStringLiteral("B"));
        tabs.resize(1200, 800);
        QVERIFY(pageA->trackView()->shownBackgroundSize().isEmpty());
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));

        tr4cControlTrackView* view = pageA->trackView();
        VEK_TRY_VERIFY(!view->shownBackgroundSize().isEmpty());
        const QRect area = view->pictureRect();
        QCOMPARE(view->shownBackgroundSize(), area.size() * view->devicePixelRatio());
        QVERIFY(pageB->trackView()->shownBackgroundSize().isEmpty());

        QImage expected(area.size(), QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            const QPixmap whole(QStringLiteral(":/pixmaps/temp/virtual_key.png"));
            painter.drawPixmap(expected.rect(), whole, whole.rect());
        }
        const QImage shown = view->grab().toImage().copy(area).convertToFormat(QImage::Format_RGB32);
        // The frames are drawn over the picture; elsewhere it is the same.
        int same = 0;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x)
                same += shown.pixel(x, y) == expected.pixel(x, y);
        }
        QVERIFY2(same > area.width() * area.height() * 98 / 100, qPrintable(QStringLiteral("%1 of %2 the same").arg(same).arg(area.width() * area.height())));

        tabs.setCurrentIndex(1);
        QVERIFY(view->shownBackgroundSize().isEmpty());
        VEK_TRY_VERIFY(!pageB->trackView()->shownBackgroundSize().isEmpty());
    }

    // The device's selection of its own track: the tab, the frame in the
    // view and the active rectangle follow; the other page stays.
    void deviceTrackSelect()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack pageA;
        tr4cPageTrack pageB;
        pageA.setTrack(0);
        pageB.setTrack(1);
        wire(fixture.runtime(), fixture.backend(), &pageA);
        wire(fixture.runtime(), fixture.backend(), &pageB);
        QVERIFY(fixture.startDevice());
        // Frame C's end rectangle of input 2 (track 1) is selected.
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        QCOMPARE(pageB.panelAreaComplex()->tabs()->currentIndex(), 2);
        QCOMPARE(pageB.trackView()->frame(), 2);
        QCOMPARE(pageB.trackView()->activeFrame(), 1);
        QCOMPARE(pageA.panelAreaComplex()->tabs()->currentIndex(), 0);
        QCOMPARE(pageA.trackView()->frame(), 0);
        QCOMPARE(pageA.trackView()->activeFrame(), 0);

        // The device selects frame C's end rectangle of input 1.
        QVERIFY(fixture.device().setValue(QStringLiteral("TrackSelect/Input"), 1, true));
        QVERIFY(fixture.device().setValue(QStringLiteral("TrackSelect/Frame"), 3, true));
        QVERIFY(fixture.device().setValue(QStringLiteral("TrackSelect/Type"), 2, true));
        VEK_TRY_COMPARE(pageA.panelAreaComplex()->tabs()->currentIndex(), 2);
        QCOMPARE(fixture.runtime()->track(0)->currentPage(), 2);
        QCOMPARE(pageA.trackView()->frame(), 2);
        QCOMPARE(pageA.trackView()->activeFrame(), 1);
        QCOMPARE(pageB.panelAreaComplex()->tabs()->currentIndex(), 2);
        QCOMPARE(fixture.runtime()->track(1)->currentPage(), 2);
        saveShot(&pageA, QStringLiteral("pagetrack_selected"));
    }

    // A selection naming a frame or rectangle that does not exist changes
    // nothing, and nothing of it reaches the session.
    void selectOutOfRange_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("rectangle");
        QTest::newRow("frame -1") << -1 << 0;
        QTest::newRow("frame 4") << 4 << 1;
        QTest::newRow("rectangle 2") << 2 << 2;
        QTest::newRow("rectangle -1") << 3 << -1;
    }

    void selectOutOfRange()
    {
        QFETCH(int, frame);
        QFETCH(int, rectangle);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack page;
        page.setTrack(1);
        wire(fixture.runtime(), fixture.backend(), &page);
        setTrack(1, 1, QString());
        QCOMPARE(page.panelAreaComplex()->tabs()->currentIndex(), 1);
        QSignalSpy track(fixture.runtime(), &tr4cModelRuntime::signalNotifyTrack);

        setTrackSelect(1, frame, rectangle);
        QCOMPARE(track.count(), 0);
        QCOMPARE(fixture.runtime()->track(1)->currentPage(), 1);
        QCOMPARE(page.panelAreaComplex()->tabs()->currentIndex(), 1);
        QCOMPARE(page.trackView()->frame(), 1);
        QCOMPARE(page.trackView()->activeFrame(), 0);

        // The same indices in range do act.
        setTrackSelect(1, 3, 1);
        QCOMPARE(fixture.runtime()->track(1)->currentPage(), 3);
        QCOMPARE(page.trackView()->activeFrame(), 1);
    }

    // Swap on either page: the two outputs always show different tracks,
    // and both pages show the swap.
    void swap_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<bool>("swappedBefore");
        QTest::addColumn<int>("assignment0");
        QTest::addColumn<int>("assignment1");
        QTest::newRow("page A: off to on") << 0 << false << 1 << 0;
        QTest::newRow("page A: on to off") << 0 << true << 0 << 1;
        QTest::newRow("page B: off to on") << 1 << false << 1 << 0;
        QTest::newRow("page B: on to off") << 1 << true << 0 << 1;
    }

    void swap()
    {
        QFETCH(int, track);
        QFETCH(bool, swappedBefore);
        QFETCH(int, assignment0);
        QFETCH(int, assignment1);
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack pages[2];
        for (int t = 0; t < 2; ++t) {
            pages[t].setTrack(t);
            wire(fixture.runtime(), fixture.backend(), &pages[t]);
        }
        tr4cPanelMultiviewer* panels[2] = {pages[0].panelMultiviewer(), pages[1].panelMultiviewer()};
        QCOMPARE(panels[0]->objectName(), QStringLiteral("multiviewer0"));
        QCOMPARE(panels[1]->objectName(), QStringLiteral("multiviewer1"));
        QVERIFY(fixture.startDevice());
        QVERIFY(fixture.device().setValue(QStringLiteral("Multiviewer1/Assignment"), swappedBefore ? 2 : 1));
        QVERIFY(fixture.device().setValue(QStringLiteral("Multiviewer2/Assignment"), swappedBefore ? 1 : 2));
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        fixture.device().clearRequestLog();
        QCOMPARE(panels[0]->buttonSwap()->isChecked(), swappedBefore);
        QCOMPARE(panels[1]->buttonSwap()->isChecked(), swappedBefore);

        click(panels[track]->buttonSwap());
        QCOMPARE(fixture.runtime()->multiviewer(0)->assignment(), assignment0);
        QCOMPARE(fixture.runtime()->multiviewer(1)->assignment(), assignment1);
        QCOMPARE(panels[0]->buttonSwap()->isChecked(), !swappedBefore);
        QCOMPARE(panels[1]->buttonSwap()->isChecked(), !swappedBefore);
        fixture.settings();
        QCOMPARE(fixture.device().value(QStringLiteral("Multiviewer1/Assignment")).toInt(), assignment0 + 1);
        QCOMPARE(fixture.device().value(QStringLiteral("Multiviewer2/Assignment")).toInt(), assignment1 + 1);
    }

    // The runtime's default mode (3, full preview) checks the hidden button:
    // none of the three shown is checked. A mode the buttons do not know
    // leaves them; a click sets the mode and reaches the device.
    void modes()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack page;
        page.setTrack(1);
        wire(fixture.runtime(), fixture.backend(), &page);
        tr4cPanelMultiviewer* panel = page.panelMultiviewer();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(panel->buttonFull()->isChecked());
        QVERIFY(!panel->buttonFull()->isVisible());
        for (QToolButton* button : {panel->buttonPreview(), panel->buttonMotion(), panel->buttonQuad()}) {
            QVERIFY(button->isVisible());
            QVERIFY(!button->isChecked());
        }
        setMultiviewer(1, 1, 1);
        QVERIFY(panel->buttonMotion()->isChecked());
        setMultiviewer(1, 7, 1);
        QVERIFY(panel->buttonMotion()->isChecked());

        QVERIFY(fixture.startDevice());
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        fixture.device().clearRequestLog();
        // The device's second multiviewer shows a full view: quad differs.
        click(panel->buttonQuad());
        QCOMPARE(fixture.runtime()->multiviewer(1)->mode(), tr4cTypes::MultiviewerMode_Quad);
        QVERIFY(panel->buttonQuad()->isChecked());
        const int quad = tr40UtilsTelegramValues::multiviewerModeKey(tr4cTypes::MultiviewerMode_Quad);
        QCOMPARE(only(tr40Telegram::Command_SetMultiviewerMode, fixture.settings()),
                 (QList<tr4cSent>{
                         {tr40Telegram::Command_SetMultiviewerMode, {2, tr40Telegram::MultiviewerCommand_Mode, quad}}}));
        QCOMPARE(panel->buttonPreview()->toolTip(), QStringLiteral("Show current views for all frames"));
        QCOMPARE(panel->buttonBackground()->text(), QStringLiteral("Load background"));
    }

    // "Load background" only while connected: the device is asked for a
    // picture of the track's input and the page shows it; a right-click
    // clears the path and leaves the file.
    void loadBackground()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack page;
        page.setTrack(1);
        wire(fixture.runtime(), fixture.backend(), &page);
        page.resize(1200, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QToolButton* button = page.panelMultiviewer()->buttonBackground();
        QVERIFY(!button->isEnabled());
        setTrack(1, 0, m_data.filePath(QStringLiteral("kept.png")));
        rightClick(button);
        QCOMPARE(fixture.runtime()->track(1)->backgroundPath(), m_data.filePath(QStringLiteral("kept.png")));

        QVERIFY(fixture.startDevice());
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        QVERIFY(button->isEnabled());
        setTrack(1, 0, QString());
        fixture.device().clearRequestLog();
        const QColor before = viewColor(page);

        click(button);
        VEK_TRY_VERIFY_WITH_TIMEOUT(!fixture.runtime()->track(1)->backgroundPath().isEmpty(), 10000);
        const QString path = fixture.runtime()->track(1)->backgroundPath();
        QCOMPARE(page.shownBackgroundPath(), path);
        VEK_TRY_VERIFY(!page.isBackgroundLoading());
        QVERIFY(!QPixmap(path).isNull());
        QVERIFY(viewColor(page) != before);
        const QList<tr4cSent> dumps = only(tr40Telegram::Command_DumpInput, fixture.settings());
        QCOMPARE(dumps.size(), 1);
        QCOMPARE(dumps.first().second.value(0), 2);
        saveShot(&page, QStringLiteral("pagetrack_background"));

        rightClick(button);
        QCOMPARE(fixture.runtime()->track(1)->backgroundPath(), QString());
        QCOMPARE(page.shownBackgroundPath(), QString());
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(only(tr40Telegram::Command_DumpInput, fixture.settings()), QList<tr4cSent>());
    }

    // A change of language retranslates every text of the page and keeps
    // what it shows: the checked Play button says Pause, the mode stays.
    void retranslate()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        tr4cPageTrack page;
        page.setTrack(0);
        wire(fixture.runtime(), fixture.backend(), &page);
        tr4cUtilsModel::edit<tr4cLockerRuntime>(
                [](tr4cModelRuntime& m) { return m.animation(0, 0); },
                [](tr4cModelRuntime& m, tr4cDataRuntimeAnimation& rItem) {
                    rItem.setMode(tr4cTypes::AnimationMode_PingPong);
                    rItem.setStatus(tr4cTypes::AnimationStatus_Play);
                    m.commitTrack(0, 0, rItem);
                });
        tr4cPanelArea* panel = page.panelAreaComplex()->panel(0);
        panel->slotUpdateAnimation();

        QTranslator polish;
        QVERIFY(polish.load(QStringLiteral(":/translations/Tarn40_pl_PL.qm")));
        QCoreApplication::installTranslator(&polish);
        page.retranslate();
        QCoreApplication::removeTranslator(&polish);
        QCOMPARE(page.panelMultiviewer()->title(), QStringLiteral("Podgląd wielokanałowy"));
        QCOMPARE(page.panelMultiviewer()->buttonSwap()->text(), QStringLiteral("Zamień"));
        QCOMPARE(page.panelAreaComplex()->tabs()->tabText(3), QStringLiteral("Ramka"));
        QCOMPARE(panel->buttonPlay()->text(), QStringLiteral("Wstrzymaj"));
        QCOMPARE(panel->comboMode()->currentIndex(), int(tr4cTypes::AnimationMode_PingPong));
        QCOMPARE(panel->comboMode()->currentText(), QStringLiteral("Ping-pong"));

        page.retranslate();
        QCOMPARE(panel->buttonPlay()->text(), QStringLiteral("Pause"));
        QCOMPARE(panel->comboMode()->currentText(), QStringLiteral("Ping-Pong"));
        QCOMPARE(page.panelAreaComplex()->tabs()->tabText(0), QStringLiteral("Frame"));
    }

    // In the main window's styled tab area the area panels still get the
    // width their editors need, so no caption is cut.
    void panelsKeepTheirWidth()
    {
        tr4cTestStyle style;
        tr4cChannelFixture fixture;
        QTabWidget area;
        area.setStyleSheet(tr4cTrackerManagers::instance()->managerStyle()->styleSheetQTabWidget());
        auto* page = new tr4cPageTrack;
        page->setTrack(0);
        area.addTab(page, QStringLiteral("Channel A"));
        area.resize(area.sizeHint().expandedTo(QSize(1400, 820)));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        tr4cPanelArea* panel = page->panelAreaComplex()->panel(0);
        QVERIFY(panel->width() >= panel->minimumSizeHint().width());
    }

private:
    QTemporaryDir m_data;
};

QTEST_MAIN(tst_tr4cPageTrack)
#include "tst_tr4cPageTrack.moc"
