#pragma once

#include <QBrush>
#include <QColor>
#include <QPalette>

namespace Vek {

// One palette entry to set in several colour groups at once.
class tcPaletteItem
{
public:
    // Bits of m_groups.
    enum Group {
        Group_Active = 1,
        Group_Disabled = 2,
        Group_Inactive = 4,
        Group_All = Group_Active | Group_Disabled | Group_Inactive
    };

    tcPaletteItem(QPalette::ColorRole role, const QColor& color);
    tcPaletteItem(QPalette::ColorRole role, int groups, const QColor& color);

    int m_groups = Group_All;
    QPalette::ColorRole m_role;
    QBrush m_brush;
    QColor m_color;
    // A solid brush of m_color when set, m_brush otherwise.
    bool m_useColor = true;
};

} // namespace Vek
