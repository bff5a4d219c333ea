#include "common/utils/tcUtilsApplication.h"

#include "common/utils/tcLog.h"
#include "common/utils/tcMap.h"
#include "common/utils/tcPaletteItem.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Vek {

namespace {

tcMap<QString, bool>& logCategories()
{
    static tcMap<QString, bool> categories;
    return categories;
}

// Set once finalize has closed the standard streams; the handler must not
// touch them after that, however late a message comes.
std::atomic<bool> s_standardStreamsClosed{false};

void writeToStandardError(const QString& message)
{
    if (s_standardStreamsClosed || fcntl(STDERR_FILENO, F_GETFD) == -1)
        return;
    const QByteArray line = message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
    case QtWarningMsg:
    case QtCriticalMsg:
        writeToStandardError(message);
        break;
    case QtFatalMsg:
        writeToStandardError(message);
        std::abort();
    }
}

} // namespace

void tcUtilsApplication::setLogCategories(const QStringList& categories, bool enabled)
{
    for (const QString& category : categories)
        logCategories().insert(category, enabled);
}

bool tcUtilsApplication::isLogCategoryEnabled(const QString& category)
{
    return logCategories().value(category, false);
}

void tcUtilsApplication::installMessageHandler()
{
    qInstallMessageHandler(messageHandler);
}

void tcUtilsApplication::finalize()
{
    TC_DEBUG_PLAIN() << "Finalize";
    s_standardStreamsClosed = true;
    std::fclose(stdout);
    std::fclose(stderr);
    delete QCoreApplication::instance();
}

QByteArray tcUtilsApplication::logPrefix(const char* file, int line, const char* category, char kind)
{
    const char* name = std::strrchr(file, '/');
    name = name ? name + 1 : file;
    return QByteArray(name) + ':' + QByteArray::number(line) + ':' + category + " [" + kind + ']';
}

void tcUtilsApplication::applyPalette(QPalette& palette, const QList<tcPaletteItem*>& items)
{
    static const struct {
        int bit;
        QPalette::ColorGroup group;
    } groups[] = {
        {tcPaletteItem::Group_Active, QPalette::Active},
        {tcPaletteItem::Group_Disabled, QPalette::Disabled},
        {tcPaletteItem::Group_Inactive, QPalette::Inactive},
    };
    for (const tcPaletteItem* item : items) {
        if (!item)
            continue;
        const QBrush brush = item->m_useColor ? QBrush(item->m_color) : item->m_brush;
        for (const auto& group : groups) {
            if (item->m_groups & group.bit)
                palette.setBrush(group.group, item->m_role, brush);
        }
    }
}

void tcUtilsApplication::applyWidgetPalette(QWidget* widget, const QList<tcPaletteItem*>& items)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    applyPalette(palette, items);
    widget->setPalette(palette);
}

} // namespace Vek
