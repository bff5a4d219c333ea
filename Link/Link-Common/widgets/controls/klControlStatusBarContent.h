#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace Vek {

// The status bar's one row: the selected network's name and addresses, how
// many devices were found on it, how many of those a plug-in serves and,
// shown only when there are any, how many share their address with another.
class klControlStatusBarContent : public QWidget
{
    Q_OBJECT
public:
    explicit klControlStatusBarContent(QWidget* parent);
    ~klControlStatusBarContent() override;

    void retranslate();
    void updateContent();

public slots:
    void slotUpdateRuntimeDevice();
    void slotUpdateRuntimeNetwork();
    void slotUpdateRuntimeSelection();

private slots:
    // The queued update after one or more device changes.
    void slotUpdatePending();

private:
    bool m_updatePending = false;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_captionNetwork = nullptr;
    QLabel* m_valueNetwork = nullptr;
    QLabel* m_captionAddress = nullptr;
    QLabel* m_valueAddress = nullptr;
    QLabel* m_captionBroadcast = nullptr;
    QLabel* m_valueBroadcast = nullptr;
    QLabel* m_captionDevices = nullptr;
    QLabel* m_captionFound = nullptr;
    QLabel* m_valueFound = nullptr;
    QLabel* m_captionConfigured = nullptr;
    QLabel* m_valueConfigured = nullptr;
    QLabel* m_captionShared = nullptr;
    QLabel* m_valueShared = nullptr;
};

} // namespace Vek
