#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QPalette;
class QWidget;

namespace Vek {

class tcPaletteItem;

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

    // Sets each item's brush in the groups of its mask, in list order.
    static void applyPalette(QPalette& palette, const QList<tcPaletteItem*>& items);
    static void applyWidgetPalette(QWidget* widget, const QList<tcPaletteItem*>& items);
};

} // namespace Vek
