#include "common/widgets/controls/tcSplash.h"

#include "common/utils/tcPointerChecker.h"

#include <QMouseEvent>
#include <QProgressBar>
#include <QSpacerItem>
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

QString tcSplash::imagePath() const
{
    return m_imagePath;
}

void tcSplash::setImagePath(const QString& path)
{
    m_imagePath = path;
    delete m_pixmap;
    m_pixmap = new QPixmap(path);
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
