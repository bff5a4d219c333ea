#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"

#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcValidatorUtf8Length.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vek {

tr4cDialogDeviceName::tr4cDialogDeviceName(QWidget* parent) : tr4cDialogSaveCancel(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_label);
    checker.add(m_name);
    m_label = new QLabel(this);
    m_name = new QLineEdit(this);
    checker.check();

    row()->addWidget(m_label);
    row()->addWidget(m_name);
    addButtons();
    // Limited as the device keeps the name, whole characters only: a
    // character count alone cut emoji in half and let more bytes through.
    m_name->setValidator(new tcValidatorUtf8Length(tr4cManagerCommunicator::DeviceNameBytes, MaximumLength, m_name));

    connect(saveButton(), &QPushButton::clicked, this, &tr4cDialogDeviceName::slotSave);
    connect(m_name, &QLineEdit::textChanged, this, &tr4cDialogDeviceName::slotTextChanged);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    tcUtilsApplication::applyWidgetPalette(m_label, style->paletteLabel());
    tcUtilsStyleSheetWidget::set(m_name, style->styleSheetQLineEdit());
    // The buttons' sheet once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(this, style->styleSheetQPushButton());

    retranslate();
    slotTextChanged(m_name->text());
}

void tr4cDialogDeviceName::setDeviceName(const QString& rName)
{
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->setText(rName);
    m_name->selectAll();
}

void tr4cDialogDeviceName::retranslate()
{
    m_label->setText(tr("Device Name:"));
    saveButton()->setText(tr("Save"));
    cancelButton()->setText(tr("Cancel"));
}

void tr4cDialogDeviceName::slotSave()
{
    // Enter may reach Save while it is disabled.
    if (!saveButton()->isEnabled())
        return;
    tr4cManagerCommunicator::setDeviceName(m_name->text());
    accept();
}

void tr4cDialogDeviceName::slotTextChanged(const QString& rText)
{
    saveButton()->setEnabled(!rText.isEmpty() && tr4cManagerCommunicator::isDeviceEditable());
}

void tr4cDialogDeviceName::slotUpdateBackendCommunicator()
{
    slotTextChanged(m_name->text());
}

} // namespace Vek
