/*
 * Keeps the process-wide logging state, performs start-up and shutdown steps, and offers helpers
 * that work independently of each other. Category switches from code and from the environment end
 * up in one map plus a fallback flag, and isLogCategoryEnabled reads both. Once the handler is
 * installed, Qt messages go to standard error until finalize sets a flag and closes the streams.
 * Directory removal tests for links before directories at each level, which keeps the recursion
 * inside the given tree. Logging setup belongs at the start of a run, finalize at its very end.
 */
#include "common/utils/tcUtilsApplication.h"

#include "common/converters/tcConverter_Bool.h"
#include "common/converters/tcConverter_Double.h"
#include "common/converters/tcConverter_Float.h"
#include "common/converters/tcConverter_Int.h"
#include "common/converters/tcConverter_QBrush.h"
#include "common/converters/tcConverter_QByteArray.h"
#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcConverter_QDate.h"
#include "common/converters/tcConverter_QFont.h"
#include "common/converters/tcConverter_QGradient.h"
#include "common/converters/tcConverter_QGradientStop.h"
#include "common/converters/tcConverter_QGradientStops.h"
#include "common/converters/tcConverter_QGradient_Spread.h"
#include "common/converters/tcConverter_QGradient_Type.h"
#include "common/converters/tcConverter_QImage.h"
#include "common/converters/tcConverter_QInt64.h"
#include "common/converters/tcConverter_QList_UInt.h"
#include "common/converters/tcConverter_QLocale.h"
#include "common/converters/tcConverter_QLocale_Country.h"
#include "common/converters/tcConverter_QLocale_Language.h"
#include "common/converters/tcConverter_QLongLong.h"
#include "common/converters/tcConverter_QPen.h"
#include "common/converters/tcConverter_QPointF.h"
#include "common/converters/tcConverter_QRectF.h"
#include "common/converters/tcConverter_QSize.h"
#include "common/converters/tcConverter_QSizeF.h"
#include "common/converters/tcConverter_QString.h"
#include "common/converters/tcConverter_QStringList.h"
#include "common/converters/tcConverter_QUrl.h"
#include "common/converters/tcConverter_QVector3D.h"
#include "common/converters/tcConverter_Qt_BrushStyle.h"
#include "common/converters/tcConverter_Qt_PenCapStyle.h"
#include "common/converters/tcConverter_Qt_PenJoinStyle.h"
#include "common/converters/tcConverter_Qt_PenStyle.h"
#include "common/converters/tcConverter_Qt_SortOrder.h"
#include "common/converters/tcConverter_UInt.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/models/tcData.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcMap.h"
#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcStatus.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QVector3D>
#include <QRegularExpression>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Vek {

