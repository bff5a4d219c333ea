/*
 * Shows a log and a progress bar and guards the ways of leaving the window with one confirmation.
 * Cancel, Escape and the close button arrive at slotCancel(), reject() and closeEvent(), which
 * share confirmCancel() and the flag it sets. A Yes emits signalCancel(), and a showing started by
 * the program clears the flag again.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace Vek {

tr4cDialogTransfer::tr4cDialogTransfer(QWidget* parent) : tcDialog(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_textEdit);
    checker.add(m_progressBar);
    checker.add(m_buttonCancel);
    m_layout = new QGridLayout(this);
    m_textEdit = new QTextEdit(this);
    m_progressBar = new QProgressBar(this);
    m_buttonCancel = new QPushButton(this);
    checker.check();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Application-modal while shown, without a nested event loop: a second
    // update cannot be started behind it.
    setModal(true);
    setMinimumSize(400, 200);
    m_textEdit->setReadOnly(true);
    m_buttonCancel->setMinimumSize(80, 30);
    m_layout->addWidget(m_textEdit, 0, 0, 1, 3);
    m_layout->addWidget(m_progressBar, 1, 0, 1, 3);
    m_layout->addWidget(m_buttonCancel, 2, 1);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    tcUtilsApplication::applyWidgetPalette(m_textEdit, style->paletteTransferText());
    tcUtilsApplication::applyWidgetPalette(m_progressBar, style->paletteProgressBar());
    tcUtilsStyleSheetWidget::set(m_buttonCancel, style->styleSheetQPushButton());

    connect(m_buttonCancel, &QPushButton::clicked, this, &tr4cDialogTransfer::slotCancel);
    retranslate();
}

void tr4cDialogTransfer::setText(const QString& rText)
{
    // Replaces the whole document, which also puts the text cursor back at the start.
    m_textEdit->setPlainText(rText);
}

void tr4cDialogTransfer::setProgress(int iValue, int iMaximum)
{
    // The range goes first because QProgressBar ignores a value outside its current range: with
    // 0..100 still set, 150 of 200 would be dropped.
    m_progressBar->setRange(0, iMaximum);
    m_progressBar->setValue(iValue);
}

void tr4cDialogTransfer::setProgressVisible(bool bVisible)
{
    m_progressBar->setVisible(bVisible);
}

void tr4cDialogTransfer::retranslate()
{
    m_buttonCancel->setText(tr("Cancel"));
}

QSize tr4cDialogTransfer::sizeHint() const
{
    return QSize(400, 200);
}

QSize tr4cDialogTransfer::minimumSizeHint() const
{
    // An invalid size recommends no minimum, so the 400 by 200 set in the constructor is the limit
    // that counts.
    return QSize();
}

void tr4cDialogTransfer::reject()
{
    // The first Yes only emits the signal and does not close the window here. A later reject()
    // finds the flag set and goes through to the base.
    if (m_cancelConfirmed) {
        tcDialog::reject();
        return;
    }
    confirmCancel();
}

void tr4cDialogTransfer::slotCancel()
{
    if (!m_cancelConfirmed)
        confirmCancel();
}

void tr4cDialogTransfer::showEvent(QShowEvent* pEvent)
{
    // Every update asks afresh; a window restored by the system is the
    // same showing.
    if (!pEvent->spontaneous())
        m_cancelConfirmed = false;
    tcDialog::showEvent(pEvent);
}

void tr4cDialogTransfer::closeEvent(QCloseEvent* pEvent)
{
    // On No the event is ignored and the window stays open. On Yes the flag is already set when
    // the base runs, so the reject() that QDialog calls while closing does not ask a second time.
    if (!m_cancelConfirmed && !confirmCancel()) {
        pEvent->ignore();
        return;
    }
    tcDialog::closeEvent(pEvent);
}

bool tr4cDialogTransfer::confirmCancel()
{
    // Stored before the signal goes out, so a listener that closes the window in response does not
    // bring up the question again.
    m_cancelConfirmed = tr4cDialogMessageBox::cancelConfirmation(this);
    if (m_cancelConfirmed)
        emit signalCancel();
    return m_cancelConfirmed;
}

} // namespace Vek
