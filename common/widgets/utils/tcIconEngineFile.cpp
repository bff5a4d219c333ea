/*
 * Draws an icon straight from its picture file, keeping only the path and the size between calls.
 * Painting asks pixmap() for a picture in device pixels; pixmap() decodes the file, asks
 * actualSize() how far to shrink it and lets the style alter it for modes such as disabled.
 */
#include "common/widgets/utils/tcIconEngineFile.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Vek {

// A picture that cannot be read leaves an invalid size, for which actualSize() and
// availableSizes() report nothing.
tcIconEngineFile::tcIconEngineFile(const QString& rPath) : m_path(rPath), m_size(QImageReader(rPath).size()) {}

QIcon tcIconEngineFile::icon(const QString& rPath)
{
    return QIcon(new tcIconEngineFile(rPath));
}

QSize tcIconEngineFile::actualSize(const QSize& rSize, QIcon::Mode, QIcon::State)
{
    // Never larger than the picture, and its proportions kept.
    QSize size = m_size;
    // A 64x32 picture asked for at 32x32 becomes 32x16; asked for at 100x100 it stays 64x32.
    if (size.isValid() && (size.width() > rSize.width() || size.height() > rSize.height()))
        size.scale(rSize, Qt::KeepAspectRatio);
    return size.isValid() ? size : QSize();
}

QPixmap tcIconEngineFile::pixmap(const QSize& rSize, QIcon::Mode eMode, QIcon::State eState)
{
    // Past the pixmap cache, which would keep it.
    QPixmap pixmap = QPixmap::fromImage(QImageReader(m_path).read());
    if (pixmap.isNull())
        return pixmap;
    const QSize size = actualSize(rSize, eMode, eState);
    // The ratio can be ignored here because actualSize() has already kept it.
    if (!size.isNull() && pixmap.size() != size)
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Widget styles exist only under a QApplication; without one, the picture stays as in normal
    // mode.
    if (eMode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(eMode, pixmap, &option);
        if (!generated.isNull())
            pixmap = generated;
    }
    return pixmap;
}

void tcIconEngineFile::paint(QPainter* pPainter, const QRect& rRect, QIcon::Mode eMode, QIcon::State eState)
{
    // The rectangle is in logical pixels: at a ratio of 2, a 16x16 one asks for a 32x32 pixmap and
    // draws it into the same rectangle.
    const qreal ratio = pPainter->device() ? pPainter->device()->devicePixelRatioF() : 1.0;
    pPainter->drawPixmap(rRect, pixmap(rRect.size() * ratio, eMode, eState));
}

QList<QSize> tcIconEngineFile::availableSizes(QIcon::Mode eMode, QIcon::State eState) const
{
    // The picture is the normal, off state's; other modes are made from it.
    if (!m_size.isValid() || eMode != QIcon::Normal || eState != QIcon::Off)
        return {};
    return {m_size};
}

QIconEngine* tcIconEngineFile::clone() const
{
    // The copy takes over the known size, so the file is not read again.
    return new tcIconEngineFile(*this);
}

QString tcIconEngineFile::key() const
{
    return QStringLiteral("tcIconEngineFile");
}

} // namespace Vek
