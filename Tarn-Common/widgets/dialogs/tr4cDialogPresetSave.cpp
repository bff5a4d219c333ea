#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcValidatorUtf8Length.h"
#include "common/widgets/utils/tcUtilsElide.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Vek {

tr4cDialogPresetSave::tr4cDialogPresetSave(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QGridLayout* grid = nullptr;
    QVBoxLayout* groupBox = nullptr;
    tcPointerChecker checker(this);
    checker.add(grid);
    checker.add(m_warning);
    checker.add(m_labelName);
    checker.add(m_name);
    checker.add(m_group);
    checker.add(groupBox);
    checker.add(m_save);
    checker.add(m_cancel);
    for (QRadioButton*& button : m_slots)
        checker.add(button);
    grid = new QGridLayout(this);
    m_warning = new QLabel(this);
    m_labelName = new QLabel(this);
    m_name = new QLineEdit(this);
    m_group = new QGroupBox(this);
    groupBox = new QVBoxLayout(m_group);
    m_save = new QPushButton(this);
    m_cancel = new QPushButton(this);
    for (QRadioButton*& button : m_slots)
        button = new QRadioButton(m_group);
    checker.check();

    grid->addWidget(m_warning, 0, 0, 1, 4);
    grid->addWidget(m_labelName, 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 3);
    grid->addWidget(m_group, 2, 0, 1, 4);
    grid->addWidget(m_save, 3, 1);
    grid->addWidget(m_cancel, 3, 2);
    for (QRadioButton* button : m_slots) {
        groupBox->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &tr4cDialogPresetSave::slotRadioToggled);
    }
    m_warning->setWordWrap(true);
    // Limited as the device keeps the name, whole characters only: a
    // character count alone cut emoji in half and let more bytes through.
    m_name->setValidator(new tcValidatorUtf8Length(tr4cManagerCommunicator::PresetNameBytes, MaximumLength, m_name));
    m_save->setMinimumHeight(30);
    m_cancel->setMinimumHeight(30);
    setMinimumWidth(400);

    connect(m_save, &QPushButton::clicked, this, &tr4cDialogPresetSave::slotSave);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, &tr4cDialogPresetSave::slotTextChanged);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    tcUtilsApplication::applyWidgetPalette(m_warning, style->paletteLabel());
    tcUtilsApplication::applyWidgetPalette(m_labelName, style->paletteLabel());
    tcUtilsStyleSheetWidget::set(m_group, style->styleSheetQGroupBox());
    tcUtilsStyleSheetWidget::set(m_name, style->styleSheetQLineEdit());
    // The buttons' sheets once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(
            this, style->styleSheetQRadioButton() + QLatin1Char('\n') + style->styleSheetQPushButton());

    retranslate();
    slotTextChanged(m_name->text());
    m_slots[0]->setChecked(true);
}

void tr4cDialogPresetSave::retranslate()
{
    m_warning->setText(tr("All key settings will be overwritten. Choose name and slot which should be overwritten. "
                          "Old settings will be deleted in chosen slot."));
    m_labelName->setText(tr("Name:"));
    m_group->setTitle(tr("Select device slot"));
    m_save->setText(tr("Save"));
    m_cancel->setText(tr("Cancel"));
    fitMinimumHeight();
}

void tr4cDialogPresetSave::fitMinimumHeight()
{
    // The wrapped warning is tallest at the narrowest width; a window's
    // minimum height does not follow its width by itself.
    layout()->activate();
    setMinimumHeight(layout()->totalHeightForWidth(minimumWidth()));
}

int tr4cDialogPresetSave::exec()
{
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->setText(presetName(m_selectedSlot));
    m_name->selectAll();
    slotTextChanged(m_name->text());
    return tcDialog::exec();
}

void tr4cDialogPresetSave::slotUpdateBackendDevice()
{
    QStringList names;
    {
        tr4cDataBackendDevice* item = nullptr;
        {
            tr4cLockerBackend locker;
            if (tr4cModelBackend* model = tr4cLockerBackend::model())
                item = model->device();
        }
        if (item)
            names = item->presetName();
    }
    for (int i = 0; i < SlotCount; ++i)
        m_names[i] = names.value(i);
    showNames();
}

void tr4cDialogPresetSave::showNames()
{
    // Names come from the device: shown as they are, never as shortcuts,
    // cut to the room there is, whole in the tool tip.
    for (int i = 0; i < SlotCount; ++i) {
        // Until the dialog is laid out its buttons have no width of their own.
        QString shown = m_names[i];
        shown = isVisible() ? tcUtilsElide::buttonText(m_slots[i], shown)
                            : shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        m_slots[i]->setText(shown);
        m_slots[i]->setToolTip(m_names[i]);
    }
}

void tr4cDialogPresetSave::showEvent(QShowEvent* event)
{
    tcDialog::showEvent(event);
    showNames();
}

void tr4cDialogPresetSave::resizeEvent(QResizeEvent* event)
{
    tcDialog::resizeEvent(event);
    showNames();
}

void tr4cDialogPresetSave::slotSave()
{
    // Enter may reach Save while it is disabled.
    if (!m_save->isEnabled())
        return;
    tr4cManagerCommunicator::setPresetName(m_selectedSlot, m_name->text());
    tr4cManagerPresets* presets = tr4cTrackerManagers::instance()->managerPresets();
    switch (m_selectedSlot) {
    case 0: presets->slotSave1(); break;
    case 1: presets->slotSave2(); break;
    case 2: presets->slotSave3(); break;
    case 3: presets->slotSave4(); break;
    default: break;
    }
    accept();
}

void tr4cDialogPresetSave::slotRadioToggled(bool bChecked)
{
    if (!bChecked)
        return;
    m_name->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < SlotCount; ++i) {
        if (sender() == m_slots[i]) {
            m_name->setText(presetName(i));
            m_selectedSlot = i;
        }
    }
    m_name->selectAll();
}

QString tr4cDialogPresetSave::presetName(int iSlot) const
{
    return m_names[iSlot];
}

void tr4cDialogPresetSave::slotTextChanged(const QString& rText)
{
    // Saved while the device is gone, the name and the slot would be
    // stored nowhere, or over a state the window has not read.
    m_save->setEnabled(!rText.isEmpty() && tr4cManagerCommunicator::isDeviceEditable());
}

void tr4cDialogPresetSave::slotUpdateBackendCommunicator()
{
    slotTextChanged(m_name->text());
}

} // namespace Vek
