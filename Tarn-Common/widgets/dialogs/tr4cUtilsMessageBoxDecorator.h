#pragma once

#include "common/utils/tcUtilsMessageBoxDecorator.h"

namespace Vek {

// Gives every message box the application's look: black window, grey
// labels, styled buttons of at least 75 x 32 and a width of at least 400.
class tr4cUtilsMessageBoxDecorator : public tcUtilsMessageBoxDecorator
{
public:
    void decorateAbout(QMessageBox* box) override;
    void decorateCritical(QMessageBox* box) override;
    void decorateInformation(QMessageBox* box) override;
    void decorateQuestion(QMessageBox* box) override;
    void decorateWarning(QMessageBox* box) override;

    static void decorate(QMessageBox* box);
};

} // namespace Vek
