#pragma once

#include <QObject>

namespace Vek {

// The main menu's language entries and its "Exit" entry.
class klManagerMenu : public QObject
{
    Q_OBJECT
public:
    explicit klManagerMenu(QObject* pParent = nullptr);
    ~klManagerMenu() override;

public slots:
    void slotLanguageEnglish_UnitedStates();
    void slotLanguagePolish_Poland();
    void slotLanguageChinese_China();
    void slotLanguageChinese_Taiwan();
    void slotLanguageJapanese_Japan();
    // Closing the windows stores the settings; the event loop returns 0.
    void slotExit();
};

} // namespace Vek
