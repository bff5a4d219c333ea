#pragma once

#include <QSplashScreen>

class QProgressBar;

namespace Vek {

// Start-up splash: a frameless picture that stays on top, with a progress
// bar along its bottom edge and a one-line white message; a click does not
// close it, only its owner does.
class tcSplash : public QSplashScreen
{
    Q_OBJECT
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
public:
    static constexpr int DefaultStepMilliseconds = 10;

    explicit tcSplash(QWidget* parent);
    ~tcSplash() override;

    QString imagePath() const;
    // Loads the picture and makes the window exactly its size; a path that
    // names no picture gives a null picture and a 0 x 0 window.
    void setImagePath(const QString& path);

    // The start-up's wait: 101 steps that each process the pending events,
    // pause and advance the bar from 0 to 100, then the hand-over to the
    // window (QSplashScreen::finish, which waits up to a second for the
    // window to show).
    void run(QWidget* pWindow);
    // The pause of a step: 10 ms, unless VEK_SPLASH_STEP_MS gives another
    // (tests, which give 0 and then also skip the wait for the window).
    static int stepMilliseconds();

    void showMessage(const QString& text, int value);
    // Values outside the bar's range leave it unchanged.
    void setProgress(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_imagePath;
    QPixmap* m_pixmap = nullptr;
    QProgressBar* m_progress = nullptr;
};

} // namespace Vek
