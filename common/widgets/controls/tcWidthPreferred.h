#pragma once

#include <QSizePolicy>
#include <QWidget>

namespace Vek {

// A widget whose width from a design is its preferred width: it takes that
// width where there is room, grows when its content (a longer language)
// needs more, and shrinks below it only down to its content.
template <class Base>
class tcWidthPreferred : public Base
{
public:
    tcWidthPreferred(int iWidth, QWidget* parent) : Base(parent), m_width(iWidth)
    {
        Base::setSizePolicy(QSizePolicy::Preferred, Base::sizePolicy().verticalPolicy());
    }

    QSize sizeHint() const override { return Base::sizeHint().expandedTo(QSize(m_width, 0)); }
    // Some widgets take their minimum from sizeHint(): the content's, here.
    QSize minimumSizeHint() const override
    {
        const QSize minimum = Base::minimumSizeHint();
        return QSize(qMin(minimum.width(), Base::sizeHint().width()), minimum.height());
    }

private:
    int m_width;
};

} // namespace Vek
