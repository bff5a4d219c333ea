#pragma once

#include "common/widgets/controls/tcSplash.h"

namespace Vek {

// The configuration application's splash: the library's splash with the
// application's look on its progress bar.
class tr4cSplash : public tcSplash
{
    Q_OBJECT
public:
    explicit tr4cSplash(QWidget* parent);
};

} // namespace Vek
