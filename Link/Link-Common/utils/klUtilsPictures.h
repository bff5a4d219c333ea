#pragma once

#include "Link/Link-Common/utils/klTypes.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Vek {

// The picture of a device type: its plug-in's picture, or the unknown-device
// picture when no plug-in serves the type or it has none; scaled to exactly
// the size. The one-argument form gives the device list's 150 x 90.
QPixmap deviceTypePixmap(const QString& rType);
QPixmap deviceTypePixmap(const QString& rType, const QSize& rSize);

// The device's picture marked as that of a device whose address another
// device claims as well: a warning sign in its lower right corner.
QPixmap sharedAddressPixmap(const QPixmap& rPicture);

// The icon of a host network type, with its selected variant; empty for a
// type without a picture.
QIcon networkTypeIcon(klTypes::NetworkType eType);

} // namespace Vek
