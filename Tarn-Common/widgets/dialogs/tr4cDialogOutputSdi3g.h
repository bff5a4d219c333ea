#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cDialogSaveCancel.h"

class QRadioButton;

namespace Vek {

// Chooses the SDI 3G output type. Save writes the backend item; the
// communicator turns that into the device's mapping-level request.
class tr4cDialogOutputSdi3g : public tr4cDialogSaveCancel
{
    Q_OBJECT
public:
    explicit tr4cDialogOutputSdi3g(QWidget* parent);

    void retranslate();

public slots:
    void slotUpdateBackendSdi3gOutput();
    void slotSave();
    // Save needs the device connected and read back.
    void slotUpdateBackendCommunicator();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QRadioButton* m_typeA = nullptr;
    QRadioButton* m_typeB = nullptr;
};

} // namespace Vek
