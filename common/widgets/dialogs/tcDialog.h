#pragma once

#include <QDialog>

namespace Vek {

// A dialog built once and kept hidden until asked for: it takes its style
// sheets when it is first shown (tcUtilsStyleSheetWidget::holdUntilShown).
class tcDialog : public QDialog
{
    Q_OBJECT

public:
    explicit tcDialog(QWidget* parent = nullptr);

    void setVisible(bool bVisible) override;

protected:
    // Once the sheets are set, before the dialog is first laid out: sizes
    // worked out from the widgets' metrics are worked out again here.
    virtual void styleSheetsSet() {}
};

} // namespace Vek
