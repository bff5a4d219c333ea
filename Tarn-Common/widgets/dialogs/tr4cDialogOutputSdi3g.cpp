/*
 * Lets the user pick one of two SDI 3G output types and writes the choice to the backend model.
 * The constructor fills the base class's row with the radio buttons, then has the base create Save
 * and Cancel. The backend slot copies the model into the radios, the communicator slot decides
 * whether Save is enabled, and slotSave() relies on that enabled state as its own guard.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/controls/tcHSpacerItem.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace Vek {

tr4cDialogOutputSdi3g::tr4cDialogOutputSdi3g(QWidget* parent) : tr4cDialogSaveCancel(parent)
{
    // Registered while still null and allocated below, so check() has to follow the last new.
    tcPointerChecker checker(this);
    checker.add(m_typeA);
    checker.add(m_typeB);
    m_typeA = new QRadioButton(this);
    m_typeB = new QRadioButton(this);
    checker.check();

    row()->addItem(new tcHSpacerItem());
    row()->addWidget(m_typeA);
    row()->addWidget(m_typeB);
    row()->addItem(new tcHSpacerItem());
    // saveButton() and cancelButton() return null until this call, so the connect below and
    // retranslate() must come after it.
    addButtons();

    connect(saveButton(), &QPushButton::clicked, this, &tr4cDialogOutputSdi3g::slotSave);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    // The buttons' sheets once, on the dialog: Qt parses a copy per widget
    // that holds one.
    tcUtilsStyleSheetWidget::set(
            this, style->styleSheetQRadioButton() + QLatin1Char('\n') + style->styleSheetQPushButton());

    retranslate();
    slotUpdateBackendSdi3gOutput();
    slotUpdateBackendCommunicator();
}

void tr4cDialogOutputSdi3g::showEvent(QShowEvent* pEvent)
{
    // Refreshed before the base handles the event, so Save does not appear in the state left from
    // an earlier showing.
    slotUpdateBackendCommunicator();
    tr4cDialogSaveCancel::showEvent(pEvent);
}

void tr4cDialogOutputSdi3g::slotUpdateBackendCommunicator()
{
    saveButton()->setEnabled(tr4cManagerCommunicator::isDeviceEditable());
}

void tr4cDialogOutputSdi3g::retranslate()
{
    m_typeA->setText(tr("Type A"));
    m_typeB->setText(tr("Type B"));
    saveButton()->setText(tr("Save"));
    cancelButton()->setText(tr("Cancel"));
}

void tr4cDialogOutputSdi3g::slotUpdateBackendSdi3gOutput()
{
    tr4cDataBackendSdi3gOutput* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->sdi3gOutput();
    }
    // Without a model or an item the dialog falls back to type B. A type that is neither A nor B
    // leaves the radios as they were.
    const tr4cTypes::Sdi3gOutput type = item ? item->type() : tr4cTypes::Sdi3gOutput_TypeB;
    if (type == tr4cTypes::Sdi3gOutput_TypeA)
        m_typeA->setChecked(true);
    else if (type == tr4cTypes::Sdi3gOutput_TypeB)
        m_typeB->setChecked(true);
}

void tr4cDialogOutputSdi3g::slotSave()
{
    // Without the device the type would be kept as sent and never sent.
    if (!saveButton()->isEnabled())
        return;
    const tr4cTypes::Sdi3gOutput type = m_typeA->isChecked() ? tr4cTypes::Sdi3gOutput_TypeA
                                                             : tr4cTypes::Sdi3gOutput_TypeB;
    // The first function picks the item to edit, the second changes it and commits it to the
    // model.
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.sdi3gOutput(); },
                                            [type](tr4cModelBackend& m, tr4cDataBackendSdi3gOutput& rItem) {
                                                rItem.setType(type);
                                                m.commit(rItem);
                                            });
    accept();
}

} // namespace Vek
