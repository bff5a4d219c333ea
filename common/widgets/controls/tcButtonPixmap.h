#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

namespace Vek {

// A button that is nothing but one of two pictures, drawn unscaled at its
// top-left corner: the active one while active, else the normal one.
//
// A picture given by its file is decoded by the first paint that shows it
// and held only while its state lasts: a change of state drops it. Pixmaps
// given as such are kept.
class tcButtonPixmap : public QAbstractButton
{
    Q_OBJECT
public:
    explicit tcButtonPixmap(QWidget* parent);
    ~tcButtonPixmap() override;

    void setPixmap(const QPixmap& pixmap);
    void setPixmapActive(const QPixmap& pixmap);
    void setPicture(const QString& rPath);
    void setPictureActive(const QString& rPath);
    void setActive(bool active);

    // Decoded pictures held now, for tests.
    int heldPictureCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Picture
    {
        QString path;   // empty: the pixmap was given
        QPixmap pixmap; // null: not set, or not decoded yet
    };

    void set(Picture& rPicture, const QString& rPath, const QPixmap& rPixmap);

    Picture m_pictureActive;
    Picture m_picture;
    bool m_active = false;
};

} // namespace Vek
