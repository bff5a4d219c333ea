#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace Vek {

// A device stand-in on a loopback address: accepts one connection at a
// time, splits what it receives into envelopes (2-byte big-endian length
// that counts itself) and answers only what the test tells it to.
class tr4cScriptedServer
{
public:
    explicit tr4cScriptedServer(const QHostAddress& rAddress = QHostAddress(QStringLiteral("127.0.0.1")))
    {
        m_server.listen(rAddress, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
            while (QTcpSocket* peer = m_server.nextPendingConnection()) {
                m_peer = peer;
                ++m_connections;
                m_received.clear();
                m_pending.clear();
                m_envelopes.clear();
                m_answersBefore.clear();
                m_answersSent = 0;
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer]() { read(peer); });
                QObject::connect(peer, &QTcpSocket::disconnected, peer, [this, peer]() {
                    if (peer == m_peer)
                        ++m_disconnections;
                });
            }
        });
    }

    ~tr4cScriptedServer()
    {
        // The peers die with the server and report their disconnection
        // while this object is already half gone.
        const QList<QTcpSocket*> peers = m_server.findChildren<QTcpSocket*>();
        for (QTcpSocket* peer : peers)
            peer->disconnect();
    }

    bool isListening() const { return m_server.isListening(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    int port() const { return m_server.serverPort(); }

    // Connections accepted so far, and how many of them the engine closed.
    int connections() const { return m_connections; }
    int disconnections() const { return m_disconnections; }
    bool isPeerConnected() const { return m_peer && m_peer->state() == QAbstractSocket::ConnectedState; }

    // Of the current connection: every byte, and the whole envelopes.
    QByteArray received() const { return m_received; }
    QList<QByteArray> envelopes() const { return m_envelopes; }
    // For each envelope, how many answers the server had sent when it arrived.
    QList<int> answersBefore() const { return m_answersBefore; }

    // Answers every envelope at once with what the function returns (nothing
    // for an empty result).
    void setAutoAnswer(std::function<QByteArray(const QByteArray&)> answer) { m_autoAnswer = std::move(answer); }

    void send(const QByteArray& rBytes)
    {
        if (!m_peer)
            return;
        ++m_answersSent;
        m_peer->write(rBytes);
        m_peer->flush();
    }
    void closePeer()
    {
        if (m_peer)
            m_peer->disconnectFromHost();
    }

    static QByteArray accepted() { return QByteArray::fromHex("0006aa028080"); }

private:
    void read(QTcpSocket* pPeer)
    {
        if (pPeer != m_peer)
            return;
        const QByteArray bytes = pPeer->readAll();
        m_received += bytes;
        m_pending += bytes;
        while (m_pending.size() >= 2) {
            const int length = quint8(m_pending.at(0)) * 256 + quint8(m_pending.at(1));
            if (length < 2 || m_pending.size() < length)
                break;
            const QByteArray envelope = m_pending.left(length);
            m_pending.remove(0, length);
            m_envelopes.append(envelope);
            m_answersBefore.append(m_answersSent);
            if (m_autoAnswer) {
                const QByteArray answer = m_autoAnswer(envelope);
                if (!answer.isEmpty())
                    send(answer);
            }
        }
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_peer;
    int m_connections = 0;
    int m_disconnections = 0;
    int m_answersSent = 0;
    QByteArray m_received;
    QByteArray m_pending;
    QList<QByteArray> m_envelopes;
    QList<int> m_answersBefore;
    std::function<QByteArray(const QByteArray&)> m_autoAnswer;
};

} // namespace Vek
