#pragma once

#include <QIconEngine>
#include <QSize>
#include <QString>

namespace Vek {

// An icon read from its picture file each time it is drawn, holding nothing
// decoded: for an icon asked for seldom, such as the windows' icon, which
// the platform converts once when a window is made. Draws as an icon added
// by QIcon(file) would.
class tcIconEngineFile : public QIconEngine
{
public:
    explicit tcIconEngineFile(const QString& rPath);

    static QIcon icon(const QString& rPath);

    QPixmap pixmap(const QSize& rSize, QIcon::Mode eMode, QIcon::State eState) override;
    QSize actualSize(const QSize& rSize, QIcon::Mode eMode, QIcon::State eState) override;
    void paint(QPainter* pPainter, const QRect& rRect, QIcon::Mode eMode, QIcon::State eState) override;
    QList<QSize> availableSizes(QIcon::Mode eMode, QIcon::State eState) const override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QString m_path;
    QSize m_size; // the picture's, read from its header
};

} // namespace Vek