namespace {

// A function-local static is built on first use, so categories can be set even from static
// initialisers. Nothing here locks the map: set the categories before other threads query them.
tcMap<QString, bool>& logCategories()
{
    static tcMap<QString, bool> categories;
    return categories;
}

// What a category that was never named shows; "all" in VEK_LOG sets it.
bool s_allLogCategories = false;

const char* const LogVariable = "VEK_LOG";

// Set once finalize has closed the standard streams; the handler must not
// touch them after that, however late a message comes.
std::atomic<bool> s_standardStreamsClosed{false};

// Also covers a process started with its error descriptor closed: fcntl then returns -1 and the
// message is dropped.
void writeToStandardError(const QString& message)
{
    if (s_standardStreamsClosed || fcntl(STDERR_FILENO, F_GETFD) == -1)
        return;
    // Text and newline go out in one fwrite, which locks the stream for the call, so lines from
    // different threads do not mix.
    const QByteArray line = message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

// The context argument is ignored: a source position appears only if the message text already
// carries one, as logPrefix builds it.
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
        // The text is already flushed at this point; abort need not flush stdio buffers, so the
        // order matters.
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
    // Hidden and System are needed because any entry left out of the list would stay behind and
    // make the later rmdir fail; System also lists broken links, sockets and pipes.
    const QFileInfoList entries = QDir(path).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        // Must come before isDir, which follows links: a link to a directory would otherwise be
        // entered and its target emptied.
        if (isLink(entry)) {
            removeLink(entryPath);
        } else if (entry.isDir()) {
            // Contents go first, since rmdir takes only an empty directory. If something inside
            // could not be deleted, this directory stays too and the loop moves on to its
            // siblings.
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
    // An entry in the map beats the fallback flag. With VEK_LOG set to "all,-net", "net" is off
    // and unnamed categories are on; "-net,all" gives the same result.
    return logCategories().value(category, s_allLogCategories);
}

void tcUtilsApplication::setLogCategoriesFromEnvironment(const QStringList& defaults)
{
    // The defaults go in first so that a "-name" item can switch one of them off again.
    setLogCategories(defaults, true);
    const QString names = QString::fromLocal8Bit(qgetenv(LogVariable));
    // A run of commas and white space counts as one separator: "a, b" gives "a" and "b". An unset
    // variable yields an empty list, which leaves just the defaults.
    const QStringList items = names.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        if (item == QLatin1String("all"))
            s_allLogCategories = true;
        else if (item.startsWith(QLatin1Char('-')))
            setLogCategories({item.mid(1)}, false);
        else
            setLogCategories({item}, true);
    }
}

void tcUtilsApplication::installMessageHandler()
{
    qInstallMessageHandler(messageHandler);
}

// Call it early, before other threads start, because it changes the environment of the whole
// process. A TZ that is set but empty counts as set and is kept.
void tcUtilsApplication::readTimeZoneOnce()
{
    // Without TZ the C library looks at /etc/localtime again on every
    // conversion, and Qt converts on each check of a resource picture's date
    // (every picture a style sheet names). The same zone, read once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

void tcUtilsApplication::registerCommonMetaTypes()
{
    // qint64 is a typedef, so its own name has to be registered for lookups by the string
    // "qint64", as in queued connections.
    qRegisterMetaType<qint64>("qint64");
    qRegisterMetaType<Qt::Key>("Qt::Key");
    qRegisterMetaType<QVector3D>("QVector3D");
    qRegisterMetaType<tcStatus::Status>("Vek::tcStatus::Status");
}

// Fills the tracker that tcUtilsData::dump searches by a value's type name. Run it before the
// first dump, or the values of these types are printed as having an unknown converter. The
// converters are not deleted here.
void tcUtilsApplication::registerCommonConverters()
{
    // A later converter of the same type name would replace an earlier one.
    tcTrackerConverter* tracker = tcTrackerConverter::instance();
    tracker->registerConverter(new tcConverter_Bool());
    tracker->registerConverter(new tcConverter_Double());
    tracker->registerConverter(new tcConverter_Float());
    tracker->registerConverter(new tcConverter_Int());
    tracker->registerConverter(new tcConverter_QBrush());
    tracker->registerConverter(new tcConverter_QByteArray());
    tracker->registerConverter(new tcConverter_QColor());
    tracker->registerConverter(new tcConverter_QDate());
    tracker->registerConverter(new tcConverter_QFont());
    tracker->registerConverter(new tcConverter_QGradient());
    tracker->registerConverter(new tcConverter_QGradientStop());
    tracker->registerConverter(new tcConverter_QGradientStops());
    tracker->registerConverter(new tcConverter_QGradient_Spread());
    tracker->registerConverter(new tcConverter_QGradient_Type());
    tracker->registerConverter(new tcConverter_QImage());
    tracker->registerConverter(new tcConverter_QInt64());
    tracker->registerConverter(new tcConverter_QList_UInt());
    tracker->registerConverter(new tcConverter_QLocale());
    tracker->registerConverter(new tcConverter_QLocale_Country());
    tracker->registerConverter(new tcConverter_QLocale_Language());
    tracker->registerConverter(new tcConverter_QLongLong());
    tracker->registerConverter(new tcConverter_QPen());
    tracker->registerConverter(new tcConverter_QPointF());
    tracker->registerConverter(new tcConverter_QRectF());
    tracker->registerConverter(new tcConverter_QSize());
    tracker->registerConverter(new tcConverter_QSizeF());
    tracker->registerConverter(new tcConverter_QString());
    tracker->registerConverter(new tcConverter_QStringList());
    tracker->registerConverter(new tcConverter_Qt_BrushStyle());
    tracker->registerConverter(new tcConverter_Qt_PenCapStyle());
    tracker->registerConverter(new tcConverter_Qt_PenJoinStyle());
    tracker->registerConverter(new tcConverter_Qt_PenStyle());
    tracker->registerConverter(new tcConverter_Qt_SortOrder());
    tracker->registerConverter(new tcConverter_QUrl());
    tracker->registerConverter(new tcConverter_QVector3D());
    tracker->registerConverter(new tcConverter_UInt());
}

// Call it once, since closing a stream twice is undefined. The application object must have been
// created with new, because it is deleted here.
void tcUtilsApplication::finalize()
{
    TC_DEBUG_ALWAYS() << "Finalize";
    // Set before the streams close and before the application object goes, so messages from its
    // destructor are dropped instead of reaching a closed stream.
    s_standardStreamsClosed = true;
    std::fclose(stdout);
    std::fclose(stderr);
    delete QCoreApplication::instance();
}

// For "/src/a.cpp", 12, "net" and 'D' the result is "a.cpp:12:net [D]"; an empty category leaves
// "a.cpp:12: [D]". The file name must not be null.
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
    // The target's keys decide what is copied: with keys a and b in to, and a and c in from, c is
    // ignored. The list is taken before the first setValue, so the loop does not depend on later
    // key changes.
    const QStringList keys = to->keys();
    for (const QString& key : keys)
        to->setValue(key, from->value(key));
}

// With clean, a link at the path is replaced by a real directory. A plain file at the path is
// never removed, so mkpath fails and the result is Status_WriteError.
int tcUtilsApplication::createDirectory(const QString& path, bool clean)
{
    if (clean)
        removeDirectory(path);
    else if (QFileInfo(path).isDir())
        return tcStatus::Status_AlreadyExists;
    if (path.isEmpty())
        return tcStatus::Status_WriteError;
    // mkpath creates missing parents and also succeeds when the directory exists, so anything that
    // clean could not remove still gives Status_Ok.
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
    // A plain file or a missing path is left as it is.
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

    // A new QImage has uninitialised pixels, and drawing the source over them would let them show
    // through its transparent parts.
    result.fill(Qt::transparent);

    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
    // SourceAtop keeps the alpha already in the result, so transparent pixels stay transparent.
    // With factor 0.25, an opaque channel of 200 becomes about 150.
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
        // scanLine detaches, so the caller's image keeps its pixels even if the conversion
        // returned shared data.
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRound(qRed(pixel) * scale), qRound(qGreen(pixel) * scale),
                            qRound(qBlue(pixel) * scale), qRound(qAlpha(pixel) * scale));
        }
    }
    return result;
}

// Both bounds are inclusive, so epsilon 0 asks for equality; a NaN in any argument gives false.
bool tcUtilsApplication::fuzzyCompare(double a, double b, double epsilon)
{
    return b - epsilon <= a && a <= b + epsilon;
}

// The index counts bytes, not QString characters, and each call encodes the whole text again. For
// the euro sign, E2 82 AC, the lead gives 2, the next bytes make it 0x82 and then 0x20AC, and the
// result is index + 3. On a negative result codePoint is untouched.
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
    // Thresholds are tested from the highest down, so the first match fixes the sequence length;
    // the mask strips the length bits from the lead byte.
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
    // Computed in 64 bits so that an index near the int limit cannot overflow. An index equal to
    // the length ends here with -2, which can stop a decoding loop.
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
    // Later items overwrite earlier ones for the same role and group. A mask of 3 sets Active and
    // Disabled and leaves Inactive as it was.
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
