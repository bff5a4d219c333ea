#pragma once

#include <QObject>

namespace Vek {

// The main menu's commands as slots: the language entries, the exit after
// the unsaved-session question and the configuration dialog. The start-up
// wiring connects the menu actions to them by signature.
class tr4cManagerMenu : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerMenu(QObject* parent);

public slots:
    // The translator falls back to US English for a locale it does not
    // offer, stores the locale and retranslates the windows.
    void slotLanguageEnglish_UnitedStates();
    void slotLanguagePolish_Poland();
    void slotLanguageChinese_China();
    void slotLanguageChinese_Taiwan();
    void slotLanguageJapanese_Japan();
    // Unless the unsaved-session question stops it: closes every window
    // (the last one stores the settings) and ends the loop with 0.
    void slotExit();
    void slotConfiguration();
};

} // namespace Vek
