/*
 * Builds a modal window with a label above an endlessly running progress bar. The constructor does
 * all the layout and styling and leaves the window hidden, and retranslate() can be called again
 * later to renew the texts.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace Vek {

tr4cDialogRetrievingData::tr4cDialogRetrievingData(QWidget* parent) : tcDialog(parent)
{
    // No title-bar buttons: only the communicator closes it.
    setWindowFlags((windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint);

    // This local hides QWidget::layout() for the rest of the constructor. Giving the grid the
    // dialog as parent installs it as the dialog's layout.
    QGridLayout* layout = nullptr;
    tcPointerChecker checker(this);
    checker.add(layout);
    checker.add(m_label);
    checker.add(m_progressBar);
    layout = new QGridLayout(this);
    m_label = new QLabel(this);
    m_progressBar = new QProgressBar(this);
    checker.check();

    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_progressBar, 1, 0);
    // A busy indicator: the transfer's size is not known in advance.
    m_progressBar->setRange(0, 0);
    setMinimumWidth(400);

    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    tcUtilsApplication::applyWidgetPalette(this, style->paletteWindow());
    tcUtilsApplication::applyWidgetPalette(m_label, style->paletteLabel());
    tcUtilsApplication::applyWidgetPalette(m_progressBar, style->paletteProgressBar());

    retranslate();
    // Has to be set before the window is shown: modality changed on a visible window takes effect
    // only after it is hidden and shown again.
    setModal(true);
    hide();
}

void tr4cDialogRetrievingData::retranslate()
{
    setWindowTitle(tr("Retrieving data"));
    m_label->setText(tr("Retrieving data..."));
}

} // namespace Vek
