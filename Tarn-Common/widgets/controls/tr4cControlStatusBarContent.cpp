#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"

#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcPointerChecker.h"

#include <QAction>

namespace Vek {

tr4cControlStatusBarContent::tr4cControlStatusBarContent(QWidget* parent) : QWidget(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_actionConnect);
    checker.add(m_actionDisconnect);
    m_actionConnect = new QAction(this);
    m_actionDisconnect = new QAction(this);
    checker.check();

    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(m_actionConnect);
    addAction(m_actionDisconnect);
    connect(m_actionConnect, &QAction::triggered, this, &tr4cControlStatusBarContent::slotConnect);
    connect(m_actionDisconnect, &QAction::triggered, this, &tr4cControlStatusBarContent::slotDisconnect);
    retranslate();
}

void tr4cControlStatusBarContent::retranslate()
{
    m_actionConnect->setText(tr("Connect"));
    m_actionDisconnect->setText(tr("Disconnect"));
}

void tr4cControlStatusBarContent::slotConnect()
{
    tr4cTrackerManagers::instance()->managerCommunicator()->setConnected(true);
    tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp();
    if (engine && engine->state() == QAbstractSocket::UnconnectedState)
        engine->connectToHost(engine->address(), engine->port());
}

void tr4cControlStatusBarContent::slotDisconnect()
{
    tr4cTrackerManagers::instance()->managerCommunicator()->setConnected(false);
    if (tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp())
        engine->disconnectFromHost();
}

} // namespace Vek
