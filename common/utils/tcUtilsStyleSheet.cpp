/*
 * Reads a whole style sheet in one go; a failed open gives the same empty string as an empty file,
 * apart from the warning.
 */
#include "common/utils/tcUtilsStyleSheet.h"

#include "common/utils/tcLog.h"

#include <QFile>

namespace Vek {

QString tcUtilsStyleSheet::load(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        TC_WARNING() << "Unable to open resource file:" << resourcePath;
        return QString();
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    return text;
}

} // namespace Vek
