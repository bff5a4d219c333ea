/*
 * Supplies do-nothing defaults for the firmware update's user interface and keeps one process-wide
 * pointer to the installed interface. Only the exit call acts by default, ending the Qt event
 * loop.
 */
#include "Tarn-Common/utils/tr4cInterfaceFirmwareUpdate.h"

#include <QCoreApplication>

namespace Vek {

tr4cInterfaceFirmwareUpdate* tr4cInterfaceFirmwareUpdate::s_instance = nullptr;

tr4cInterfaceFirmwareUpdate::tr4cInterfaceFirmwareUpdate(QObject* pParent) : QObject(pParent) {}

tr4cInterfaceFirmwareUpdate::~tr4cInterfaceFirmwareUpdate()
{
    // Only the installed interface clears the pointer, so destroying one that was already replaced
    // leaves its successor in place.
    if (s_instance == this)
        s_instance = nullptr;
}

void tr4cInterfaceFirmwareUpdate::showTransfer() {}
void tr4cInterfaceFirmwareUpdate::hideTransfer() {}
void tr4cInterfaceFirmwareUpdate::setTransferText(const QString&) {}
void tr4cInterfaceFirmwareUpdate::setTransferProgress(int, int) {}
void tr4cInterfaceFirmwareUpdate::setTransferProgressVisible(bool) {}
void tr4cInterfaceFirmwareUpdate::message(Message) {}

void tr4cInterfaceFirmwareUpdate::exitApplication(int iCode)
{
    QCoreApplication::exit(iCode);
}

tr4cInterfaceFirmwareUpdate* tr4cInterfaceFirmwareUpdate::instance()
{
    return s_instance;
}

void tr4cInterfaceFirmwareUpdate::setInstance(tr4cInterfaceFirmwareUpdate* pInterface)
{
    s_instance = pInterface;
}

} // namespace Vek
