#include "common/utils/tcPointerChecker.h"

#include "common/utils/tcLog.h"

#include <QCoreApplication>

#include <cstdlib>

namespace Vek {

tcPointerChecker::tcPointerChecker(QObject* owner) : QObject(owner) {}

void tcPointerChecker::add(void** location)
{
    if (location)
        *location = nullptr;
    m_locations.append(location);
}

void tcPointerChecker::check() const
{
    for (void** location : m_locations) {
        if (location && !*location)
            fail(parent());
    }
}

void tcPointerChecker::checkPointer(QObject* owner, const void* pointer)
{
    if (!pointer)
        fail(owner);
}

void tcPointerChecker::fail(const QObject* owner)
{
    const QString message = owner
            ? tr("No memory for allocation resources in %1.\nApplication will be closed.")
                      .arg(QString::fromLatin1(owner->metaObject()->className()))
            : tr("No memory for allocation resources.\nApplication will be closed.");
    // Shown whatever the log categories say: the process ends here.
    (qDebug() << tcUtilsApplication::logPrefix(__FILE__, __LINE__, "", 'D').constData()).noquote() << message;
    // The application object may be half built (we can be inside its
    // constructor), so it is asked to quit but not deleted.
    if (QCoreApplication::instance())
        QCoreApplication::quit();
    std::exit(EXIT_FAILURE);
}

} // namespace Vek
