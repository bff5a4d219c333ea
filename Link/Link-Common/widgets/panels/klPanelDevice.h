#pragma once

#include <QFrame>
#include <QString>

class QGridLayout;
class QGroupBox;
class QToolButton;
class QVBoxLayout;

namespace Vek {

class klControlDeviceDescription;
class klControlDeviceInfo;
class klControlDevicePresets;
class tcHLineWidget;
class tcWidgetTitle;

// The right panel: the selected device's name, its run button, presets and
// information. The controls follow the model themselves; the panel keeps
// the name current and asks discovery for the presets.
class klPanelDevice : public QFrame
{
    Q_OBJECT
public:
    explicit klPanelDevice(QWidget* parent);
    ~klPanelDevice() override;

    void retranslate();

public slots:
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();

private:
    void updateTitle();

    QString m_textNoName;

    QVBoxLayout* m_layout = nullptr;
    tcWidgetTitle* m_titleMain = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QGridLayout* m_layoutGrid = nullptr;
    klControlDeviceDescription* m_description = nullptr;
    tcWidgetTitle* m_titlePresets = nullptr;
    klControlDevicePresets* m_presets = nullptr;
    tcWidgetTitle* m_titleInformation = nullptr;
    klControlDeviceInfo* m_information = nullptr;
    tcHLineWidget* m_line = nullptr;
    QToolButton* m_buttonManual = nullptr;
};

} // namespace Vek
