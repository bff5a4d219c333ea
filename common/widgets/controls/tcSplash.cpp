#include "common/widgets/controls/tcSplash.h"

#include "common/utils/tcPointerChecker.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>

namespace Vek {

// The splash belongs to a parent widget, not to a screen: the constructor
// that says so is the one Qt 5.15 marks as old.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
tcSplash::tcSplash(QWidget* parent) : QSplashScreen(parent, QPixmap())
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    auto* layout = new QVBoxLayout(this);
    tcPointerChecker::checkPointer(this, layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Pushes the bar to the bottom edge.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));

    m_progress = new QProgressBar(this);
    tcPointerChecker::checkPointer(this, m_progress);
    m_progress->setObjectName(QStringLiteral("progress"));
    layout->addWidget(m_progress);
}
QT_WARNING_POP

tcSplash::~tcSplash()
{
    delete m_pixmap;
}

void tcSplash::run(QWidget* pWindow)
{
    const int pause = stepMilliseconds();
    for (int i = 0; i <= 100; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(ulong(pause));
        setProgress(i);
    }
    if (pause > 0)
        finish(pWindow);
    else
        close();
}

int tcSplash::stepMilliseconds()
{
    bool ok = false;
    const int pause = qEnvironmentVariableIntValue("VEK_SPLASH_STEP_MS", &ok);
    return ok && pause >= 0 && pause <= DefaultStepMilliseconds ? pause : DefaultStepMilliseconds;
}

QString tcSplash::imagePath() const
{
    return m_imagePath;
}

void tcSplash::setImagePath(const QString& path)
{
    m_imagePath = path;
    delete m_pixmap;
    // Read past the pixmap cache, which would keep the picture for the
    // program's lifetime after the splash is gone.
    m_pixmap = new QPixmap(QPixmap::fromImage(QImageReader(path).read()));
    QSplashScreen::setPixmap(*m_pixmap);
    setFixedSize(m_pixmap->size());
}

void tcSplash::showMessage(const QString& text, int value)
{
    if (m_progress)
        m_progress->setValue(value);
    QSplashScreen::showMessage(text, Qt::AlignLeft, Qt::white);
}

void tcSplash::setProgress(int value)
{
    if (m_progress)
        m_progress->setValue(value);
}

void tcSplash::mousePressEvent(QMouseEvent* event)
{
    // QSplashScreen would hide on a click.
    event->accept();
}

} // namespace Vek
