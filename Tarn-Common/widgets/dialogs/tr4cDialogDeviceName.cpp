#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"

#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcValidatorUtf8Length.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vek {

tr4cDialogDeviceName::tr4cDialogDeviceName(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QGridLayout* grid = nullptr;
    QHBoxLayout* box = nullptr;
    tcPointerChecker checker(this);
    checker.add(grid);
    checker.add(box);
    checker.add(m_label);
    checker.add(m_name);
    checker.add(m_save);
    checker.add(m_cancel);
    grid = new QGridLayout(this);
    box = new QHBoxLayout();
    m_label = new QLabel(this);
    m_name = new QLineEdit(this);
    m_save = new QPushButton(this);
    m_cancel = new QPushButton(this);
    checker.check();

    grid->addLayout(box, 0, 0, 1, 4);
    grid->addWidget(m_save, 1, 1);
    grid->addWidget(m_cancel, 1, 2);
    box->addWidget(m_label);
    box->addWidget(m_name);
    // Limited as the device keeps the name, whole characters only: a
    // character count alone cut emoji in half and let more bytes through.
    m_name->setValidator(new tcValidatorUtf8Length(tr4cManagerCommunicator::DeviceNameBytes, MaximumLength, m_name));
    m_save->setMinimumHeight(30);
    m_cancel->setMinimumHeight(30);
    setFixedSize(600, 100);

    connect(m_save, &QPushButton::clicked, this, &tr4cDialogDeviceName::slotSave);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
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
    m_save->setText(tr("Save"));
    m_cancel->setText(tr("Cancel"));
}

void tr4cDialogDeviceName::slotSave()
{
    tr4cManagerCommunicator::setDeviceName(m_name->text());
    accept();
}

void tr4cDialogDeviceName::slotTextChanged(const QString& rText)
{
    m_save->setEnabled(!rText.isEmpty());
}

} // namespace Vek
