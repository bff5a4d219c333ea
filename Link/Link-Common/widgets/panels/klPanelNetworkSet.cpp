/*
 * Keeps three things in step: the network table read from the host, the runtime model, and the
 * rows on screen. A refresh re-reads the table, rewrites the model's networks only when they
 * differ, and then looks for the earlier selection by its address. The rows are rebuilt from the
 * model, while the table decides which of them are greyed. A click goes the other way and changes
 * the selection in the runtime model. Table row, network index and list row serve as one number,
 * so their order must stay equal.
 */
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"

#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerNetwork.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "Link/Link-Common/utils/klUtilsPictures.h"
#include "Link/Link-Common/widgets/controls/klControlNetworkList.h"
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "Link/Link-Common/widgets/utils/klUtilsPanel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHLineWidget.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGroupBox>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vek {

namespace {

// QNetworkConfiguration::Defined | QNetworkConfiguration::Discovered: a
// network the host knows of.
constexpr int UsableStates = 6;
const QSize IconSize(56, 41);

// The range test comes before the row is read, so a null table or a row of -1 counts as unusable.
// One shared bit is enough: states 2 and 14 pass the mask 6, state 1 does not.
bool isUsable(const klModelTableNetwork* pTable, int iRow)
{
    return pTable && iRow >= 0 && iRow < pTable->rowCount() && (pTable->row(iRow).state & UsableStates);
}

// The first network that may be selected, -1 when none may.
int firstUsable(const klModelTableNetwork* pTable)
{
    for (int row = 0; pTable && row < pTable->rowCount(); ++row) {
        if (isUsable(pTable, row))
            return row;
    }
    return -1;
}

} // namespace

klPanelNetworkSet::klPanelNetworkSet(QWidget* parent) : QFrame(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_title);
    checker.add(m_groupBox);
    checker.add(m_layoutGroup);
    checker.add(m_listView);
    checker.add(m_line);
    checker.add(m_buttonRefresh);
    checker.add(m_model);
    m_layout = new QVBoxLayout(this);
    m_title = new tcWidgetTitle(this);
    m_groupBox = new QGroupBox(this);
    // Made with the group box as parent, this layout becomes the box's own, so the list, line and
    // button added to it below end up as children of the box, not of the panel.
    m_layoutGroup = new QVBoxLayout(m_groupBox);
    m_listView = new klControlNetworkList(this);
    m_line = new tcHLineWidget(this);
    m_buttonRefresh = new QToolButton(this);
    m_model = new QStandardItemModel(this);
    checker.check();

    m_title->setObjectName(QStringLiteral("title"));
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_groupBox);
    m_layoutGroup->addWidget(m_listView);
    m_layoutGroup->addWidget(m_line);
    m_layoutGroup->addWidget(m_buttonRefresh);
    m_title->setPixmap(QPixmap(QStringLiteral(":/pixmaps/titles/icon_title_networks.png")));
    klUtilsPanel::setUpRefreshButton(m_buttonRefresh);

    klManagerStyle* style = klTrackerManagers::instance()->managerStyle();
    tcUtilsStyleSheetWidget::set(m_buttonRefresh, style->styleSheetQToolButton());
    tcUtilsStyleSheetWidget::set(m_line, style->styleSheetLine());
    tcUtilsStyleSheetWidget::set(m_groupBox, style->styleSheetGroupBox());
    klUtilsPanel::styleTitle(m_title, font());

    m_listView->setModel(m_model);
    tcUtilsStyleSheetWidget::set(m_listView, style->styleSheetQListView());
    m_listView->setFocusPolicy(Qt::NoFocus);
    // The icon area the style sheet draws the rows for.
    m_listView->setIconSize(IconSize);
    const QList<QScrollBar*> bars = m_listView->findChildren<QScrollBar*>();
    for (QScrollBar* bar : bars)
        tcUtilsApplication::applyWidgetPalette(bar, style->paletteButtonBlack());
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(m_listView, &QListView::clicked, this, &klPanelNetworkSet::slotActivated);
    connect(m_buttonRefresh, &QToolButton::clicked, this, &klPanelNetworkSet::slotRefresh);
    // The refresh comes last because it already uses the item model and the list view.
    retranslate();
    slotRefresh();
}

klPanelNetworkSet::~klPanelNetworkSet() = default;

// Touches translated texts only, so running it again leaves the rows and the selection as they
// are.
void klPanelNetworkSet::retranslate()
{
    m_title->setTitle(tr("Available Networks"));
    m_buttonRefresh->setText(tr("Refresh"));
    m_listView->setToolTip(tr("Available networks"));
    m_buttonRefresh->setToolTip(tr("Refresh list of available networks"));
}

