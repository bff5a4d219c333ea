/*
 * Turns main menu entries into actions on the program: a language entry passes a fixed language
 * and country to the translator manager, and the exit entry closes the windows and ends the event
 * loop.
 */
#include "Link/Link-Common/widgets/managers/klManagerMenu.h"

#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"

#include <QApplication>

namespace Vek {

namespace {

void setLanguage(QLocale::Language eLanguage, QLocale::Country eCountry)
{
    // Looked up at each call, so the translator need not be registered yet when the menu manager
    // is made; the builder makes it last.
    klTrackerManagers::instance()->managerTranslator()->setLanguage(eLanguage, eCountry);
}

} // namespace

klManagerMenu::klManagerMenu(QObject* pParent) : QObject(pParent) {}

klManagerMenu::~klManagerMenu() = default;

void klManagerMenu::slotLanguageEnglish_UnitedStates()
{
    setLanguage(QLocale::English, QLocale::UnitedStates);
}

void klManagerMenu::slotLanguagePolish_Poland()
{
    setLanguage(QLocale::Polish, QLocale::Poland);
}

void klManagerMenu::slotLanguageChinese_China()
{
    setLanguage(QLocale::Chinese, QLocale::China);
}

void klManagerMenu::slotLanguageChinese_Taiwan()
{
    setLanguage(QLocale::Chinese, QLocale::Taiwan);
}

void klManagerMenu::slotLanguageJapanese_Japan()
{
    setLanguage(QLocale::Japanese, QLocale::Japan);
}

void klManagerMenu::slotExit()
{
    // exit() closes no window itself, so the windows have to be closed first.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace Vek
