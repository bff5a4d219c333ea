/*
 * Turns the parameterless preset slots into load and save requests for presets 1 to 4, on the
 * protocol engine looked up afresh at each call.
 */
#include "Tarn-Common/managers/tr4cManagerPresets.h"

#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

#include <QDebug>

namespace Vek {

namespace {

void savePreset(int iSlot)
{
    tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp();
    if (!engine) {
        qWarning() << "preset save without a protocol engine dropped";
        return;
    }
    engine->requestPresetSave(iSlot);
}

void loadPreset(int iSlot)
{
    tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp();
    // Leaving here skips the read-back too; the load is not kept for a later engine.
    if (!engine) {
        qWarning() << "preset load without a protocol engine dropped";
        return;
    }
    engine->requestPresetLoad(iSlot);
    // Must follow the load request: reads sent ahead of it could bring back the values from before
    // the recall.
    tr4cManagerCommunicator::requestAll();
}

} // namespace

tr4cManagerPresets::tr4cManagerPresets(QObject* parent) : QObject(parent) {}

void tr4cManagerPresets::slotLoad1()
{
    loadPreset(1);
}

void tr4cManagerPresets::slotLoad2()
{
    loadPreset(2);
}

void tr4cManagerPresets::slotLoad3()
{
    loadPreset(3);
}

void tr4cManagerPresets::slotLoad4()
{
    loadPreset(4);
}

void tr4cManagerPresets::slotSave1()
{
    savePreset(1);
}

void tr4cManagerPresets::slotSave2()
{
    savePreset(2);
}

void tr4cManagerPresets::slotSave3()
{
    savePreset(3);
}

void tr4cManagerPresets::slotSave4()
{
    // The number goes out as given, counted from 1, whereas requestDiscoverPresetName takes index
    // 3 for preset 4.
    savePreset(4);
}

} // namespace Vek
