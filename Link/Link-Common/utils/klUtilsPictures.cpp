/*
 * Loads device and network pictures from the application's resources or from a device plug-in and
 * prepares them for display. A device picture is looked up by type, replaced if absent and then
 * scaled; the shared-address mark is painted onto a copy of a finished picture. Nothing is cached,
 * so each call loads and scales anew. QPixmap needs the GUI application object to exist before
 * these functions are called.
 */
#include "Link/Link-Common/utils/klUtilsPictures.h"

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"

#include <QPainter>

namespace Vek {

namespace {

const QSize DeviceListSize(150, 90);
const QString UnknownDevice = QStringLiteral(":/pixmaps/devices/unknown.png");
const QString SharedAddressMark = QStringLiteral(":/pixmaps/standard/warning.png");
// The mark's side, a part of the picture's height.
constexpr double SharedAddressMarkShare = 0.45;

// The picture of a network type and its selected variant.
const struct NetworkIconRow
{
    // The key that networkTypeIcon() compares; Unknown has no row and so gets an empty icon.
    klTypes::NetworkType type;
    const char* normal;
    const char* selected;
} s_networkIcons[] = {
    {klTypes::Ethernet, ":/pixmaps/networks/icon_cable_network.png", ":/pixmaps/networks/icon_cable_network_selected.png"},
    {klTypes::Wireless, ":/pixmaps/networks/icon_wifi_network.png", ":/pixmaps/networks/icon_wifi_network_selected.png"},
};

} // namespace

QPixmap deviceTypePixmap(const QString& rType)
{
    return deviceTypePixmap(rType, DeviceListSize);
}

QPixmap deviceTypePixmap(const QString& rType, const QSize& rSize)
{
    QPixmap picture;
    if (klInterfaceDevice* plugin = klTrackerDevice::instance()->device(rType))
        picture = plugin->devicePixmap(rType);
    // Covers both a type without a plug-in and a plug-in that returned no picture.
    if (picture.isNull())
        picture = QPixmap(UnknownDevice);
    if (picture.isNull())
        return picture;
    // The shape is not kept: a 300 x 300 picture is stretched to 150 x 90, so list entries stay
    // equal in size.
    return picture.scaled(rSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap sharedAddressPixmap(const QPixmap& rPicture)
{
    // A painter cannot be opened on a null pixmap.
    if (rPicture.isNull())
        return rPicture;
    // A height of 90 gives 40.5, cut to 40; below a height of 18 the minimum of 8 applies.
    const int side = qMax(8, int(rPicture.height() * SharedAddressMarkShare));
    const QPixmap mark =
            QPixmap(SharedAddressMark).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The copy detaches when painting starts, so the caller's picture stays unmarked.
    QPixmap marked = rPicture;
    QPainter painter(&marked);
    // On a 150 x 90 picture a 40 x 40 mark lands at (110, 50).
    painter.drawPixmap(marked.width() - mark.width(), marked.height() - mark.height(), mark);
    return marked;
}

QIcon networkTypeIcon(klTypes::NetworkType eType)
{
    QIcon icon;
    for (const NetworkIconRow& row : s_networkIcons) {
        if (row.type != eType)
            continue;
        const QString normal = QString::fromLatin1(row.normal);
        const QString selected = QString::fromLatin1(row.selected);
        icon.addFile(normal, QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(selected, QSize(), QIcon::Active, QIcon::On);
        // Selected is set for both states, so a selected entry looks the same whether checked or
        // not.
        icon.addFile(selected, QSize(), QIcon::Selected, QIcon::Off);
        icon.addFile(selected, QSize(), QIcon::Selected, QIcon::On);
    }
    return icon;
}

} // namespace Vek
