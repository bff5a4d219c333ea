#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVector>

class QTcpSocket;

namespace Vek {

class simDevice;

// One control connection of the simulated device: cuts the received bytes
// into envelopes, answers them one after the other (an answer that a fault
// or the latency spreads over time holds back the next request), and keeps
// the change flags that this connection has not been told about yet.
class simConnection : public QObject
{
    Q_OBJECT

public:
    simConnection(int iId, QTcpSocket* pSocket, simDevice* pDevice);

    int id() const;
    void raise(const QSet<int>& rAreas);
    // The device closes the connection, after what was written is sent.
    void close();
    // Drops the connection at once and stops answering.
    void shutdown();

signals:
    void signalClosed(int iId);

private slots:
    void slotReadyRead();
    void slotDisconnected();
    void slotResume();

private:
    struct Step
    {
        QByteArray bytes;
        int delay = 0;      // milliseconds before these bytes
        bool close = false; // close the connection after them
    };

    void processBuffer();
    void handleEnvelope(const QByteArray& rEnvelope);
    void advance();

    int m_id;
    QTcpSocket* m_socket;
    simDevice* m_device;
    QByteArray m_buffer;
    QVector<bool> m_flags;
    QList<Step> m_plan;
    QDeadlineTimer m_due; // when the answer to the current request may leave
    bool m_busy = false;
    bool m_closing = false;
};

} // namespace Vek
