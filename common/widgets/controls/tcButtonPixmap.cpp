/*
 * Paints one of two pictures, picked by the active flag. The setters record a path or a ready
 * pixmap and ask for a repaint; decoding waits until paintEvent() finds the shown state with a
 * path but no pixmap. Coming back to a state whose picture was dropped therefore decodes its file
 * again.
 */
#include "common/widgets/controls/tcButtonPixmap.h"

#include <QImageReader>
#include <QPainter>

namespace Vek {

tcButtonPixmap::tcButtonPixmap(QWidget* parent) : QAbstractButton(parent) {}

tcButtonPixmap::~tcButtonPixmap() = default;

// Both fields are replaced together, so an old decoded pixmap cannot outlive its path.
void tcButtonPixmap::set(Picture& rPicture, const QString& rPath, const QPixmap& rPixmap)
{
    rPicture.path = rPath;
    rPicture.pixmap = rPixmap;
    update();
}

void tcButtonPixmap::setPixmap(const QPixmap& pixmap)
{
    set(m_picture, QString(), pixmap);
}

void tcButtonPixmap::setPixmapActive(const QPixmap& pixmap)
{
    set(m_pictureActive, QString(), pixmap);
}

void tcButtonPixmap::setPicture(const QString& rPath)
{
    set(m_picture, rPath, QPixmap());
}

void tcButtonPixmap::setPictureActive(const QString& rPath)
{
    set(m_pictureActive, rPath, QPixmap());
}

void tcButtonPixmap::setActive(bool active)
{
    if (m_active == active)
        return;
    Picture& left = m_active ? m_pictureActive : m_picture;
    // A given pixmap has no path to load it from again, so it stays.
    if (!left.path.isEmpty())
        left.pixmap = QPixmap();
    m_active = active;
    update();
}

int tcButtonPixmap::heldPictureCount() const
{
    return int(!m_picture.pixmap.isNull()) + int(!m_pictureActive.pixmap.isNull());
}

void tcButtonPixmap::paintEvent(QPaintEvent*)
{
    Picture& picture = m_active ? m_pictureActive : m_picture;
    // Read past the pixmap cache, which would keep both states' pictures.
    if (picture.pixmap.isNull() && !picture.path.isEmpty())
        picture.pixmap = QPixmap::fromImage(QImageReader(picture.path).read());
    // Also reached when decoding failed; the next paint then tries the file again.
    if (picture.pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture.pixmap);
}

} // namespace Vek
