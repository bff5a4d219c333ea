/*
 * Tests the two registries through which the program reaches its managers and builders.
 * managerSlots() lists the manager accessors once, and that list drives both the child processes
 * and the slot test. A getter that ends its process cannot be tried in the test itself, so each
 * one runs in a child program whose exit code and error output are examined. The registries are
 * shared instances that keep what they are given, so the order of the test slots matters.
 */
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"

#include <QProcess>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

// Stores a token through one setter and reads it back through the getter of
// the same slot. The tokens are addresses that are never dereferenced.
struct Slot
{
    // Also the argument given to the child program and the name of the test row, so the child has
    // to know the same spelling.
    const char* name;
    std::function<void(tr4cTrackerManagers*, void*)> set;
    std::function<const void*(const tr4cTrackerManagers*)> get;
};

// Manager is deduced from setter and getter alike, so pairing accessors of different manager types
// does not compile. The name is a plain string and is not checked against them.
template <class Manager>
Slot makeSlot(const char* name, void (tr4cTrackerManagers::*setter)(Manager*),
          Manager* (tr4cTrackerManagers::*getter)() const)
{
    // Wrapping the member pointers hides the manager type, which lets slots of different types
    // share one list. The casts only carry the address through and never touch an object.
    return {name, [setter](tr4cTrackerManagers* managers, void* token) { (managers->*setter)(static_cast<Manager*>(token)); },
            [getter](const tr4cTrackerManagers* managers) { return static_cast<const void*>((managers->*getter)()); }};
}

const QList<Slot>& managerSlots()
{
    // Built on the first call and then reused. The count is repeated in everyManagerHasItsOwnSlot,
    // which has to change along with this list.
    static const QList<Slot> all = {
        makeSlot("managerCommunicator", &tr4cTrackerManagers::setManagerCommunicator, &tr4cTrackerManagers::managerCommunicator),
        makeSlot("managerConfiguration", &tr4cTrackerManagers::setManagerConfiguration,
             &tr4cTrackerManagers::managerConfiguration),
        makeSlot("managerFirmware", &tr4cTrackerManagers::setManagerFirmware, &tr4cTrackerManagers::managerFirmware),
        makeSlot("managerFirmwareProtocolTcp", &tr4cTrackerManagers::setManagerFirmwareProtocolTcp,
             &tr4cTrackerManagers::managerFirmwareProtocolTcp),
        makeSlot("managerFirmwareProtocolUdp", &tr4cTrackerManagers::setManagerFirmwareProtocolUdp,
             &tr4cTrackerManagers::managerFirmwareProtocolUdp),
        makeSlot("managerMenu", &tr4cTrackerManagers::setManagerMenu, &tr4cTrackerManagers::managerMenu),
        makeSlot("managerPresets", &tr4cTrackerManagers::setManagerPresets, &tr4cTrackerManagers::managerPresets),
        makeSlot("managerProtocolTcp", &tr4cTrackerManagers::setManagerProtocolTcp, &tr4cTrackerManagers::managerProtocolTcp),
        makeSlot("managerProtocolUdp", &tr4cTrackerManagers::setManagerProtocolUdp, &tr4cTrackerManagers::managerProtocolUdp),
        makeSlot("managerSession", &tr4cTrackerManagers::setManagerSession, &tr4cTrackerManagers::managerSession),
        makeSlot("managerSettings", &tr4cTrackerManagers::setManagerSettings, &tr4cTrackerManagers::managerSettings),
        makeSlot("managerStyle", &tr4cTrackerManagers::setManagerStyle, &tr4cTrackerManagers::managerStyle),
        makeSlot("managerTranslator", &tr4cTrackerManagers::setManagerTranslator, &tr4cTrackerManagers::managerTranslator),
    };
    return all;
}

} // namespace

class tst_tr4cTrackerManagers : public QObject
{
    Q_OBJECT
private slots:
    // Asking for what was never registered ends the process with the
    // allocation message, before the caller can use a null pointer.
    // The children of all rows run side by side; each row reads its own.
    void initTestCase()
    {
        // start() does not wait for the child to end, so the rows later wait for work already
        // under way instead of adding up the run times.
        for (const auto& getter : getters()) {
            auto* child = new QProcess(this);
            child->start(QStringLiteral(TRACKER_CHILD), {getter.first});
            m_children.insert(getter.first, child);
        }
    }

