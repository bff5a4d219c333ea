/*
 * Decides from a path's text alone how it relates to the system drive, without touching the disk.
 * Separators are expected as forward slashes.
 */
#include "common/widgets/models/tcSystemDrive.h"

namespace Vek {

namespace {

const QLatin1String s_drive("C:");

} // namespace

bool tcSystemDrive::holds(const QString& absolutePath, Qt::CaseSensitivity eCase)
{
    return absolutePath.startsWith(s_drive, eCase);
}

bool tcSystemDrive::holdsDirectly(const QString& absolutePath)
{
    // In "C:/dir/name" the last slash is at 6, so entries deeper down fail the test for 2.
    const int slash = absolutePath.lastIndexOf(QLatin1Char('/'));
    // "C:/name" but not "C:/" itself.
    return slash == 2 && absolutePath.size() > 3 && holds(absolutePath, Qt::CaseInsensitive);
}

bool tcSystemDrive::isNavigable(const QString& absolutePath)
{
    return !holds(absolutePath, Qt::CaseInsensitive) && !absolutePath.startsWith(QLatin1Char(':'));
}

} // namespace Vek
