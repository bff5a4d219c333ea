/*
 * Declares a frame that pairs caption labels with value labels and adds an update button; its two
 * slots take in a changed selection or device, and retranslate serves a change of language.
 */
#pragma once

#include <QFrame>
#include <QString>

class QGridLayout;
class QLabel;
class QToolButton;

namespace Vek {

// The selected device's network settings and firmware version numbers.
class klControlDeviceInfo : public QFrame
{
    Q_OBJECT
public:
    // Sizes both version arrays below, so a caption and its value share one index, from 0 to 3.
    static constexpr int VersionCount = 4;

    explicit klControlDeviceInfo(QWidget* parent);
    ~klControlDeviceInfo() override;

    void retranslate();

public slots:
    void slotUpdateRuntimeSelection();
    void slotUpdateRuntimeDevice();

private:
    QGridLayout* m_layout = nullptr;
    QGridLayout* m_layoutVersions = nullptr;
    QLabel* m_captionAddress = nullptr;
    QLabel* m_valueAddress = nullptr;
    QLabel* m_captionGateway = nullptr;
    QLabel* m_valueGateway = nullptr;
    QLabel* m_captionMac = nullptr;
    QLabel* m_valueMac = nullptr;
    QLabel* m_captionDhcp = nullptr;
    QLabel* m_valueDhcp = nullptr;
    QLabel* m_captionFirmware = nullptr;
    QLabel* m_captionVersions[VersionCount] = {};
    QLabel* m_valueVersions[VersionCount] = {};
    QToolButton* m_buttonUpdate = nullptr;
    // Kept as members, apart from the label that shows a value.
    QString m_textDhcpOn;
    QString m_textDhcpOff;
};

} // namespace Vek
