#include <QDir>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QtTest>

// Every test runs through the isolation wrapper; this one proves it, without
// sending anything.
class tst_isolation : public QObject
{
    Q_OBJECT
private slots:
    void onlyLoopbackIsReachable()
    {
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        QVERIFY(!interfaces.isEmpty());
        for (const QNetworkInterface& interface : interfaces) {
            QVERIFY2(interface.flags() & QNetworkInterface::IsLoopBack, qPrintable(interface.name()));
            QVERIFY(interface.flags() & QNetworkInterface::IsUp);
        }
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            QVERIFY2(address.isLoopback(), qPrintable(address.toString()));
    }

    void filesStayInATemporaryPlace()
    {
        const QString temp = QDir::tempPath();
        QVERIFY(QDir::currentPath().startsWith(temp));
        QVERIFY(QDir::homePath().startsWith(temp));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(temp));
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    }
};

QTEST_GUILESS_MAIN(tst_isolation)
#include "tst_isolation.moc"
