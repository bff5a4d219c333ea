#pragma once

#include <QFrame>
#include <QStringList>

class QGridLayout;
class QPushButton;

namespace Vek {

class tcHSpacerItem;
class tcVLineWidget;

// The left of the main window's status bar: four buttons that recall the
// device's presets, labelled with the names the device reports, one that
// stores the current settings as a preset and one for the default frame
// positions. The buttons are never disabled.
class tr4cPanelPresets : public QFrame
{
    Q_OBJECT
public:
    explicit tr4cPanelPresets(QWidget* parent = nullptr);

    void retranslate();

    // Button 1 to 4.
    QPushButton* buttonPreset(int iNumber) const;
    QPushButton* buttonSave() const { return m_buttonSave; }
    QPushButton* buttonPositions() const { return m_buttonPositions; }

    // A name longer than 18 characters: its first 15 and "...".
    static QString shortName(const QString& rName);

public slots:
    void slotUpdateBackendDevice();
    // Presets are the device's: usable only while it is connected.
    void slotUpdateBackendCommunicator();
    void slotPreset1Load();
    void slotPreset2Load();
    void slotPreset3Load();
    void slotPreset4Load();
    void slotPresetSave();
    void slotPosition();

private:
    // The maximise records of all eight frames back to "not maximised",
    // in place: the recalled preset holds other rectangles.
    void resetFrameMaximize();

    QGridLayout* m_layout = nullptr;
    tcHSpacerItem* m_spacerLeft = nullptr;
    QPushButton* m_buttonPreset1 = nullptr;
    QPushButton* m_buttonPreset2 = nullptr;
    QPushButton* m_buttonPreset3 = nullptr;
    QPushButton* m_buttonPreset4 = nullptr;
    tcVLineWidget* m_line = nullptr;
    QPushButton* m_buttonSave = nullptr;
    tcHSpacerItem* m_spacerMiddle = nullptr;
    QPushButton* m_buttonPositions = nullptr;
    tcHSpacerItem* m_spacerRight = nullptr;
    QStringList m_defaultNames;
};

} // namespace Vek
