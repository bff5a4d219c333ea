#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QGridLayout;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace Vek {

// Progress window of a firmware update: the update's log, a progress bar
// and Cancel. It knows nothing of firmware: the firmware manager shows it
// (modal, without a nested event loop), writes log and progress, listens to
// signalCancel() and hides it at the end. Stopping is confirmed first; once
// the user has said Yes during a showing, nothing asks again and Escape or
// the close button close the window.
class tr4cDialogTransfer : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogTransfer(QWidget* parent);

    // The whole log; the caller passes all of it every time.
    void setText(const QString& rText);
    // Range 0..maximum, then the value; (0, 0) is a busy indicator.
    void setProgress(int iValue, int iMaximum);
    void setProgressVisible(bool bVisible);
    void retranslate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void signalCancel();

public slots:
    void reject() override;
    void slotCancel();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // Asks once per showing until the answer is Yes; true for Yes.
    bool confirmCancel();

    QGridLayout* m_layout;
    QTextEdit* m_textEdit;
    QProgressBar* m_progressBar;
    QPushButton* m_buttonCancel;
    bool m_cancelConfirmed = false;
};

} // namespace Vek
