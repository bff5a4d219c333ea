#pragma once

#include <QAbstractButton>

namespace Vek {

// A button that is nothing but one of two pictures, drawn unscaled at its
// top-left corner: the active one while active, else the normal one.
class tcButtonPixmap : public QAbstractButton
{
    Q_OBJECT
public:
    explicit tcButtonPixmap(QWidget* parent);
    ~tcButtonPixmap() override;

    void setPixmap(const QPixmap& pixmap);
    void setPixmapActive(const QPixmap& pixmap);
    void setActive(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_pixmapActive = nullptr;
    QPixmap* m_pixmap = nullptr;
    bool m_active = false;
};

} // namespace Vek
