/*
 * A widget that reports button releases as signals and takes the enabled states from outside,
 * without knowing any folder or history.
 */
#pragma once

#include <QWidget>

class QSize;
class QToolButton;

namespace Vek {

// Back, forward, up, new folder, details and list: the file dialog's row
// of tool buttons.
class tcDialogFileNavigationPanel : public QWidget
{
    Q_OBJECT
public:
    explicit tcDialogFileNavigationPanel(QWidget* parent = nullptr);

    void setBackEnabled(bool bEnabled);
    void setForwardEnabled(bool bEnabled);
    void setUpEnabled(bool bEnabled);
    void setNewFolderEnabled(bool bEnabled);
    void setButtonsFixedSize(const QSize& size);

signals:
    void signalBack();
    void signalForward();
    void signalUp();
    void signalNewFolder();
    // Emitted when the details button is released; the list button emits the signal below.
    void signalIconMode();
    void signalListMode();

private:
    // The buttons are children of the panel, which deletes them; the constructor fills these
    // pointers through its table.
    QToolButton* m_buttonBack = nullptr;
    QToolButton* m_buttonForward = nullptr;
    QToolButton* m_buttonUp = nullptr;
    QToolButton* m_buttonNewFolder = nullptr;
    QToolButton* m_buttonDetails = nullptr;
    QToolButton* m_buttonList = nullptr;
};

} // namespace Vek
