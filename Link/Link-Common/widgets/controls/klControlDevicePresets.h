#pragma once

#include <QFrame>
#include <QString>

class QToolButton;
class QVBoxLayout;

namespace Vek {

// Up to four buttons that recall a preset of the selected device through
// its plug-in's control connection.
class klControlDevicePresets : public QFrame
{
    Q_OBJECT
public:
    static constexpr int PresetCount = 4;

    explicit klControlDevicePresets(QWidget* parent);
    ~klControlDevicePresets() override;

    void retranslate();

public slots:
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();
    void slotPreset1Clicked();
    void slotPreset2Clicked();
    void slotPreset3Clicked();
    void slotPreset4Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each button shows as much of its name as fits, the whole name in its
    // tool-tip when cut.
    void updateTexts();
    // Preset numbers count from 1.
    void loadPreset(int iPreset);

    QVBoxLayout* m_layout = nullptr;
    QToolButton* m_buttons[PresetCount] = {};
    QString m_names[PresetCount];
};

} // namespace Vek
