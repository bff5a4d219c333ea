#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Vek {

// Process-wide helpers: log categories, the message handler and the last
// step of a run.
class tcUtilsApplication
{
public:
    static void setLogCategories(const QStringList& categories, bool enabled);
    static bool isLogCategoryEnabled(const QString& category);
    static void installMessageHandler();

    // Writes the last log line, closes standard output and error and deletes
    // the application object. Nothing is written to the closed streams after.
    static void finalize();

    // "file:line:category [D]" with the file name stripped of its folders.
    static QByteArray logPrefix(const char* file, int line, const char* category, char kind);
};

} // namespace Vek
