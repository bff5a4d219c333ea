#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace Vek {

// Pictures, version and the licence in the current language (English
// where a language has none of its own). The main window owns and runs it.
// It is built at start-up and mostly hidden: its pictures are decoded while
// it is shown only.
class tr4cWidgetDeviceDetails;

class tr4cDialogAbout : public tcDialog
{
    Q_OBJECT
public:
    // The room between the side picture and the version's caption.
    static constexpr int SideGap = 9;

    explicit tr4cDialogAbout(QWidget* parent);

    void retranslate();
    // The licence shown for a locale name such as "ja_JP".
    static QString licensePath(const QString& rLocaleName);
    // Follows the backend's Device item through the application's wiring.
    tr4cWidgetDeviceDetails* deviceDetails() const { return m_deviceDetails; }
    QLabel* sidePicture() const { return m_sidePicture; }
    QLabel* versionCaption() const { return m_versionCaption; }

    void setVisible(bool bVisible) override;

public slots:
    int exec() override;

private:
    void placeSubtitle();

    QLabel* m_sidePicture = nullptr;
    QLabel* m_namePicture = nullptr;
    // The translated subtitle, written on the name picture.
    QLabel* m_subtitle = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_versionCaption = nullptr;
    QLabel* m_version = nullptr;
    tr4cWidgetDeviceDetails* m_deviceDetails = nullptr;
    QTextBrowser* m_license = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace Vek
