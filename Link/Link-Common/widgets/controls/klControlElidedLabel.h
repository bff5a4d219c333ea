#pragma once

#include <QLabel>

namespace Vek {

// A one-line label for a text that comes from the network: it holds the
// whole text, draws as much of it as fits, elided at the right, with the
// whole text in its tool-tip when cut, and never asks its window for the
// width of the whole text.
class klControlElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit klControlElidedLabel(QWidget* parent);
    ~klControlElidedLabel() override;

    // The text as drawn at the label's width now.
    QString shownText() const;
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int textWidth() const;
};

} // namespace Vek
