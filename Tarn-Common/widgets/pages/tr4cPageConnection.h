#pragma once

#include <QFrame>
#include <QVariant>

class QGridLayout;
class QSpacerItem;

namespace Vek {

class tcModelTableVariantList;
class tr4cControlConnection;
class tr4cControlGenlock;
class tr4cControlLegend;
class tr4cControlMultiviewer;
class tr4cControlSignal;

// The "Connection" tab: the device's rear panel with an LED per hardware
// input and, below it, the input types, the output format, the multiviewer
// options and genlock. Keeps no copy of the device state: the refresh slots
// re-read the models, the edit slots write the runtime items and commit.
class tr4cPageConnection : public QFrame
{
    Q_OBJECT
public:
    // One LED per hardware input; connector 11 is the genlock input.
    static constexpr int LedCount = 11;
    // The colour of an LED whose input the device has not reported: no
    // picture, so the LED is left out (gray would say "No Signal").
    static constexpr int LedNotRead = -1;
    static constexpr int ConnectorCount = 12;
    // An outputs state without a picture: nothing is overlaid.
    static constexpr int OutputsOverlayNone = 8;

    explicit tr4cPageConnection(QWidget* parent = nullptr);

    // Texts, tool tips and the three lists, which then show the current
    // choices again.
    void retranslate();

    tr4cControlConnection* diagram() const { return m_diagram; }
    QFrame* signalRow() const { return m_signalRow; }
    tr4cControlSignal* inputABox() const { return m_inputA; }
    tr4cControlSignal* inputBBox() const { return m_inputB; }
    tr4cControlSignal* outputBox() const { return m_output; }
    tr4cControlMultiviewer* multiviewerBox() const { return m_multiviewer; }
    tr4cControlGenlock* genlockBox() const { return m_genlock; }
    tcModelTableVariantList* inputAList() const { return m_inputAList; }
    tcModelTableVariantList* inputBList() const { return m_inputBList; }
    tcModelTableVariantList* outputList() const { return m_outputList; }
    tr4cControlLegend* legend() const { return m_legend; }

    // The panel picture and the LED positions of the two panel variants.
    static QString backgroundPath(bool bDisplayPort);
    static QPoint ledPosition(int iLed);
    // Inclusive corner points in panel pixels; connector 0 is empty
    // without a DisplayPort input.
    static QRectF connectorRect(int iConnector, bool bDisplayPort);

public slots:
    // From the runtime model.
    void slotUpdateGenlock();
    void slotUpdateInput();
    void slotUpdateMultiviewer();
    void slotUpdateOutputs();

    // From the backend model.
    void slotUpdateBackendDeviceCapabilities();
    void slotUpdateBackendGenlock();
    void slotUpdateBackendHardwareInputs();
    void slotUpdateBackendInput();
    void slotUpdateBackendOutput();

    // The user's edits, into the runtime model.
    void slotGenlockModeChanged(bool bEnabled);
    void slotGenlockTerminationChanged(bool bEnabled);
    void slotInput1Changed(const QVariant& rValue);
    void slotInput2Changed(const QVariant& rValue);
    void slotOutputChanged(const QVariant& rValue);

private:
    void buildDiagram();
    void fillInputLists(bool bDisplayPort);
    void fillOutputList();
    // Sets the input's type and, when it now takes the other input's
    // signal while that one takes its own, moves the other back to 4xSDI.
    void changeInput(int iInput, const QVariant& rValue);

    QGridLayout* m_layout = nullptr;
    tr4cControlConnection* m_diagram = nullptr;
    QFrame* m_signalRow = nullptr;
    QGridLayout* m_signalRowLayout = nullptr;
    QSpacerItem* m_leftSpacer = nullptr;
    QSpacerItem* m_rightSpacer = nullptr;
    tr4cControlSignal* m_inputA = nullptr;
    tr4cControlSignal* m_inputB = nullptr;
    tr4cControlSignal* m_output = nullptr;
    tr4cControlMultiviewer* m_multiviewer = nullptr;
    tr4cControlGenlock* m_genlock = nullptr;
    tcModelTableVariantList* m_inputAList = nullptr;
    tcModelTableVariantList* m_inputBList = nullptr;
    tcModelTableVariantList* m_outputList = nullptr;
    QGridLayout* m_legendLayout = nullptr;
    tr4cControlLegend* m_legend = nullptr;
    // Which readouts show read values: a language change formats those
    // again, the others keep their dashes.
    bool m_inputsShown = false;
    bool m_outputShown = false;
    bool m_genlockShown = false;
    // The panel last built: 1 with its DisplayPort input, 0 without, -1 before.
    int m_displayPortShown = -1;
};

} // namespace Vek
