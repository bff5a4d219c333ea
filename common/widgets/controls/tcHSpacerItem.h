#pragma once

#include <QSpacerItem>

namespace Vek {

// A horizontal gap: fixed at the given width, or without one a stretch that
// takes the spare width. It never takes height.
class tcHSpacerItem : public QSpacerItem
{
public:
    explicit tcHSpacerItem(int width);
    tcHSpacerItem();
};

} // namespace Vek
