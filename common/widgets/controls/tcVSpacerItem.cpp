/*
 * Picks the size policies that make a spacer act vertically, either fixed or stretching.
 */
#include "common/widgets/controls/tcVSpacerItem.h"

namespace Vek {

tcVSpacerItem::tcVSpacerItem(int height) : QSpacerItem(0, height, QSizePolicy::Ignored, QSizePolicy::Fixed) {}

tcVSpacerItem::tcVSpacerItem() : QSpacerItem(0, 0, QSizePolicy::Ignored, QSizePolicy::MinimumExpanding) {}

} // namespace Vek
