#pragma once

#include <QDialog>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLocale;
class QPushButton;
class QTextBrowser;

namespace Vek {

// The device manager's about dialog: pictures, the licence in the interface
// language (English where it has none), the version and a notice.
class klDialogAbout : public QDialog
{
    Q_OBJECT
public:
    explicit klDialogAbout(QWidget* parent);
    ~klDialogAbout() override;

    void retranslate();
    // ":/licenses/license_<locale>.html", or the English one when the
    // locale has none.
    void loadLicense(const QLocale& rLocale);
    QTextBrowser* licenseBrowser() const { return m_browserLicense; }

public slots:
    // Loads the licence of the current language first.
    int exec() override;

private:
    QGridLayout* m_layout = nullptr;
    QFrame* m_line = nullptr;
    QLabel* m_labelSide = nullptr;
    QLabel* m_labelName = nullptr;
    QLabel* m_labelNotice = nullptr;
    QLabel* m_captionVersion = nullptr;
    QLabel* m_valueVersion = nullptr;
    QTextBrowser* m_browserLicense = nullptr;
    QHBoxLayout* m_layoutButtons = nullptr;
    QPushButton* m_buttonClose = nullptr;
};

} // namespace Vek
