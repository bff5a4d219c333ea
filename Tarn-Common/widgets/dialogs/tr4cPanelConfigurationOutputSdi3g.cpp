/*
 * Shows the SDI 3G output type as a translated word and passes a click on the change button to the
 * dialog tracker. The words live in a map keyed by type, which retranslate() fills and the update
 * slot reads.
 */
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationOutputSdi3g.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include <QLabel>
#include <QPushButton>

namespace Vek {

tr4cPanelConfigurationOutputSdi3g::tr4cPanelConfigurationOutputSdi3g(QWidget* parent)
    : tr4cPanelConfiguration(parent, Kind_Change)
{
    addRow();
    connect(m_change, &QPushButton::clicked, this, &tr4cPanelConfigurationOutputSdi3g::slotButtonChange);
    retranslate();
    slotUpdateBackendSdi3gOutput();
}

void tr4cPanelConfigurationOutputSdi3g::retranslate()
{
    retranslateTitle(tr("SDI 3G output type"));
    caption(0)->setText(tr("Type:"));
    // The label holds a copy of a word from the old language, so the map is rebuilt first and the
    // slot then writes the label again.
    m_types.clear();
    m_types.insert(tr4cTypes::Sdi3gOutput_TypeA, tr("Type A"));
    m_types.insert(tr4cTypes::Sdi3gOutput_TypeB, tr("Type B"));
    slotUpdateBackendSdi3gOutput();
}

// Without an item the label reads type B, provided the mapping level is known. A type that has no
// entry in m_types gives an empty label, so a new type needs its word in retranslate().
void tr4cPanelConfigurationOutputSdi3g::slotUpdateBackendSdi3gOutput()
{
    tr4cDataBackendSdi3gOutput* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->sdi3gOutput();
    }
    // The type comes with the outputs' mapping level.
    if (!tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command_GetOutputsConfiguration,
                                               {tr40Telegram::OutputIndex_MappingLevel}))
        value(0)->setText(tr4cUtilsNotRead::text());
    else
        value(0)->setText(m_types.value(item ? item->type() : tr4cTypes::Sdi3gOutput_TypeB));
}

void tr4cPanelConfigurationOutputSdi3g::slotButtonChange()
{
    tr4cTrackerDialogMisc::instance()->execDialogOutputSdi3g();
}

} // namespace Vek
