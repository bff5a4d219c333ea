/*
 * Builds message boxes and runs each one until the user closes it. The public functions choose
 * kind, icon and buttons and hand them to showBox, which sets up the box, lets the decorator
 * change it, and blocks in exec(). The button's value then travels back through information and
 * question, while the Ok-only variants drop it.
 */
#include "common/widgets/utils/tcUtilsMessageBox.h"

#include "common/utils/tcUtilsMessageBoxDecorator.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/utils/tcUtilsMessageBoxFilter.h"

#include <QPointer>

#include <new>

namespace Vek {

namespace {

// Selects the decorator call only; the icon is passed separately.
enum class Kind { Information, Warning, Question };

int showBox(Kind kind, const QString& text, const QString& title, QMessageBox::Icon icon,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
            bool setDefault, QWidget* parent, const QString& informative = QString())
{
    // Guarded: the parent may go, and take the box with it, while it runs.
    QPointer<QMessageBox> box = new (std::nothrow) QMessageBox(tcUtilsMessageBox::parentWidget(parent));
    // The nothrow new gives null when memory runs out; -1 is not the value of a button.
    if (!box)
        return -1;
    // Installed before exec(), which shows the box, so the filter sees that first Show event.
    box->installEventFilter(tcUtilsMessageBoxFilter::instance());
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->setText(text);
    if (!informative.isEmpty())
        box->setInformativeText(informative);
    box->setWindowTitle(title);
    box->setIcon(icon);
    box->setStandardButtons(buttons);
    // Without this call QMessageBox picks the default button itself.
    if (setDefault)
        box->setDefaultButton(defaultButton);

    // Runs last before showing, so the decorator finds text, icon and buttons in place and its
    // changes are not overwritten.
    if (tcUtilsMessageBoxDecorator* decorator = tcUtilsMessageBoxDecorator::instance()) {
        if (kind == Kind::Information)
            decorator->decorateInformation(box);
        else if (kind == Kind::Warning)
            decorator->decorateWarning(box);
        else
            decorator->decorateQuestion(box);
    }
    // exec() runs a nested event loop, so other code of the program can run before it returns. If
    // the parent was destroyed meanwhile, the guarded pointer is null and the delete does nothing.
    const int result = box->exec();
    delete box.data();
    return result;
}

} // namespace

// Null when there is no parent and no tracker: the box is then a window of its own. Passing a
// result through again returns it unchanged.
QWidget* tcUtilsMessageBox::parentWidget(QWidget* parent)
{
    if (parent)
        return parent;
    tcTrackerGui* tracker = tcTrackerGui::instance();
    return tracker ? tracker->widget() : nullptr;
}

int tcUtilsMessageBox::information(const QString& text, const QString& title,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton, QWidget* parent)
{
    return showBox(Kind::Information, text, title, QMessageBox::Information, buttons, defaultButton,
                   true, parent);
}

void tcUtilsMessageBox::informationOk(const QString& text, const QString& title, QWidget* parent,
                                      const QString& informative)
{
    // NoButton only fills the parameter: setDefault is false, so it is not read.
    showBox(Kind::Information, text, title, QMessageBox::Information, QMessageBox::Ok,
            QMessageBox::NoButton, false, parent, informative);
}

void tcUtilsMessageBox::warningOk(const QString& text, const QString& title, QWidget* parent)
{
    showBox(Kind::Warning, text, title, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton, false,
            parent);
}

// Callers must expect -1 besides the buttons they passed.
int tcUtilsMessageBox::question(const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, QWidget* parent)
{
    return showBox(Kind::Question, text, title, QMessageBox::Question, buttons, defaultButton, true,
                   parent);
}

} // namespace Vek
