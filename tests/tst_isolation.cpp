#include <QDir>
#include <QFileInfo>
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
        // The temporary folder, working directory, home and data folders
        // all lie in the test's own throw-away folder.
        const QString work = QFileInfo(QDir::tempPath()).path();
        QVERIFY2(QFileInfo(work).fileName().startsWith(QLatin1String("vek-test.")), qPrintable(work));
        QVERIFY(QDir::currentPath().startsWith(work + QLatin1Char('/')));
        QVERIFY(QDir::homePath().startsWith(work + QLatin1Char('/')));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(work + QLatin1Char('/')));
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    }
};

QTEST_GUILESS_MAIN(tst_isolation)
#include "tst_isolation.moc"
