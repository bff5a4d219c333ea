#include "common/utils/tcUtilsApplication.h"

#include "common/utils/tcLog.h"
#include "common/utils/tcMap.h"

#include <QCoreApplication>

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

} // namespace Vek
