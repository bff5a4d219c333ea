#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QPushButton;
class QRadioButton;

namespace Vek {

// Chooses the SDI 3G output type. Save writes the backend item; the
// communicator turns that into the device's mapping-level request.
class tr4cDialogOutputSdi3g : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogOutputSdi3g(QWidget* parent);

    void retranslate();

public slots:
    void slotUpdateBackendSdi3gOutput();
    void slotSave();

private:
    QRadioButton* m_typeA = nullptr;
    QRadioButton* m_typeB = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Vek
