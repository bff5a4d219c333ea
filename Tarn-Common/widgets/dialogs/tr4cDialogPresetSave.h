#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Vek {

// Stores the device's current state into one of its four preset slots under
// a new name. The slot buttons show the device's preset names and follow
// the backend while hidden; the chosen slot is kept between runs. Save
// needs a name and a device that can be edited (connected, read back).
class tr4cDialogPresetSave : public tcDialog
{
    Q_OBJECT
public:
    // Characters; the bytes the device keeps end the name first.
    static const int MaximumLength = 32;
    static const int SlotCount = 4;

    explicit tr4cDialogPresetSave(QWidget* parent);

    void retranslate();

public slots:
    int exec() override;
    void slotUpdateBackendDevice();
    void slotSave();
    void slotRadioToggled(bool bChecked);
    void slotTextChanged(const QString& rText);
    // The connection came or went, or its read-back ended.
    void slotUpdateBackendCommunicator();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void styleSheetsSet() override { fitMinimumHeight(); }

private:
    void fitMinimumHeight();
    void showNames();
    // The slot button's text without the escaping of its ampersands.
    QString presetName(int iSlot) const;

    QLabel* m_warning = nullptr;
    QLabel* m_labelName = nullptr;
    QLineEdit* m_name = nullptr;
    QGroupBox* m_group = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QRadioButton* m_slots[SlotCount] = {};
    QString m_names[SlotCount];
    int m_selectedSlot = 0;
};

} // namespace Vek
