#pragma once

#include "Tarn-Common/widgets/controls/tr4cControlTrackView.h"

#include <QColor>

namespace Vek {

// The track view that edits one frame's animation: rectangle 0 is where the
// frame sits (runtime Frame), rectangle 1 where the animation takes it
// (runtime Animation); 2 and 3 stay hidden. A double-click maximizes the
// active rectangle and a second one restores it, the restore geometry kept
// in the backend FrameMaximize record. Every edit stops the animation.
class tr4cControlTrackViewAnimation : public tr4cControlTrackView
{
    Q_OBJECT
public:
    explicit tr4cControlTrackViewAnimation(QWidget* parent = nullptr);

    // Rectangle 0 keeps its restore geometry in the Source keys, any other
    // in the Destination keys.
    QSizeF storedSize(int iRect) const override;
    void setStoredSize(int iRect, const QSizeF& rSize) override;
    QPointF storedPosition(int iRect) const override;
    void setStoredPosition(int iRect, const QPointF& rPosition) override;

    void setTrack(int iTrack) override;
    void setFrame(int iFrame);
    int frame() const { return m_frame; }
    // Also rebuilds the two pens: the active rectangle in its full colour.
    void setActiveFrame(int iRect) override;

public slots:
    void slotUpdateAnimation();
    void slotUpdateColor();
    void slotUpdateFrame() override;
    // Size limits from the input's resolution and the configuration.
    void slotUpdateBackendInput();
    void slotFrameGeometryChanged(int iRect) override;
    void slotFrameClicked(int iRect);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_frame = 0;
    QColor m_startColor{255, 255, 255};
    QColor m_endColor{255, 255, 255};
};

} // namespace Vek
