/*
 * Supplies do-nothing defaults for the message box hooks, so a subclass overrides just those it
 * wants to style, and holds the one installed decorator in a static pointer.
 */
#include "common/utils/tcUtilsMessageBoxDecorator.h"

namespace Vek {

tcUtilsMessageBoxDecorator* tcUtilsMessageBoxDecorator::s_instance = nullptr;

tcUtilsMessageBoxDecorator::~tcUtilsMessageBoxDecorator() = default;

void tcUtilsMessageBoxDecorator::decorateAbout(QMessageBox*) {}
void tcUtilsMessageBoxDecorator::decorateCritical(QMessageBox*) {}
void tcUtilsMessageBoxDecorator::decorateInformation(QMessageBox*) {}
void tcUtilsMessageBoxDecorator::decorateQuestion(QMessageBox*) {}
void tcUtilsMessageBoxDecorator::decorateWarning(QMessageBox*) {}

tcUtilsMessageBoxDecorator* tcUtilsMessageBoxDecorator::instance()
{
    return s_instance;
}

void tcUtilsMessageBoxDecorator::setInstance(tcUtilsMessageBoxDecorator* decorator)
{
    // Nothing is deleted here, and null takes the decorator away again.
    s_instance = decorator;
}

} // namespace Vek
