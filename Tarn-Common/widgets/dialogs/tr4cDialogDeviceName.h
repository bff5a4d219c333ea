#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cDialogSaveCancel.h"

class QLabel;
class QLineEdit;

namespace Vek {

// Renames the device: the name goes out through the communicator, which
// reads it back afterwards.
class tr4cDialogDeviceName : public tr4cDialogSaveCancel
{
    Q_OBJECT
public:
    // Characters; the bytes are what the device keeps.
    static const int MaximumLength = 16;

    explicit tr4cDialogDeviceName(QWidget* parent);

    // Focuses the field and fills it, all selected; longer names are cut.
    void setDeviceName(const QString& rName);
    void retranslate();

public slots:
    void slotSave();
    void slotTextChanged(const QString& rText);
    // Save needs the device connected and read back: a name saved without
    // it would never arrive.
    void slotUpdateBackendCommunicator();

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_name = nullptr;
};

} // namespace Vek
