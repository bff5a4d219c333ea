#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QGridLayout;
class QHBoxLayout;
class QPushButton;

namespace Vek {

// A small dialog of a fixed size: one row of controls above Save and
// Cancel. A derived dialog fills row(), then calls addButtons(), so the
// tab order runs through the row first; Cancel rejects, Save is the
// derived dialog's to connect.
class tr4cDialogSaveCancel : public tcDialog
{
    Q_OBJECT
protected:
    explicit tr4cDialogSaveCancel(QWidget* parent);

    QHBoxLayout* row() const { return m_row; }
    void addButtons();
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QGridLayout* m_grid = nullptr;
    QHBoxLayout* m_row = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Vek
