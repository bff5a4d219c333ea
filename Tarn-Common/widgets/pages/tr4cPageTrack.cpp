#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataBackendRetrievingData.h"
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cPictureLoader.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "Tarn-Common/widgets/pages/tr4cPanelMultiviewer.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QImage>

namespace Vek {

namespace {

// Handle id and the picture name between "mouse_" and "_normal" / "_active".
const struct Handle
{
    int id;
    const char* name;
} s_handles[] = {
    {tr4cControlTrackView::Zone_TopLeft, "tl"},     {tr4cControlTrackView::Zone_Top, "t"},
    {tr4cControlTrackView::Zone_TopRight, "tr"},    {tr4cControlTrackView::Zone_Right, "r"},
    {tr4cControlTrackView::Zone_BottomRight, "br"}, {tr4cControlTrackView::Zone_Bottom, "b"},
    {tr4cControlTrackView::Zone_BottomLeft, "bl"},  {tr4cControlTrackView::Zone_Left, "l"},
    {tr4cControlTrackView::Zone_Move, "move"},
};

// Where the four rectangles start, before the model names theirs.
const QPointF s_initialPositions[tr4cControlTrackView::FrameCount] = {
        {-0.25, -0.25}, {-0.15, -0.15}, {0.15, 0.15}, {0.25, 0.25}};

// A device selection names one of the track's frames and one of its two
// rectangles; anything else would be written into the session unchecked.
bool isValidSelection(int iFrame, int iRectangle)
{
    return iFrame >= 0 && iFrame < tr4cTypes::FrameCount && (iRectangle == 0 || iRectangle == 1);
}

} // namespace

tr4cPageTrack::tr4cPageTrack(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_multiviewer);
    checker.add(m_trackView);
    checker.add(m_areas);
    checker.add(m_background);
    m_layout = new QGridLayout(this);
    m_multiviewer = new tr4cPanelMultiviewer(this);
    m_trackView = new tr4cControlTrackViewAnimation(this);
    m_areas = new tr4cPanelAreaComplex(this);
    m_background = new tr4cPictureLoader(QSize(tr4cTypes::CanvasWidth, tr4cTypes::CanvasHeight), this);
    checker.check();
    connect(m_background, &tr4cPictureLoader::signalLoaded, this, &tr4cPageTrack::slotBackgroundLoaded);

    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->addWidget(m_multiviewer, 0, 0);
    m_layout->addWidget(m_trackView, 1, 0);
    m_layout->addWidget(m_areas, 0, 1, 2, 1);
    m_trackView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_areas->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    // No height of its own below the layout's: on a laptop's screen the
    // frame's controls stay in view rather than below the fold.
    // Added to the panel's own sheet for its buttons, which this would replace.
    tcUtilsStyleSheetWidget::set(
            m_multiviewer, tcUtilsStyleSheetWidget::styleSheet(m_multiviewer) + QLatin1Char('\n')
                                   + tr4cTrackerManagers::instance()->managerStyle()->styleSheetQGroupBox());

    for (const Handle& handle : s_handles) {
        const QString base = QStringLiteral(":/pixmaps/mouse/mouse_%1_").arg(QLatin1String(handle.name));
        m_trackView->setHandlePixmap(handle.id, QPixmap(base + QStringLiteral("normal.png")));
        m_trackView->setHandlePixmapActive(handle.id, QPixmap(base + QStringLiteral("active.png")));
    }
    m_trackView->setBackgroundPicture(QStringLiteral(":/pixmaps/temp/virtual_key.png"));
    for (int i = 0; i < tr4cControlTrackView::FrameCount; ++i)
        m_trackView->setFramePosition(i, s_initialPositions[i]);

    m_multiviewer->setTitle(tr("Multiviewer"));
    m_multiviewer->retranslate();
    m_areas->retranslate();
}

void tr4cPageTrack::setTrack(int iTrack)
{
    m_track = iTrack;
    m_trackView->setTrack(iTrack);
    m_areas->setTrack(iTrack);
    m_multiviewer->setTrack(iTrack);
    slotUpdateTrack();
}

void tr4cPageTrack::retranslate()
{
    m_multiviewer->setTitle(tr("Multiviewer"));
    m_multiviewer->retranslate();
    m_areas->retranslate();
}

void tr4cPageTrack::slotUpdateTrack()
{
    int page = 0;
    QString path;
    {
        tr4cLockerRuntime locker;
        tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeTrack* track = model ? model->track(m_track) : nullptr) {
            page = track->currentPage();
            path = track->backgroundPath();
        }
    }
    TC_DEBUG("track") << QStringLiteral("current page [%1]:").arg(m_track) << page;
    TC_DEBUG("track") << QStringLiteral("background [%1]:").arg(m_track) << path;

    if (path != m_shownBackgroundPath) {
        m_shownBackgroundPath = path;
        // Read past the pixmap cache: a new picture of the track comes under
        // the same path, possibly within the second of the last one. Until
        // it is decoded the view shows none, not the picture before.
        m_trackView->setBackgroundPixmap(QPixmap());
        if (path.isEmpty())
            m_background->cancel();
        else
            m_background->load(path);
    }
    m_trackView->setFrame(page);
    m_trackView->update();
}

bool tr4cPageTrack::isBackgroundLoading() const
{
    return m_background->isLoading();
}

void tr4cPageTrack::slotBackgroundLoaded(const QString& rPath, const QImage& rPicture, const QString& rError)
{
    // A file that holds no readable picture, or one beyond the canvas, gives
    // an empty one.
    if (rPicture.isNull())
        TC_DEBUG("track") << "background not shown:" << rError;
    m_trackView->setBackgroundPixmap(QPixmap::fromImage(rPicture));
    m_trackView->update();
    emit signalBackgroundShown(rPath);
}

void tr4cPageTrack::slotUpdateBackendRetrievingData()
{
    TC_DEBUG("track") << "slotUpdateBackendRetrievingData";
    int input = 0;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendRetrievingData* item = model ? model->retrievingData() : nullptr)
            input = item->input();
    }
    TC_DEBUG("track") << "track:" << m_track << "input:" << input;
    if (input != m_track)
        return;
    // A new picture may come under the old path: load it again.
    m_shownBackgroundPath.clear();
    slotUpdateTrack();
}

void tr4cPageTrack::slotUpdateBackendTrackSelect()
{
    int track = 0;
    int frame = 0;
    int rectangle = 0;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendTrackSelect* select = model ? model->trackSelect() : nullptr) {
            track = select->trackIndex();
            frame = select->frameIndex();
            rectangle = select->frameType();
        }
    }
    if (track != m_track)
        return;
    if (!isValidSelection(frame, rectangle)) {
        TC_WARNING() << "track select out of range: frame" << frame << "rectangle" << rectangle;
        return;
    }

    // The commit's track signal moves the area tabs and this page's view.
    tr4cUtilsModel::edit<tr4cLockerRuntime>([this](tr4cModelRuntime& m) { return m.track(m_track); },
                                            [&](tr4cModelRuntime& m, tr4cDataRuntimeTrack& rItem) {
                                                rItem.setCurrentPage(frame);
                                                m.commitAt(m_track, rItem);
                                            });
    m_trackView->tr4cControlTrackView::setActiveFrame(rectangle);
    m_trackView->setActiveFrame(rectangle);
}

} // namespace Vek
