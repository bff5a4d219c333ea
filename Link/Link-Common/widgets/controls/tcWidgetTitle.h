#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPixmap;

namespace Vek {

class klControlElidedLabel;

// A section heading: an icon and a text side by side, centred at any width.
// The users name it, style it and give its labels their palette and font.
class tcWidgetTitle : public QFrame
{
    Q_OBJECT
public:
    explicit tcWidgetTitle(QWidget* parent);
    ~tcWidgetTitle() override;

    void setPixmap(const QPixmap& pixmap);
    // Shown as plain text and elided where it does not fit: titles carry
    // names that devices report.
    void setTitle(const QString& text);

private:
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_labelPixmap = nullptr;
    klControlElidedLabel* m_labelTitle = nullptr;
};

} // namespace Vek
