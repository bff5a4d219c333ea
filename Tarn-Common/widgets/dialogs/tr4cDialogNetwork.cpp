/*
 * Edits the device's network settings: automatic by DHCP, or a static address, mask and gateway.
 * exec() loads the device's values into the widgets before the dialog appears. From then on
 * changes of the radio buttons and address fields lead to updateWidgets(), which alone decides
 * what is enabled. Save passes the values to the communicator manager and closes the dialog;
 * Cancel passes nothing on.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcEditIPv4.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace Vek {

tr4cDialogNetwork::tr4cDialogNetwork(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The two layouts are locals, since nothing needs them after construction; their parent
    // widgets own them. They start as null so that the checker is given a defined value before the
    // allocations.
    QGridLayout* grid = nullptr;
    QGridLayout* groupGrid = nullptr;
    tcPointerChecker checker(this);
    checker.add(grid);
    checker.add(m_explanation);
    checker.add(m_automatic);
    checker.add(m_static);
    checker.add(m_group);
    checker.add(groupGrid);
    checker.add(m_labelAddress);
    checker.add(m_labelMask);
    checker.add(m_labelGateway);
    checker.add(m_address);
    checker.add(m_mask);
    checker.add(m_gateway);
    checker.add(m_save);
    checker.add(m_cancel);
    grid = new QGridLayout(this);
    m_explanation = new QLabel(this);
    m_automatic = new QRadioButton(this);
    m_static = new QRadioButton(this);
    m_group = new QGroupBox(this);
    groupGrid = new QGridLayout(m_group);
    m_labelAddress = new QLabel(m_group);
    m_labelMask = new QLabel(m_group);
    m_labelGateway = new QLabel(m_group);
    m_address = new tcEditIPv4(m_group);
    m_mask = new tcEditIPv4(m_group);
    m_gateway = new tcEditIPv4(m_group);
    m_save = new QPushButton(this);
    m_cancel = new QPushButton(this);
    checker.check();

    grid->addWidget(m_explanation, 0, 0, 1, 4);
    grid->addWidget(m_automatic, 1, 0, 1, 4);
    grid->addWidget(m_static, 2, 0, 1, 4);
    grid->addWidget(m_group, 3, 0, 1, 4);
    grid->addWidget(m_save, 4, 1);
    grid->addWidget(m_cancel, 4, 2);
    groupGrid->addWidget(m_labelAddress, 0, 0);
    groupGrid->addWidget(m_address, 0, 1);
    groupGrid->addWidget(m_labelMask, 1, 0);
    groupGrid->addWidget(m_mask, 1, 1);
    groupGrid->addWidget(m_labelGateway, 2, 0);
    groupGrid->addWidget(m_gateway, 2, 1);
    m_explanation->setWordWrap(true);
    m_save->setMinimumHeight(30);
    m_cancel->setMinimumHeight(30);
    setFixedSize(600, 350);

    connect(m_save, &QPushButton::clicked, this, &tr4cDialogNetwork::slotSave);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both radio buttons share a parent and are therefore exclusive, so one click toggles two of
    // them: one to false, one to true. The slots react only to true, which gives one refresh per
    // change.
    connect(m_automatic, &QRadioButton::toggled, this, &tr4cDialogNetwork::slotRadioAutomaticChanged);
    connect(m_static, &QRadioButton::toggled, this, &tr4cDialogNetwork::slotRadioStaticChanged);
    for (tcEditIPv4* editor : {m_address, m_mask, m_gateway})
        connect(editor, &tcEditIPv4::signalAddressChanged, this, &tr4cDialogNetwork::updateWidgets);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    // The group carries its octet fields' sheet, one parsed copy for all.
    tcUtilsStyleSheetWidget::set(
            m_group, style->styleSheetQGroupBox() + QLatin1Char('\n') + style->styleSheetQLineEdit());
    for (QLabel* label : {m_explanation, m_labelAddress, m_labelMask, m_labelGateway})
        tcUtilsApplication::applyWidgetPalette(label, style->paletteLabel());
    // The buttons' sheets once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(
            this, style->styleSheetQRadioButton() + QLatin1Char('\n') + style->styleSheetQPushButton());

    retranslate();
    // Sets the enabled states for the still empty fields, because no signal has fired yet to do
    // it.
    updateWidgets();
}

void tr4cDialogNetwork::retranslate()
{
    m_explanation->setText(
            tr("You can acquire network settings automatically using DHCP, provided your network supports this "
               "function. If not, you should use a static IP address, which you can obtain from your network "
               "administrator."));
    m_automatic->setText(tr("Automatic configuration"));
    m_static->setText(tr("Static configuration"));
    m_group->setTitle(tr("Static parameters"));
    m_labelAddress->setText(tr("IP address:"));
    m_labelMask->setText(tr("IP mask:"));
    m_labelGateway->setText(tr("Gateway:"));
    m_save->setText(tr("Save"));
    m_cancel->setText(tr("Cancel"));
}

int tr4cDialogNetwork::exec()
{
    // Loading on each call discards what was typed before an earlier Cancel. A dialog opened with
    // show() would not pass through here.
    slotUpdateBackendDevice();
    return tcDialog::exec();
}

void tr4cDialogNetwork::slotUpdateBackendDevice()
{
    tr4cDataBackendDevice* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->device();
    }
    // Without a device record the fields get null addresses and DHCP counts as off, so the dialog
    // shows the static mode.
    const QHostAddress address = item ? item->hostAddress() : QHostAddress();
    const QHostAddress mask = item ? item->hostMask() : QHostAddress();
    const QHostAddress gateway = item ? item->hostGateway() : QHostAddress();
    const bool dhcp = item ? item->dhcpEnabled() : false;

    // Signals are blocked while the mode is set, or the toggled slots would evaluate the new mode
    // against the old addresses. The former blocking state is restored instead of simply being
    // cleared, so an outer block survives. The single updateWidgets() at the end then sees all new
    // values.
    const bool automaticBlocked = m_automatic->blockSignals(true);
    const bool staticBlocked = m_static->blockSignals(true);
    (dhcp ? m_automatic : m_static)->setChecked(true);
    m_automatic->blockSignals(automaticBlocked);
    m_static->blockSignals(staticBlocked);

    m_address->setAddress(address);
    m_mask->setAddress(mask);
    m_gateway->setAddress(gateway);
    updateWidgets();
}

void tr4cDialogNetwork::slotSave()
{
    // Enter may reach Save while it is disabled.
    if (!m_save->isEnabled())
        return;
    // The mask has its own call, while address and gateway travel together. All three are handed
    // over in automatic mode too, and the mode itself follows last.
    tr4cManagerCommunicator::setNetworkMask(m_mask->address());
    tr4cManagerCommunicator::setIpAddress(m_address->address(), m_gateway->address());
    tr4cManagerCommunicator::setDhcpMode(m_automatic->isChecked());
    accept();
}

void tr4cDialogNetwork::slotRadioAutomaticChanged(bool bChecked)
{
    if (bChecked)
        updateWidgets();
}

void tr4cDialogNetwork::slotRadioStaticChanged(bool bChecked)
{
    if (bChecked)
        updateWidgets();
}

void tr4cDialogNetwork::updateWidgets()
{
    const bool isStatic = !m_automatic->isChecked();
    for (tcEditIPv4* editor : {m_address, m_mask, m_gateway})
        editor->setEnabled(isStatic);
    const QHostAddress zero(QHostAddress::AnyIPv4);
    const bool incomplete = m_address->hasEmptyField() || m_mask->hasEmptyField() || m_gateway->hasEmptyField()
                         || m_address->address() == zero || m_mask->address() == zero;
    m_save->setEnabled((!isStatic || !incomplete) && tr4cManagerCommunicator::isDeviceEditable());
}

void tr4cDialogNetwork::slotUpdateBackendCommunicator()
{
    // Only the enabled states are worked out again, as isDeviceEditable() may now answer
    // differently. The fields are not reloaded, so text being typed is kept.
    updateWidgets();
}

} // namespace Vek
