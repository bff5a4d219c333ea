#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace Vek {

// Every message box of the program: parented to the main window unless the
// caller names a parent, on top, raised when shown, and passed through the
// installed decorator. The results are the buttons that closed the boxes,
// or -1 when a box could not be created.
class tcUtilsMessageBox
{
public:
    // parent, or the GUI root widget when parent is null.
    static QWidget* parentWidget(QWidget* parent);

    static int information(const QString& text, const QString& title,
                           QMessageBox::StandardButtons buttons,
                           QMessageBox::StandardButton defaultButton,
                           QWidget* parent = nullptr);
    // informative, when given, is the box's second line: why.
    static void informationOk(const QString& text, const QString& title, QWidget* parent = nullptr,
                              const QString& informative = QString());
    // A failure the user should act on: the warning icon.
    static void warningOk(const QString& text, const QString& title, QWidget* parent = nullptr);
    static int question(const QString& text, const QString& title,
                        QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton defaultButton,
                        QWidget* parent = nullptr);
};

} // namespace Vek
