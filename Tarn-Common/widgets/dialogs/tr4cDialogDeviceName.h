#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Vek {

// Renames the device: the name goes out through the communicator, which
// reads it back afterwards.
class tr4cDialogDeviceName : public tcDialog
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

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Vek
