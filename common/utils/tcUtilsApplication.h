#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QPalette;
class QWidget;

namespace Vek {

class tcData;
class tcPaletteItem;

// Process-wide helpers: log categories, the message handler and the last
// step of a run; small helpers for objects, data nodes, directories, images,
// numbers and UTF-8 text.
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

    // The top-level widgets, then the application object.
    static QList<QObject*> topLevelObjects();

    // Sets every key of to from the same key of from, notifying per change;
    // a key that from lacks becomes invalid. Nothing when either is null.
    static void copyValues(tcData* to, const tcData* from);

    // Status_AlreadyExists for an existing directory unless clean, which
    // removes the tree first; Status_WriteError when it cannot be created.
    static int createDirectory(const QString& path, bool clean);
    // Removes the tree, hidden entries included; links are removed, never
    // followed. Partial failures are silent; always returns 0.
    static int removeDirectory(const QString& path);

    // Every colour scaled by (1 - factor), transparency kept.
    static QImage darkenImage(const QImage& image, double factor);
    // A premultiplied copy whose alpha is scaled by the opacity.
    static QImage setImageOpacity(const QImage& image, double opacity);

    // b - epsilon <= a <= b + epsilon.
    static bool fuzzyCompare(double a, double b, double epsilon);

    // Decodes the sequence at the byte index of the text's UTF-8 encoding:
    // the index after it, or -1 for a byte that cannot lead, -2 for a
    // sequence that does not fit, -3 for a bad continuation byte.
    static int decodeUtf8(const QString& text, int index, uint& codePoint);
    // Sets each item's brush in the groups of its mask, in list order.
    static void applyPalette(QPalette& palette, const QList<tcPaletteItem*>& items);
    static void applyWidgetPalette(QWidget* widget, const QList<tcPaletteItem*>& items);
};

} // namespace Vek
