#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace Vek {

// Resets the frames of both tracks to a default layout in one step; the
// one layout offered is a 2 x 2 grid, each animation ending where its
// frame starts.
class tr4cDialogFramePositions : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogFramePositions(QWidget* parent = nullptr);

    void retranslate();

    QPushButton* buttonQuad() const { return m_buttonQuad; }
    QPushButton* buttonCancel() const { return m_buttonCancel; }

public slots:
    // Writes the grid into every Frame and Animation record, then accepts.
    void slotPositionQuad();

private:
    QGridLayout* m_layout = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_buttonQuad = nullptr;
    QPushButton* m_buttonCancel = nullptr;
};

} // namespace Vek
