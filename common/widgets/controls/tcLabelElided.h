#pragma once

#include <QLabel>

namespace Vek {

// A one-line label for texts from outside (device names): text() is the
// whole text; it draws as much of it as its width allows, with "..." at
// the end, and shows the whole text as its tool tip when cut. Its text
// never widens a window.
class tcLabelElided : public QLabel
{
    Q_OBJECT
public:
    explicit tcLabelElided(QWidget* parent);

    // What the label draws: the text cut to its width.
    QString shownText() const;
    bool isElided() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Vek
