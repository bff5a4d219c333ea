#pragma once

#include <QFrame>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariant>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QStandardItemModel;
class QToolButton;

namespace Vek {

class tcButtonPixmap;
class tr4cComboBoxStandardItemModel;
class tr4cControlFrameFormat;
class tr4cControlPositionSize;
class tr4cSpeed3;

// The editor of one frame of a track: its current rectangle (runtime Frame),
// the destination of its animation, the motion mode and speed (runtime
// Animation), and Play/Pause and Stop. Editors show positions in percent
// and sizes in pixels of the track's input; the model holds centre-relative
// positions and sizes in device units (7680 x 4320 the whole input).
class tr4cPanelArea : public QFrame
{
    Q_OBJECT
public:
    // Without a sheet of its own the panel is styled by styleSheetText()
    // set on an ancestor: panels built side by side share one parsed copy.
    explicit tr4cPanelArea(QWidget* parent = nullptr, bool bOwnStyleSheet = true);

    // The panel's look: its frame, buttons and boxes.
    static QString styleSheetText();
    // The sheets its controls (editors, speed, combo boxes) would hold of
    // their own, whose rules styleSheetText() has.
    static QStringList carriedStyleSheets();

    int track() const { return m_track; }
    int frame() const { return m_frame; }
    // Only stores the track: the widgets keep what they show until the
    // next refresh.
    void setTrack(int iTrack);
    // Stores the frame and refreshes the whole panel.
    void setFrame(int iFrame);
    // The frame's pictures, by file: decoded when shown.
    void setPicture(const QString& rPath);
    void setPictureActive(const QString& rPath);

    void retranslate();

    tcButtonPixmap* frameIcon() const { return m_frameIcon; }
    tr4cControlFrameFormat* formatControl() const { return m_format; }
    tr4cControlPositionSize* editorCurrent() const { return m_editorCurrent; }
    tr4cControlPositionSize* editorDestination() const { return m_editorDestination; }
    QToolButton* buttonFromCurrent() const { return m_buttonFromCurrent; }
    tr4cComboBoxStandardItemModel* comboMode() const { return m_comboMode; }
    QStandardItemModel* modelMode() const { return m_modelMode; }
    tr4cSpeed3* speed() const { return m_speed; }
    QToolButton* buttonPlay() const { return m_buttonPlay; }
    QToolButton* buttonStop() const { return m_buttonStop; }
    QLabel* labelCurrent() const { return m_labelCurrent; }
    QLabel* labelDestination() const { return m_labelDestination; }
    QLabel* labelMode() const { return m_labelMode; }
    QLabel* labelSpeed() const { return m_labelSpeed; }

    // Editor pixels of a size in device units for an input of that
    // resolution, and back.
    static QSizeF sizeToEditor(const QSizeF& rDevice, const QSize& rInput);
    static QSizeF sizeFromEditor(const QSizeF& rEditor, const QSize& rInput);
    // Editor percent of a centre-relative position (upwards positive), and back.
    static QPointF positionToEditor(const QPointF& rModel);
    static QPointF positionFromEditor(const QPointF& rEditor);
    // An input whose size can be converted with: both sides at least 1.
    static bool isKnownResolution(const QSize& rInput);

public slots:
    void slotUpdateAnimation();
    void slotUpdateFrame();
    void slotUpdateBackendInput();
    void slotFormatChanged(const QVariant& rValue);
    void slotPositionCurrentChanged(const QPointF& rPosition);
    void slotSizeCurrentChanged(const QSizeF& rSize);
    void slotAnimationChanged(const QVariant& rAnimation);
    void slotDestinationFromCurrent();
    void slotPositionDestinationChanged(const QPointF& rPosition);
    void slotSizeDestinationChanged(const QSizeF& rSize);
    void slotSpeedChanged(int iSpeed);
    void slotAnimationPlay(bool bChecked);
    void slotAnimationStop();

private:
    // Enabled state by the animation status and the play button's text.
    void updateWidgets();
    void buildModeModel();

    int m_track = 0;
    int m_frame = 0;
    // The device has reported the frame's animation status.
    bool m_statusKnown = true;
    QString m_textPlay;
    QString m_textPause;

    QGridLayout* m_layout = nullptr;
    tcButtonPixmap* m_frameIcon = nullptr;
    tr4cControlFrameFormat* m_format = nullptr;
    QLabel* m_labelCurrent = nullptr;
    tr4cControlPositionSize* m_editorCurrent = nullptr;
    QLabel* m_labelDestination = nullptr;
    tr4cControlPositionSize* m_editorDestination = nullptr;
    QGridLayout* m_layoutFromCurrent = nullptr;
    QToolButton* m_buttonFromCurrent = nullptr;
    QLabel* m_labelMode = nullptr;
    tr4cComboBoxStandardItemModel* m_comboMode = nullptr;
    QStandardItemModel* m_modelMode = nullptr;
    QLabel* m_labelSpeed = nullptr;
    tr4cSpeed3* m_speed = nullptr;
    QToolButton* m_buttonPlay = nullptr;
    QToolButton* m_buttonStop = nullptr;
    QHBoxLayout* m_layoutButtons = nullptr;
};

} // namespace Vek
