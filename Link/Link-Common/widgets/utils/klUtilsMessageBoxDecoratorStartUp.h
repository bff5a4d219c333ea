#pragma once

#include "common/utils/tcUtilsMessageBoxDecorator.h"

namespace Vek {

// Gives every message box of the device manager the dark look. Needs no
// style manager, so it serves before the managers exist.
class klUtilsMessageBoxDecoratorStartUp : public tcUtilsMessageBoxDecorator
{
public:
    // Boxes narrower than this are widened to it.
    static constexpr int MinimumWidth = 400;
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 32;

    ~klUtilsMessageBoxDecoratorStartUp() override;

    void decorateAbout(QMessageBox* pBox) override;
    void decorateCritical(QMessageBox* pBox) override;
    void decorateInformation(QMessageBox* pBox) override;
    void decorateQuestion(QMessageBox* pBox) override;
    void decorateWarning(QMessageBox* pBox) override;

    // Black background, grey labels, styled buttons, at least 400 wide.
    static void decorate(QMessageBox* pBox);
};

} // namespace Vek
