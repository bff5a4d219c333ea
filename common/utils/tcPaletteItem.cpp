/*
 * Both constructors make a colour entry, the shorter one for all three groups; m_brush keeps its
 * default.
 */
#include "common/utils/tcPaletteItem.h"

namespace Vek {

tcPaletteItem::tcPaletteItem(QPalette::ColorRole role, const QColor& color)
    : tcPaletteItem(role, Group_All, color)
{
}

tcPaletteItem::tcPaletteItem(QPalette::ColorRole role, int groups, const QColor& color)
    : m_groups(groups), m_role(role), m_color(color), m_useColor(true)
{
}

} // namespace Vek
