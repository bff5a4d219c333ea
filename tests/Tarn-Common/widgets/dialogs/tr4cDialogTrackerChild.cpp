// Creates the dialog tracker without a main window, in its own process, so
// that the test can see how the process ends.
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include <QApplication>

using namespace Vek;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tr4cTrackerDialogMisc::instance();
    qWarning("the tracker was created");
    return 0;
}
