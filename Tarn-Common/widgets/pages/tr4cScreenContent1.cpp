#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcScrollArea.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QIcon>
#include <QTabBar>
#include <QTabWidget>

namespace Vek {

namespace {

constexpr int TabConnection = 0;

// tab, plain picture, selected picture
struct TabPictures
{
    int tab;
    const char* plain;
    const char* selected;
};

constexpr TabPictures Pictures[] = {
    {0, ":/pixmaps/tabs/icon_tab_connection.png", ":/pixmaps/tabs/icon_tab_connection_selected.png"},
    {1, ":/pixmaps/tabs/icon_tab_stream_1.png",   ":/pixmaps/tabs/icon_tab_stream_1_selected.png"},
    {2, ":/pixmaps/tabs/icon_tab_stream_2.png",   ":/pixmaps/tabs/icon_tab_stream_2_selected.png"},
};

QIcon tabIcon(const TabPictures& rPictures)
{
    const QPixmap plain(QLatin1String(rPictures.plain));
    const QPixmap selected(QLatin1String(rPictures.selected));
    QIcon icon;
    icon.addPixmap(plain, QIcon::Normal, QIcon::Off);
    icon.addPixmap(selected, QIcon::Active, QIcon::On);
    icon.addPixmap(selected, QIcon::Selected, QIcon::Off);
    icon.addPixmap(plain, QIcon::Disabled, QIcon::Off);
    return icon;
}

// Connected, and its read-back ended: until then the pages show values
// the device has not reported, which an edit would only build on.
bool isDeviceEditable()
{
    tr4cLockerBackend locker;
    const tr4cModelBackend* model = tr4cLockerBackend::model();
    const tr4cDataBackendCommunicator* communicator = model ? model->communicator() : nullptr;
    return communicator && communicator->editable();
}

} // namespace

tr4cScreenContent1::tr4cScreenContent1(QWidget* parent) : QFrame(parent, Qt::WindowFlags())
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_tabs);
    checker.add(m_pageConnection);
    checker.add(m_pageTrackA);
    checker.add(m_pageTrackB);
    m_layout = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_pageConnection = new tr4cPageConnection(this);
    m_pageTrackA = new tr4cPageTrack(this);
    m_pageTrackB = new tr4cPageTrack(this);
    checker.check();

    m_layout->addWidget(m_tabs, 0, 0, 2, 2);
    // Each page at its own size where the window has room, scrolled in a
    // smaller window (a laptop's screen).
    for (QWidget* page : {static_cast<QWidget*>(m_pageConnection), static_cast<QWidget*>(m_pageTrackA),
                          static_cast<QWidget*>(m_pageTrackB)}) {
        // Every page in its tab, under the tabs' sheet, from the start: a
        // channel page kept outside (under no sheet, a few MiB less) was
        // restyled whole when its tab first showed, a tenth of a second.
        auto* scroll = new tcScrollArea(page, m_tabs);
        tcPointerChecker::checkPointer(this, scroll);
        scroll->setBarPalette(tr4cTrackerManagers::instance()->managerStyle()->paletteScrollBar());
        m_tabs->addTab(scroll, QString());
    }
    m_pageTrackA->setTrack(0);
    m_pageTrackB->setTrack(1);

    m_tabs->setIconSize(QSize(24, 24));
    // Every tab whole, in every language: the window is never narrower.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    connect(m_tabs, &QTabWidget::currentChanged, this, &tr4cScreenContent1::slotTabCurrentChanged);
    tcUtilsStyleSheetWidget::set(m_tabs, tr4cTrackerManagers::instance()->managerStyle()->styleSheetQTabWidget());
    for (const TabPictures& pictures : Pictures)
        m_tabs->setTabIcon(pictures.tab, tabIcon(pictures));

    retranslate();
    slotUpdateBackendCommunicator();
}

void tr4cScreenContent1::retranslate()
{
    m_tabs->setTabText(0, tr("Connection"));
    m_tabs->setTabText(1, tr("Channel A"));
    m_tabs->setTabText(2, tr("Channel B"));
    m_pageConnection->retranslate();
    m_pageTrackA->retranslate();
    m_pageTrackB->retranslate();
}

tr4cPageTrack* tr4cScreenContent1::pageTrack(int iTrack) const
{
    return iTrack == 0 ? m_pageTrackA : m_pageTrackB;
}

void tr4cScreenContent1::slotUpdateBackendInput()
{
    const bool connected = isDeviceEditable();
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        const bool enabled = tr4cUtilsApplication::inputResolution(track).width() >= 1;
        // Connection first, with signals flowing (the tab slot records
        // nothing for it): a disabled current tab would hand the focus to
        // the next channel, which would be recorded as the user's choice.
        if (!enabled && m_tabs->currentIndex() == track + 1)
            m_tabs->setCurrentIndex(TabConnection);
        // The tab's page takes the tab's state; the connection decides too.
        m_tabs->setTabEnabled(track + 1, enabled);
        pageTrack(track)->setEnabled(enabled && connected);
    }
    m_pageConnection->setEnabled(connected);
}

void tr4cScreenContent1::slotUpdateBackendCommunicator()
{
    slotUpdateBackendInput();
}

void tr4cScreenContent1::slotUpdateBackendTrackSelect()
{
    int trackIndex = 0;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        if (const tr4cDataBackendTrackSelect* item = model ? model->trackSelect() : nullptr)
            trackIndex = item->trackIndex();
    }
    const int current = m_tabs->currentIndex();
    if (current == 1 || current == 2) {
        // Following the device must not record the choice once more.
        const bool blocked = m_tabs->blockSignals(true);
        if (trackIndex == 0 || trackIndex == 1)
            m_tabs->setCurrentIndex(trackIndex + 1);
        m_tabs->blockSignals(blocked);
    }
    slotUpdateBackendInput();
}

void tr4cScreenContent1::slotTabCurrentChanged(int iIndex)
{
    if (iIndex != 1 && iIndex != 2)
        return;
    const int track = iIndex - 1;
    int currentPage = 0;
    if (const auto* trackItem =
                tr4cUtilsModel::lookup<tr4cLockerBackend>([track](tr4cModelBackend& m) { return m.track(track); })
                        .second)
        currentPage = trackItem->currentPage();
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.trackSelect(); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendTrackSelect& rItem) {
                                                rItem.setTrackIndex(track);
                                                rItem.setFrameIndex(currentPage);
                                                rItem.setFrameType(0);
                                                m.commit(rItem);
                                            });
}

} // namespace Vek
