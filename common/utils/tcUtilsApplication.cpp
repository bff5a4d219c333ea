#include "common/utils/tcUtilsApplication.h"

#include "common/models/tcData.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcMap.h"
#include "common/utils/tcStatus.h"
#include "common/utils/tcPaletteItem.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>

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

bool isLink(const QFileInfo& entry)
{
    return entry.isSymLink() || entry.isJunction();
}

// Removes the link itself: a file link by unlinking, a directory link or
// junction where only rmdir takes it; its target is never touched.
void removeLink(const QString& path)
{
    if (!QFile::remove(path))
        QDir().rmdir(path);
}

void removeContents(const QString& path)
{
    const QFileInfoList entries = QDir(path).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        if (isLink(entry)) {
            removeLink(entryPath);
        } else if (entry.isDir()) {
            removeContents(entryPath);
            QDir().rmdir(entryPath);
        } else {
            QFile::remove(entryPath);
        }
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

void tcUtilsApplication::copyValues(tcData* to, const tcData* from)
{
    if (!to || !from)
        return;
    const QStringList keys = to->keys();
    for (const QString& key : keys)
        to->setValue(key, from->value(key));
}

int tcUtilsApplication::createDirectory(const QString& path, bool clean)
{
    if (clean)
        removeDirectory(path);
    else if (QFileInfo(path).isDir())
        return tcStatus::Status_AlreadyExists;
    if (path.isEmpty())
        return tcStatus::Status_WriteError;
    return QDir().mkpath(path) ? tcStatus::Status_Ok : tcStatus::Status_WriteError;
}

int tcUtilsApplication::removeDirectory(const QString& path)
{
    // An empty path would name the working directory.
    if (path.isEmpty())
        return 0;
    const QFileInfo root(path);
    if (isLink(root)) {
        removeLink(path);
        return 0;
    }
    if (!root.isDir())
        return 0;
    removeContents(path);
    QDir().rmdir(path);
    return 0;
}

QImage tcUtilsApplication::darkenImage(const QImage& image, double factor)
{
    if (image.isNull())
        return QImage();
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    // Both cover the image exactly, whatever its pixel ratio.
    result.setDevicePixelRatio(image.devicePixelRatio());
    mask.setDevicePixelRatio(image.devicePixelRatio());
    QColor shade(Qt::black);
    shade.setAlphaF(qBound(0.0, factor, 1.0));
    mask.fill(shade);

    result.fill(Qt::transparent);

    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, mask);
    painter.end();
    return result;
}

QImage tcUtilsApplication::setImageOpacity(const QImage& image, double opacity)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    // Premultiplied, so scaling all four channels scales the alpha alone.
    const double scale = qBound(0.0, opacity, 1.0);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRound(qRed(pixel) * scale), qRound(qGreen(pixel) * scale),
                            qRound(qBlue(pixel) * scale), qRound(qAlpha(pixel) * scale));
        }
    }
    return result;
}

bool tcUtilsApplication::fuzzyCompare(double a, double b, double epsilon)
{
    return b - epsilon <= a && a <= b + epsilon;
}

int tcUtilsApplication::decodeUtf8(const QString& text, int index, uint& codePoint)
{
    if (index < 0)
        return -2;
    const QByteArray bytes = text.toUtf8();
    const int length = bytes.size();
    // A byte past the end reads as 0 and so ends in the length check.
    const uint lead = index < length ? uchar(bytes.at(index)) : 0;
    if ((lead >= 0x80 && lead <= 0xBF) || lead >= 0xFE)
        return -1;

    int continuations = 0;
    uint value = lead;
    if (lead >= 0xFC) {
        continuations = 5;
        value = lead & 0x01;
    } else if (lead >= 0xF8) {
        continuations = 4;
        value = lead & 0x03;
    } else if (lead >= 0xF0) {
        continuations = 3;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        continuations = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xC0) {
        continuations = 1;
        value = lead & 0x1F;
    }
    if (qint64(index) + continuations >= length)
        return -2;

    for (int i = 1; i <= continuations; ++i) {
        const uint byte = uchar(bytes.at(index + i));
        if ((byte & 0xC0) != 0x80)
            return -3;
        value = (value << 6) | (byte & 0x3F);
    }
    codePoint = value;
    return index + continuations + 1;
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

} // namespace Vek
