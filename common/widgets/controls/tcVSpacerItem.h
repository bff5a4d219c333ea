#pragma once

#include <QSpacerItem>

namespace Vek {

// A vertical gap: fixed at the given height, or without one a stretch that
// takes the spare height. It never takes width.
class tcVSpacerItem : public QSpacerItem
{
public:
    explicit tcVSpacerItem(int height);
    tcVSpacerItem();
};

} // namespace Vek