// Works in three locked steps: remember the selected network, refresh the host table, then compare
// and update the runtime model. The runtime lock is released during the table refresh, so the
// first step keeps its findings in local variables.
void klPanelNetworkSet::slotRefresh()
{
    int remembered = -1;
    klDataRuntimeNetwork previous;
    {
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (const klDataRuntimeSelection* selection = model ? model->selection() : nullptr)
            remembered = selection->network();
        // A remembered index of 0 or more implies a model, so the pointer is not tested again. The
        // values are copied because the network object may be removed below, while its address is
        // still needed to find its new index.
        if (const klDataRuntimeNetwork* network = remembered >= 0 ? model->network(remembered) : nullptr)
            tcUtilsApplication::copyValues(&previous, network);
    }

    klModelTableNetwork* table = nullptr;
    {
        klLockerNetwork locker;
        table = klLockerNetwork::model();
        if (table)
            table->refresh();
    }

    {
        klLockerRuntime locker;
        klModelRuntime* model = klLockerRuntime::model();
        if (model && table) {
            QList<klDataRuntimeNetwork> networks;
            // Can only turn false: after the first difference known is null for the remaining
            // rows. The loop still runs to the end, because networks must hold the full new list.
            // With 2 known networks and 3 rows it is false from the start; with none on either
            // side it stays true.
            bool same = table->rowCount() == model->networkCount();
            for (int row = 0; row < table->rowCount(); ++row) {
                const tcModelTableNetwork::Row entry = table->row(row);
                klDataRuntimeNetwork network;
                network.setType(klTypes::networkType(entry.bearerType));
                network.setAddress(entry.address);
                network.setBroadcast(entry.broadcast);
                network.setInterfaceName(entry.interfaceName);
                const klDataRuntimeNetwork* known = same ? model->network(row) : nullptr;
                same = known && known->type() == network.type() && known->address() == network.address()
                       && known->broadcast() == network.broadcast()
                       && known->interfaceName() == network.interfaceName();
                networks.append(network);
            }
            // The same networks keep the devices found on them; new ones
            // start empty, and discovery asks each of them again.
            if (!same) {
                model->root()->removeChildren(QStringLiteral("Network"));
                // Inserted in table order, so that index n in the model is row n of the table.
                for (int row = 0; row < networks.size(); ++row)
                    model->insertNetwork(row, networks.at(row));
                klTrackerManagers::instance()->managerNetwork()->forgetRequests();
            } else {
                // Their states and names are the table's: the rows follow.
                slotUpdateRuntimeNetwork();
            }
        }
        if (remembered >= 0 && model) {
            // If network 2 was selected and its address is now at row 0, current becomes 0 and the
            // selection is rewritten. An address that is gone also leads to 0. Should that row be
            // unusable, the first usable one is taken, or -1 when there is none.
            const int found = klModelRuntime::findNetworkByAddress(previous.address());
            int current = found >= 0 ? found : 0;
            // A network the host does not know of cannot be selected.
            if (current < model->networkCount() && !isUsable(table, current))
                current = firstUsable(table);
            // Has to follow the rebuilding of the rows, since clearing the item model drops the
            // current index. A row of -1 gives an invalid index, which leaves no row current. No
            // clicked signal results, so slotActivated does not run.
            m_listView->setCurrentIndex(m_model->index(current, 0));
            if (current != remembered) {
                if (const klDataRuntimeSelection* selection = model->selection()) {
                    klDataRuntimeSelection copy(*selection);
                    copy.setNetwork(current);
                    model->setSelection(copy);
                }
            }
        }
    }

    // After this event: the device list starts a discovery on the network
    // that is selected by then.
    if (auto* devices = klUtilsApplication::findObject<klPanelDeviceSet>())
        QTimer::singleShot(0, devices, &klPanelDeviceSet::slotRefresh);
}

// Clears first, so a missing model or table leaves an empty list. slotRefresh calls this while it
// holds the runtime lock, so on that path the lock taken here is nested.
void klPanelNetworkSet::slotUpdateRuntimeNetwork()
{
    m_model->clear();
    QFont font;
    font.setPixelSize(12);
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    klModelTableNetwork* table = klLockerNetwork::model();
    if (!model || !table)
        return;
    const int count = model->networkCount();
    for (int index = 0; index < count; ++index) {
        const klDataRuntimeNetwork* network = model->network(index);
        if (!network)
            continue;
        QIcon icon = networkTypeIcon(network->type());
        if (icon.isNull()) {
            // An empty icon of the others' size keeps the name where the
            // other rows have theirs.
            QPixmap blank(networkTypeIcon(klTypes::Ethernet).actualSize(IconSize));
            blank.fill(Qt::transparent);
            icon = QIcon(blank);
        }
        auto* item = new QStandardItem(icon, network->interfaceName());
        item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
        item->setData(font, Qt::FontRole);
        item->setData(index, NetworkIndexRole);
        // A row without flags is drawn greyed, and slotActivated refuses it because ItemIsEnabled
        // is missing.
        if (table->row(index).state & UsableStates)
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        else
            item->setFlags(Qt::NoItemFlags);
        m_model->appendRow(item);
    }
}

// Makes the clicked row the selected network. The current selection is read-only here, so a copy
// is changed and handed back, which carries its other values over.
void klPanelNetworkSet::slotActivated(const QModelIndex& rIndex)
{
    // An invalid index has row and column -1; the cast also turns away an index from another type
    // of model.
    if (rIndex.row() < 0 || rIndex.column() < 0 || !qobject_cast<const QStandardItemModel*>(rIndex.model()))
        return;
    // A greyed network is not selectable.
    if (!(rIndex.flags() & Qt::ItemIsEnabled))
        return;
    klLockerRuntime locker;
    klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeSelection* selection = model ? model->selection() : nullptr;
    if (!selection)
        return;
    klDataRuntimeSelection copy(*selection);
    copy.setNetwork(rIndex.row());
    model->setSelection(copy);
}

} // namespace Vek
