#pragma once

class QMessageBox;

namespace Vek {

// Restyles message boxes just before they are shown. The application
// installs its own; without one the boxes keep Qt's look.
class tcUtilsMessageBoxDecorator
{
public:
    virtual ~tcUtilsMessageBoxDecorator();

    virtual void decorateAbout(QMessageBox* box);
    virtual void decorateCritical(QMessageBox* box);
    virtual void decorateInformation(QMessageBox* box);
    virtual void decorateQuestion(QMessageBox* box);
    virtual void decorateWarning(QMessageBox* box);

    // Null until the application installs one.
    static tcUtilsMessageBoxDecorator* instance();
    // The previous decorator stays with its owner.
    static void setInstance(tcUtilsMessageBoxDecorator* decorator);

private:
    static tcUtilsMessageBoxDecorator* s_instance;
};

} // namespace Vek
