/*
 * Carries out the user's choices of language, configuration and leaving the program by passing
 * them to the translator, the user interface and the session. The user interface is optional:
 * without an instance the configuration does nothing, and leaving skips closing the windows.
 */
#include "Tarn-Common/managers/tr4cManagerMenu.h"

#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "common/managers/tcManagerTranslator.h"

#include <QCoreApplication>

namespace Vek {

namespace {

void setLanguage(QLocale::Language eLanguage, QLocale::Country eCountry)
{
    tr4cTrackerManagers::instance()->managerTranslatorBase()->setLanguage(eLanguage, eCountry);
}

} // namespace

tr4cManagerMenu::tr4cManagerMenu(QObject* parent) : QObject(parent) {}

void tr4cManagerMenu::slotLanguageEnglish_UnitedStates()
{
    setLanguage(QLocale::English, QLocale::UnitedStates);
}

void tr4cManagerMenu::slotLanguagePolish_Poland()
{
    setLanguage(QLocale::Polish, QLocale::Poland);
}

void tr4cManagerMenu::slotLanguageChinese_China()
{
    setLanguage(QLocale::Chinese, QLocale::China);
}

void tr4cManagerMenu::slotLanguageChinese_Taiwan()
{
    // Differs from the choice above only in the country, so the translator needs both values to
    // tell the two apart.
    setLanguage(QLocale::Chinese, QLocale::Taiwan);
}

void tr4cManagerMenu::slotLanguageJapanese_Japan()
{
    setLanguage(QLocale::Japanese, QLocale::Japan);
}

void tr4cManagerMenu::slotExit()
{
    // A true answer from askUnsavedSession stops the exit before anything has changed. The leaving
    // mark covers just the closing of the windows and is taken back before the event loop is told
    // to end.
    tr4cManagerSession* session = tr4cTrackerManagers::instance()->managerSession();
    if (session->askUnsavedSession())
        return;
    // The windows live above this layer; the user interface closes them,
    // the last one storing the settings. They do not ask a second time.
    session->setLeaving(true);
    if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
        gui->closeAllWindows();
    session->setLeaving(false);
    QCoreApplication::exit(0);
}

void tr4cManagerMenu::slotConfiguration()
{
    if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
        gui->execDialogConfiguration();
}

} // namespace Vek
