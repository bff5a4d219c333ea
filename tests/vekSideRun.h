#pragma once

// Test functions that mostly wait out real intervals, run side by side with
// the rest of their test: when the whole test runs under the suite's
// isolation, initTestCase starts a copy of the test program for them,
// isolated the same way (a network namespace, folders and device addresses
// of its own), and each of them, when its turn comes, checks what the copy
// reported instead of running again. A test started with arguments (a
// function or row by hand) runs everything itself.

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryFile>
#include <QtTest/QtTest>

#include <memory>

namespace Vek {

class vekSideRun
{
public:
    // Starts the copy for the named functions, when the whole test runs.
    bool start(const QStringList& rFunctions)
    {
        const QString isolate = qEnvironmentVariable("VEK_ISOLATE");
        if (isolate.isEmpty() || QCoreApplication::arguments().size() > 1 || qEnvironmentVariableIsSet("VEK_SIDE_RUN"))
            return true;
        if (!m_output.open())
            return false;
        m_process.reset(new QProcess);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VEK_SIDE_RUN"), QStringLiteral("1"));
        m_process->setProcessEnvironment(environment);
        // Into a file: a full pipe would stop the copy while this test
        // does not read.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(m_output.fileName());
        m_process->start(isolate, QStringList{QCoreApplication::applicationFilePath()} + rFunctions);
        m_functions = rFunctions;
        return m_process->waitForStarted();
    }

    // True when the copy runs the current function or row; it is then
    // waited for.
    bool ranAside()
    {
        return m_process && !current().isEmpty()
               && vekWaitFor([this] { return m_process->state() == QProcess::NotRunning; }, 600000);
    }

    // Whether the copy passed the current function or row, with what it
    // wrote.
    bool passed(QByteArray* pOutput)
    {
        m_output.seek(0);
        *pOutput = m_output.readAll();
        if (m_process->exitStatus() != QProcess::NormalExit)
            return false;
        // "function" or "function:row", as in the copy's report
        QByteArray name = "::" + current().toUtf8();
        const int colon = name.indexOf(':', 2);
        name = colon < 0 ? name + '(' : name.left(colon) + '(' + name.mid(colon + 1) + ')';
        bool passed = false;
        for (const QByteArray& line : pOutput->split('\n')) {
            if (!line.contains(name))
                continue;
            if (line.startsWith("PASS   : "))
                passed = true;
            else if (line.startsWith("FAIL!  : ") || line.startsWith("XPASS  : "))
                return false;
        }
        return passed;
    }

private:
    QString current() const
    {
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const QString row = function + QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
        return m_functions.contains(function) ? function : m_functions.contains(row) ? row : QString();
    }

    std::unique_ptr<QProcess> m_process;
    QStringList m_functions;
    QTemporaryFile m_output;
};

} // namespace Vek

// At the start of a function the copy may run: passes or fails with it.
#define VEK_SIDE_RUN_CHECK(side)                                  \
    do {                                                          \
        if ((side).ranAside()) {                                  \
            QByteArray vek_output;                                \
            QVERIFY2((side).passed(&vek_output), vek_output.constData()); \
            return;                                               \
        }                                                         \
    } while (false)
