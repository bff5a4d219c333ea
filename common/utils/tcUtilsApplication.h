#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QList>
#include <QString>
#include <QStringList>

class QApplication;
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
    // Keeps the widget parameter a plain QWidget*: derived pointers and
    // nullptr convert as they would to a function that is no template.
    template <class T>
    struct NoDeduction { using Type = T; };

public:
    static void setLogCategories(const QStringList& categories, bool enabled);
    static bool isLogCategoryEnabled(const QString& category);
    // Switches the default categories on, then applies the environment
    // variable VEK_LOG: comma- or space-separated names switch a category on,
    // "-name" switches it off, "all" switches every category on.
    static void setLogCategoriesFromEnvironment(const QStringList& defaults);
    static void installMessageHandler();
    // Unless TZ names a zone, names the system's zone file, so that the C
    // library reads it once rather than at each local time conversion.
    static void readTimeZoneOnce();

    // The meta types and value converters both programs share; each
    // program registers its own beside them.
    static void registerCommonMetaTypes();
    static void registerCommonConverters();

    // Writes the last log line, closes standard output and error and deletes
    // the application object. Nothing is written to the closed streams after.
    static void finalize();

    // "file:line:category [D]" with the file name stripped of its folders.
    static QByteArray logPrefix(const char* file, int line, const char* category, char kind);

    // The two widget helpers are templates over the widget classes: only
    // widget code, which includes those, instantiates them, and so this
    // headless library links no Qt Widgets.

    // The top-level widgets, then the application object.
    template <class Application = QApplication>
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
    template <class Widget = QWidget>
    static void applyWidgetPalette(typename NoDeduction<Widget>::Type* widget,
                                   const QList<tcPaletteItem*>& items);
};

template <class Application>
QList<QObject*> tcUtilsApplication::topLevelObjects()
{
    QList<QObject*> objects;
    const auto widgets = Application::topLevelWidgets();
    for (auto* widget : widgets)
        objects.append(widget);
    if (QCoreApplication* application = QCoreApplication::instance())
        objects.append(application);
    return objects;
}

template <class Widget>
void tcUtilsApplication::applyWidgetPalette(typename NoDeduction<Widget>::Type* widget,
                                            const QList<tcPaletteItem*>& items)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    applyPalette(palette, items);
    widget->setPalette(palette);
}

} // namespace Vek