    void uncheckedGetterEndsTheProcess_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QString>("owner");
        for (const auto& getter : getters())
            QTest::newRow(qPrintable(getter.first)) << getter.first << getter.second;
    }
    void uncheckedGetterEndsTheProcess()
    {
        QFETCH(QString, getter);
        QFETCH(QString, owner);
        // Rows and children both come from getters(), so each row finds its process here.
        QProcess& child = *m_children.value(getter);
        // The limit of one minute turns a hanging child into a failed row. A child that could not
        // be started fails here too.
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardError());
        // A crash would also stop the caller, but the getter is expected to end the process in an
        // orderly way. The exit code is meaningful only after a normal exit.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("No memory for allocation resources in %1.").arg(owner)),
                 qPrintable(output));
        QVERIFY(output.contains(QStringLiteral("Application will be closed.")));
        // The closing message alone would not prove that the caller was stopped, so the output
        // must not report a return from the getter.
        QVERIFY(!output.contains(QStringLiteral("the getter returned")));
    }

    // Has to stay ahead of projectRegistryKeepsWhatItIsGiven, which fills the same instance and
    // does not empty it; QTest runs slots in the order of declaration. projectConstants() is left
    // out because, when unset, it ends the process instead of returning null.
    void buildersAreNullBeforeStartUp()
    {
        const tr4cTrackerProject* project = tr4cTrackerProject::instance();
        QVERIFY(!project->builderBackend());
        QVERIFY(!project->builderConfiguration());
        QVERIFY(!project->builderData());
        QVERIFY(!project->builderManagers());
        QVERIFY(!project->builderRuntime());
    }

    // Each setter fills its own slot and no other.
    void everyManagerHasItsOwnSlot()
    {
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        // Each element supplies a distinct address. The array is static because the shared
        // registry still holds these addresses after the test returns.
        static char tokens[13];
        const QList<Slot>& all = managerSlots();
        QCOMPARE(all.size(), 13);
        // All slots are filled before the first is read. If the setter of slot 3 wrote into slot
        // 2, slot 2 would return the address of token 3, which a check straight after each set
        // could miss.
        for (int i = 0; i < all.size(); ++i)
            all[i].set(managers, &tokens[i]);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all[i].get(managers), static_cast<const void*>(&tokens[i]));
    }

    void projectRegistryKeepsWhatItIsGiven()
    {
        tr4cTrackerProject* project = tr4cTrackerProject::instance();
        static char tokens[6];
        // The builders are stood in for by addresses that are only compared, never dereferenced.
        // As above, reading starts after the last setter, so a shared slot would show up.
        project->setBuilderBackend(reinterpret_cast<tr4cBuilderTrackerBackend*>(&tokens[0]));
        project->setBuilderConfiguration(reinterpret_cast<tr4cBuilderTrackerConfiguration*>(&tokens[1]));
        project->setBuilderData(reinterpret_cast<tr4cBuilderTrackerData*>(&tokens[2]));
        project->setBuilderManagers(reinterpret_cast<tr4cBuilderTrackerManagers*>(&tokens[3]));
        project->setBuilderRuntime(reinterpret_cast<tr4cBuilderTrackerRuntime*>(&tokens[4]));
        project->setProjectConstants(reinterpret_cast<tr4cProjectConstants*>(&tokens[5]));
        QCOMPARE(static_cast<void*>(project->builderBackend()), &tokens[0]);
        QCOMPARE(static_cast<void*>(project->builderConfiguration()), &tokens[1]);
        QCOMPARE(static_cast<void*>(project->builderData()), &tokens[2]);
        QCOMPARE(static_cast<void*>(project->builderManagers()), &tokens[3]);
        QCOMPARE(static_cast<void*>(project->builderRuntime()), &tokens[4]);
        QCOMPARE(static_cast<void*>(project->projectConstants()), &tokens[5]);
    }

private:
    // Each getter and the registry that owns it.
    static QList<QPair<QString, QString>> getters()
    {
        // Gives 14 entries: the 13 managers and projectConstants, the one getter here that belongs
        // to the other registry.
        QList<QPair<QString, QString>> all;
        for (const Slot& entry : managerSlots())
            all.append({QString::fromLatin1(entry.name), QStringLiteral("Vek::tr4cTrackerManagers")});
        all.append({QStringLiteral("projectConstants"), QStringLiteral("Vek::tr4cTrackerProject")});
        return all;
    }

    // Keyed by getter name. The processes are children of the test object, which deletes them.
    QHash<QString, QProcess*> m_children;
};

// A core application without a GUI is enough for QProcess, so no display is needed.
QTEST_GUILESS_MAIN(tst_tr4cTrackerManagers)
#include "tst_tr4cTrackerManagers.moc"
