#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace Vek {

// The application's style: the base style draws everything, but the
// standard icons (message boxes, file dialogs and their models, dialog
// buttons) are the application's own flat pictures, rendered to
// ":/pixmaps/standard/<name>.png" (64 px) and "<name>_16.png". An icon
// whose picture is missing stays the base style's.
class tcProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes ownership of the base style and its name.
    explicit tcProxyStyle(QStyle* pBase);

    QIcon standardIcon(StandardPixmap eIcon, const QStyleOption* pOption = nullptr,
                       const QWidget* pWidget = nullptr) const override;

    // The picture's name for a standard icon; empty for those left to the
    // base style.
    static QString pictureName(StandardPixmap eIcon);

private:
    mutable QHash<int, QIcon> m_icons;
};

} // namespace Vek
