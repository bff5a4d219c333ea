/*
 * Builds four frame panels as side tabs and keeps the tab choice, the runtime model and the device
 * in step. A tab change runs slotTabCurrentChanged, which edits the track's runtime item and then
 * sends a track select request. In the other direction slotUpdateTrack reads the page under the
 * runtime lock and moves the tabs with their signals blocked, so nothing is echoed. The
 * constructor sets no tab icons; they come with setTrack.
 */
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"

#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcProxyStyleUpright.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace Vek {

namespace {

// Frame letters by track, tab 0 first.
const char* const s_letters[2][tr4cPanelAreaComplex::PanelCount] = {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}};

} // namespace

tr4cPanelAreaComplex::tr4cPanelAreaComplex(QWidget* parent) : QFrame(parent)
{
    // The pointers are registered while still null and checked once everything is created. The
    // panel loops take references so that the array elements are registered and filled, not loop
    // copies.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_tabs);
    for (tr4cPanelArea*& panel : m_panels)
        checker.add(panel);
    m_layout = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    // The panels' controls' own sheets come with the panels' sheet below.
    tcUtilsStyleSheetWidget::carry(this, tr4cPanelArea::carriedStyleSheets());
    for (tr4cPanelArea*& panel : m_panels)
        panel = new tr4cPanelArea(this, false);
    checker.check();

    m_layout->addWidget(m_tabs);
    // Height goes to the frame's controls.
    m_layout->setContentsMargins(9, 0, 9, 0);
    // Frame i belongs to tab i. The slots use the page number as the tab index, so the panels must
    // be added in this same order.
    for (int i = 0; i < PanelCount; ++i)
        m_panels[i]->setFrame(i);
    m_tabs->setTabPosition(QTabWidget::East);
    for (tr4cPanelArea* panel : m_panels)
        m_tabs->addTab(panel, QString());
    // The panels' sheet once, on the tabs' page stack that holds only them:
    // not on the tab widget, whose tab bar scrolls with tool buttons.
    tcUtilsStyleSheetWidget::set(m_panels[0]->parentWidget(), tr4cPanelArea::styleSheetText());
    m_tabs->setIconSize(QSize(24, 24));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    // Chinese and Japanese tab texts stand upright on the side tabs.
    auto* upright = new tcProxyStyleUpright();
    // QWidget::setStyle does not take ownership; the parent is what deletes the style together
    // with the tabs.
    upright->setParent(m_tabs);
    m_tabs->tabBar()->setStyle(upright);
    // Connected after the tabs are added: QTabWidget emits currentChanged for its first tab, which
    // would otherwise write page 0 to the model and send it to the device.
    connect(m_tabs, &QTabWidget::currentChanged, this, &tr4cPanelAreaComplex::slotTabCurrentChanged);

    retranslate();
}

tr4cPanelArea* tr4cPanelAreaComplex::panel(int iIndex) const
{
    return iIndex >= 0 && iIndex < PanelCount ? m_panels[iIndex] : nullptr;
}

void tr4cPanelAreaComplex::setTrack(int iTrack)
{
    m_track = iTrack;
    for (tr4cPanelArea* panel : m_panels)
        panel->setTrack(iTrack);
    // The letter table has rows for tracks 0 and 1 alone; for another track the icons and pictures
    // stay as they were. Track 1 with tab 2 gives "g", so that tab gets icon_area_index_g.png.
    if (iTrack == 0 || iTrack == 1) {
        for (int i = 0; i < PanelCount; ++i) {
            const QString letter = QLatin1String(s_letters[iTrack][i]);
            const QPixmap active(QStringLiteral(":/pixmaps/areas/icon_area_index_%1_active.png").arg(letter));
            QIcon icon;
            icon.addPixmap(QPixmap(QStringLiteral(":/pixmaps/areas/icon_area_index_%1.png").arg(letter)), QIcon::Normal,
                           QIcon::Off);
            // A request for Normal with On has no picture of its own; QIcon then falls back to
            // this one.
            icon.addPixmap(active, QIcon::Active, QIcon::On);
            icon.addPixmap(active, QIcon::Selected, QIcon::Off);
            m_tabs->setTabIcon(i, icon);
        }
        for (int i = 0; i < PanelCount; ++i) {
            const QString letter = QLatin1String(s_letters[iTrack][i]);
            m_panels[i]->setPicture(QStringLiteral(":/pixmaps/frames/icon_frame_%1.png").arg(letter));
            m_panels[i]->setPictureActive(QStringLiteral(":/pixmaps/frames/icon_frame_%1_active.png").arg(letter));
        }
    }
    slotUpdateTrack();
}

void tr4cPanelAreaComplex::retranslate()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabText(i, tr("Frame"));
    for (tr4cPanelArea* panel : m_panels)
        panel->retranslate();
}

void tr4cPanelAreaComplex::slotUpdateTrack()
{
    // Page 0 is shown when there is no model or no track item. The inner block releases the lock
    // before the tabs are touched.
    int page = 0;
    {
        tr4cLockerRuntime locker;
        tr4cModelRuntime* model = tr4cLockerRuntime::model();
        if (const tr4cDataRuntimeTrack* track = model ? model->track(m_track) : nullptr)
            page = track->currentPage();
    }
    // Unblocked, setCurrentIndex would run slotTabCurrentChanged and send the model's own page
    // back to the device.
    const QSignalBlocker block(m_tabs);
    m_tabs->setCurrentIndex(page);
}

// An unblocked change of the tab index lands here, also one made by code through tabs().
void tr4cPanelAreaComplex::slotTabCurrentChanged(int iIndex)
{
    tr4cUtilsModel::edit<tr4cLockerRuntime>([this](tr4cModelRuntime& m) { return m.track(m_track); },
                                            [&](tr4cModelRuntime& m, tr4cDataRuntimeTrack& rItem) {
                                                rItem.setCurrentPage(iIndex);
                                                m.commitAt(m_track, rItem);
                                            });
    // The device hears the choice also when the model has no track item.
    tr4cTrackerManagers::instance()->managerProtocolTcpBase()->requestSetTrackSelect(
            tr40UtilsTelegramValues::inputIndexKey(m_track), tr40UtilsTelegramValues::frameIndexKey(iIndex), 1);
}

} // namespace Vek
