#include "common/widgets/controls/tcButtonPixmap.h"

#include <QPainter>

namespace Vek {

tcButtonPixmap::tcButtonPixmap(QWidget* parent) : QAbstractButton(parent) {}

tcButtonPixmap::~tcButtonPixmap()
{
    delete m_pixmapActive;
    delete m_pixmap;
}

void tcButtonPixmap::setPixmap(const QPixmap& pixmap)
{
    delete m_pixmap;
    m_pixmap = new QPixmap(pixmap);
    update();
}

void tcButtonPixmap::setPixmapActive(const QPixmap& pixmap)
{
    delete m_pixmapActive;
    m_pixmapActive = new QPixmap(pixmap);
    update();
}

void tcButtonPixmap::setActive(bool active)
{
    m_active = active;
    update();
}

void tcButtonPixmap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap* pixmap = m_active ? m_pixmapActive : m_pixmap;
    if (pixmap)
        painter.drawPixmap(0, 0, *pixmap);
}

} // namespace Vek
