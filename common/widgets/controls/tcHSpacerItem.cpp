/*
 * Picks the size policies that make a spacer act horizontally, either fixed or stretching.
 */
#include "common/widgets/controls/tcHSpacerItem.h"

namespace Vek {

tcHSpacerItem::tcHSpacerItem(int width) : QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Ignored) {}

tcHSpacerItem::tcHSpacerItem() : QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Ignored) {}

} // namespace Vek
