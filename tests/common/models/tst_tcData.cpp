/*
 * Checks the tcData tree node: its values, its ordered child lists per name, its deep copies, and
 * the observers and handlers it tells about changes. Recorder notes the keys an observer hears,
 * and Counted counts its living instances, so a case can tell what was notified and which nodes
 * were created or destroyed. Children are handed over as prototypes and stored as copies, which
 * the instance counts rely on. Counted::alive is shared by all cases and has to be back at 0
 * whenever a case's trees are gone. The three root classes and the two map helpers are covered as
 * well.
 */
#include "common/models/tcData.h"
#include "common/models/tcDataConfiguration.h"
#include "common/models/tcDataRuntime.h"
#include "common/models/tcDataSettings.h"
#include "common/observers/tcObserverData.h"
#include "common/utils/tcMap.h"
#include "common/utils/tcMultiMapMod.h"

#include <QtTest>

using namespace Vek;

namespace {

// Records every key it is told, and can run a reaction on each.
class Recorder : public tcObserverData
{
public:
    using tcObserverData::tcObserverData;
    void notify(const QString& key) override
    {
        // Noted before the reaction runs, so the key is on record even if the reaction destroys
        // other observers.
        keys.append(key);
        if (reaction)
            reaction();
    }
    QStringList keys;
    std::function<void()> reaction;
};

// Counts live instances, so that a test sees which nodes were destroyed.
class Counted : public tcData
{
    TC_DATA_ITEM(Counted)
public:
    explicit Counted(const QString& name = QStringLiteral("c"), int tag = 0) : tcData(name)
    {
        setValue(QStringLiteral("Tag"), tag);
        ++alive;
    }
    // Stored children come into being through this constructor. Without counting here, their
    // destructors would take alive below 0.
    Counted(const Counted& other) : tcData(other) { ++alive; }
    ~Counted() override { --alive; }
    int tag() const { return value(QStringLiteral("Tag")).toInt(); }
    static int alive;
};
int Counted::alive = 0;

// Reads the value by key instead of calling tag(), so it works for children of any class. The
// order of the result is the index order that the cases check.
QList<int> tags(const tcData& node, const QString& name)
{
    QList<int> result;
    for (const tcData* child : node.children(name))
        result.append(child->value(QStringLiteral("Tag")).toInt());
    return result;
}

// Each Counted here is a temporary and its stored copy remains, so the finished parent accounts
// for one living instance per tag.
tcData parentWithTags(const QList<int>& childTags)
{
    tcData parent(QStringLiteral("p"));
    for (int tag : childTags)
        parent.appendChild(Counted(QStringLiteral("c"), tag));
    return parent;
}

int s_appendedCalls = 0;
// Starts at -2, which no call in these cases reports, so an untouched value shows that the handler
// did not run.
int s_setIndex = -2;
void onAppended(tcData*, const QString&) { ++s_appendedCalls; }
void onSet(tcData*, const QString&, int index) { s_setIndex = index; }

} // namespace

class tst_tcData : public QObject
{
    Q_OBJECT
private slots:
    void setValueNotifiesOnlyRealChanges_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QStringList>("heard");
        const QStringList once{QStringLiteral("Speed")};
        const QStringList twice{QStringLiteral("Speed"), QStringLiteral("Speed")};
        // The first 5 replaces nothing and is a change; the second equals it and stays silent.
        QTest::newRow("equal value twice") << QVariant(5) << QVariant(5) << once;
        QTest::newRow("different value") << QVariant(5) << QVariant(6) << twice;
        // An absent key reads as an invalid variant, so setting one is no change and nobody is
        // told. The key is created all the same, as the check of keys() shows.
        QTest::newRow("invalid on absent key") << QVariant() << QVariant() << QStringList();
        QTest::newRow("equal text") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("a")) << once;
    }
    void setValueNotifiesOnlyRealChanges()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(QStringList, heard);
        tcData node(QStringLiteral("n"));
        Recorder recorder;
        node.addObserver(&recorder);
        // Adding the same observer twice must not double its notifications: 5 followed by 6 is
        // still heard exactly twice.
        node.addObserver(&recorder);
        node.setValue(QStringLiteral("Speed"), first);
        node.setValue(QStringLiteral("Speed"), second);
        QCOMPARE(recorder.keys, heard);
        QCOMPARE(node.keys(), QStringList{QStringLiteral("Speed")});
        QCOMPARE(node.value(QStringLiteral("Speed")), second);
    }

    void declaredTypesAndRoots()
    {
        tcData node(QStringLiteral("n"));
        node.declareValue(QStringLiteral("A"), QStringLiteral("int"));
        // A later declaration overwrites the type. Declaring alone stores no value, so value()
        // stays invalid.
        node.declareValue(QStringLiteral("A"), QStringLiteral("double"));
        QCOMPARE(node.typeName(QStringLiteral("A")), QStringLiteral("double"));
        QCOMPARE(node.typeName(QStringLiteral("B")), QString());
        QVERIFY(!node.value(QStringLiteral("A")).isValid());

        const tcDataConfiguration configuration;
        const tcDataSettings settings;
        const tcDataRuntime runtime;
        for (const tcData* root : {static_cast<const tcData*>(&configuration),
                                   static_cast<const tcData*>(&settings)}) {
            QCOMPARE(root->typeName(QStringLiteral("Version")), QStringLiteral("QString"));
            QCOMPARE(root->value(QStringLiteral("Version")), QVariant(QStringLiteral("1.0")));
        }
        QCOMPARE(configuration.name(), QStringLiteral("Configuration"));
        QCOMPARE(settings.name(), QStringLiteral("Settings"));
        QCOMPARE(runtime.name(), QStringLiteral("Runtime"));
        // Unlike the other two roots, this one starts without a Version or any other key.
        QVERIFY(runtime.keys().isEmpty());
    }

    void childOperationsFollowTheIndexRules_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QString>("operation");
        // Only setAt and insertAt use the index; the other rows carry a 0 that is ignored.
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("destroyed");
        QTest::newRow("append") << QList<int>{1, 2} << "append" << 0 << QList<int>{1, 2, 9} << 0;
        QTest::newRow("set replaces all") << QList<int>{1, 2, 3} << "set" << 0 << QList<int>{9} << 3;
        QTest::newRow("set on empty") << QList<int>{} << "set" << 0 << QList<int>{9} << 0;
        // An index past the end appends and destroys nothing.
        QTest::newRow("setAt past end appends") << QList<int>{1, 2} << "setAt" << 5 << QList<int>{1, 2, 9} << 0;
        // A negative index inserts at the front rather than replacing, so both old children
        // survive and move up by one.
        QTest::newRow("setAt -1 inserts at front") << QList<int>{1, 2} << "setAt" << -1 << QList<int>{9, 1, 2} << 0;
        QTest::newRow("setAt 0 replaces first") << QList<int>{1, 2} << "setAt" << 0 << QList<int>{9, 2} << 1;
        QTest::newRow("setAt 1 replaces second") << QList<int>{1, 2} << "setAt" << 1 << QList<int>{1, 9} << 1;
        QTest::newRow("insertAt middle") << QList<int>{1, 2} << "insertAt" << 1 << QList<int>{1, 9, 2} << 0;
        QTest::newRow("insertAt past end") << QList<int>{1, 2} << "insertAt" << 7 << QList<int>{1, 2, 9} << 0;
        QTest::newRow("remove by name") << QList<int>{1, 2} << "remove" << 0 << QList<int>{} << 2;
    }
    void childOperationsFollowTheIndexRules()
    {
        QFETCH(QList<int>, before);
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(QList<int>, after);
        QFETCH(int, destroyed);
        {
            // The inner scope destroys parent and prototype before the final check that no
            // instance is left.
            tcData parent = parentWithTags(before);
            Recorder recorder;
            parent.addObserver(&recorder);
            const Counted prototype(QStringLiteral("c"), 9);
            // Taken after the prototype exists, so it covers the old children and the prototype.
            // For "set replaces all" that is 3 + 1 = 4; one copy is created and three children go,
            // which leaves 2.
            const int aliveBefore = Counted::alive;
            if (operation == QLatin1String("append"))
                parent.appendChild(prototype);
            else if (operation == QLatin1String("set"))
                parent.setChild(prototype);
            else if (operation == QLatin1String("setAt"))
                parent.setChildAt(index, prototype);
            else if (operation == QLatin1String("insertAt"))
                QVERIFY(parent.insertChildAt(index, prototype));
            else
                parent.removeChildren(QStringLiteral("c"));
            const int created = operation == QLatin1String("remove") ? 0 : 1;
            QCOMPARE(tags(parent, QStringLiteral("c")), after);
            QCOMPARE(Counted::alive, aliveBefore + created - destroyed);
            // One notification per operation, under the child's name, even when three children are
            // replaced at once.
            QCOMPARE(recorder.keys, QStringList{QStringLiteral("c")});
        }
        QCOMPARE(Counted::alive, 0);
    }

    void namelessPrototypeDoesNothing()
    {
        tcData parent = parentWithTags({1});
        Recorder recorder;
        parent.addObserver(&recorder);
        // A default-constructed node has an empty name and so no child list to go to. Each call
        // below must return without a change or a notification, and insertChildAt() reports this
        // with false.
        const tcData nameless;
        parent.appendChild(nameless);
        parent.setChild(nameless);
        parent.setChildAt(0, nameless);
        QVERIFY(!parent.insertChildAt(0, nameless));
        parent.removeChildren(QString());
        QCOMPARE(parent.childNames(), QStringList{QStringLiteral("c")});
        QCOMPARE(tags(parent, QStringLiteral("c")), QList<int>{1});
        QVERIFY(recorder.keys.isEmpty());
    }

    void lookupsDoNotCreateNames()
    {
        const tcData parent = parentWithTags({1, 2});
        // Asking for an unknown name must not add an empty list for it; the check of childNames()
        // at the end would show the extra x.
        QVERIFY(parent.children(QStringLiteral("x")).isEmpty());
        // With two children the valid indices are 0 and 1; anything outside gives null.
        QVERIFY(!parent.child(QStringLiteral("c"), 2));
        QVERIFY(!parent.child(QStringLiteral("c"), -1));
        QCOMPARE(parent.child(QStringLiteral("c"), 1)->value(QStringLiteral("Tag")).toInt(), 2);
        QCOMPARE(parent.childNames(), QStringList{QStringLiteral("c")});
    }

    void childrenKeepTheirClass()
    {
        tcData parent(QStringLiteral("p"));
        parent.appendChild(Counted(QStringLiteral("c"), 4));
        // Index 1 is past the end of a single child, so this appends and covers the second way of
        // storing a copy.
        parent.setChildAt(1, Counted(QStringLiteral("c"), 5));
        const tcData copy = parent;
        for (const tcData* node : std::initializer_list<const tcData*>{&parent, &copy}) {
            // The cast fails if a child was copied as a plain tcData, so it shows that both
            // storing a child and copying its parent keep the derived class.
            for (tcData* child : node->children(QStringLiteral("c")))
                QVERIFY(dynamic_cast<Counted*>(child));
        }
        QCOMPARE(static_cast<Counted*>(copy.child(QStringLiteral("c"), 1))->tag(), 5);
    }

    void deepCopyIsIndependentAndKeepsObservers()
    {
        Recorder recorder;
        tcData source(QStringLiteral("p"));
        source.declareValue(QStringLiteral("A"), QStringLiteral("int"));
        source.setValue(QStringLiteral("A"), 1);
        tcData child(QStringLiteral("b"));
        child.addObserver(&recorder);
        source.appendChild(child);
        source.appendChild(tcData(QStringLiteral("a")));
        // The observers are attached after the source's values and children are in place, so the
        // recorder has heard nothing before the copy is changed.
        source.addObserver(&recorder);

        tcData copy = source;
        QCOMPARE(copy.name(), QStringLiteral("p"));
        QCOMPARE(copy.typeName(QStringLiteral("A")), QStringLiteral("int"));
        // b was appended first, but names come back sorted.
        QCOMPARE(copy.childNames(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(copy.child(QStringLiteral("b"), 0) != source.child(QStringLiteral("b"), 0));

        copy.setValue(QStringLiteral("A"), 2);
        copy.child(QStringLiteral("b"), 0)->setValue(QStringLiteral("X"), 1);
        QCOMPARE(source.value(QStringLiteral("A")).toInt(), 1);
        QVERIFY(!source.child(QStringLiteral("b"), 0)->value(QStringLiteral("X")).isValid());
        // Both keys come from changes to the copy, so node and child kept their observers. The
        // copied parent has the same recorder, yet X is heard once: a child's change is not passed
        // up.
        QCOMPARE(recorder.keys, (QStringList{QStringLiteral("A"), QStringLiteral("X")}));
    }

    void assignmentFromItselfOrItsSubtree()
    {
        tcData root = parentWithTags({1, 2});
        root.setValue(QStringLiteral("Tag"), 0);
        // Self-assignment must not drop the children before copying them.
        root = *&root;
        QCOMPARE(tags(root, QStringLiteral("c")), (QList<int>{1, 2}));

        // The node p, holding one c with tag 7, goes below the second c and marks that subtree.
        tcData grandchild = parentWithTags({7});
        root.child(QStringLiteral("c"), 1)->appendChild(grandchild);
        tcData* inner = root.child(QStringLiteral("c"), 1);
        // The source belongs to the target's own tree, so its content must be secured before the
        // old children are destroyed. Name, values and children are all taken over. After this,
        // inner points to a destroyed node, so the checks go through root.
        root = *inner;
        QCOMPARE(root.name(), QStringLiteral("c"));
        QCOMPARE(root.value(QStringLiteral("Tag")).toInt(), 2);
        QCOMPARE(root.childNames(), QStringList{QStringLiteral("p")});
        QCOMPARE(tags(*root.child(QStringLiteral("p"), 0), QStringLiteral("c")), QList<int>{7});
    }

    void destroyedObserversAreSkipped()
    {
        tcData node(QStringLiteral("n"));
        auto* first = new Recorder;
        auto* gone = new Recorder;
        auto* last = new Recorder;
        node.addObserver(first);
        node.addObserver(gone);
        node.addObserver(last);
        // The middle observer is deleted without being removed from the node, which must skip it
        // and still reach the one behind it.
        delete gone;
        node.setValue(QStringLiteral("A"), 1);
        QCOMPARE(first->keys, QStringList{QStringLiteral("A")});
        QCOMPARE(last->keys, QStringList{QStringLiteral("A")});

        // The first observer destroys the last one while being told.
        first->reaction = [&last] { delete last; last = nullptr; };
        // The node is halfway through its observers when last disappears, so it has to find out
        // just before each call whether the observer still lives. The null check after this proves
        // that the reaction ran.
        node.setValue(QStringLiteral("A"), 2);
        QVERIFY(!last);
        QCOMPARE(first->keys.size(), 2);
        delete first;
        // No observer is alive any more, and setting a value must still work.
        node.setValue(QStringLiteral("A"), 3);
    }

    void childHandlersAreCalled()
    {
        s_appendedCalls = 0;
        s_setIndex = -2;
        tcData parent(QStringLiteral("p"));
        parent.setChildAppendedHandler(QStringLiteral("c"), onAppended);
        parent.setChildSetHandler(QStringLiteral("c"), onSet);
        parent.appendChild(Counted());
        // Inserting counts as appending for the handler, which makes two calls so far.
        parent.insertChildAt(0, Counted());
        // Index 1 exists, so the child is replaced: the set handler gets 1 and the appended
        // handler stays silent.
        parent.setChildAt(1, Counted());
        QCOMPARE(s_appendedCalls, 2);
        QCOMPARE(s_setIndex, 1);
        // Replacing the whole list reports index 0 and leaves the appended count at 2.
        parent.setChild(Counted());
        QCOMPARE(s_setIndex, 0);

        // Copies carry the appended handler only.
        tcData copy = parent;
        s_setIndex = -2;
        copy.appendChild(Counted());
        copy.setChildAt(0, Counted());
        // The third call comes from the append on the copy. Replacing its child at 0 leaves
        // s_setIndex at -2, since the set handler was not copied.
        QCOMPARE(s_appendedCalls, 3);
        QCOMPARE(s_setIndex, -2);
    }

    void multiMapModRules()
    {
        tcMultiMapMod<QString, int> map;
        map.insert(QStringLiteral("a"), 1);
        // insert() replaces the whole list of a key, so only 2 remains. Adding to a list goes
        // through operator[], as with the 3 below.
        map.insert(QStringLiteral("a"), 2);
        QCOMPARE(map.value(QStringLiteral("a")), QList<int>{2});
        map[QStringLiteral("a")].append(3);
        // An index past the end or an unknown key gives a default-constructed value, 0 for int, so
        // this result can't be told from a stored 0.
        QCOMPARE(map.take(QStringLiteral("a"), 5), 0);
        QCOMPARE(map.take(QStringLiteral("x"), 0), 0);
        QCOMPARE(map.take(QStringLiteral("a"), 0), 2);
        QCOMPARE(map.value(QStringLiteral("a")), QList<int>{3});
        QCOMPARE(map.remove(QStringLiteral("a")), 1);
        QVERIFY(map.keys().isEmpty());

        const tcMap<int, QString> table{{3, QStringLiteral("x")}, {1, QStringLiteral("x")}};
        // Both keys hold x and the smaller one is returned, although 3 is listed first. Without a
        // match the given default comes back.
        QCOMPARE(table.key(QStringLiteral("x"), -1), 1);
        QCOMPARE(table.key(QStringLiteral("y"), -1), -1);
        QCOMPARE(table.value(2, QStringLiteral("d")), QStringLiteral("d"));
    }

    void destroyingARootDestroysTheTree()
    {
        {
            tcData root(QStringLiteral("r"));
            Counted branch(QStringLiteral("b"));
            branch.appendChild(Counted());
            branch.appendChild(Counted());
            // The copy is deep, so the two children of branch are duplicated along with it.
            root.appendChild(branch);
            // Branch and its two children, then the copy in root and its two: six in all.
            QCOMPARE(Counted::alive, 1 + 2 + 1 + 2);
        }
        QCOMPARE(Counted::alive, 0);
    }
};

QTEST_GUILESS_MAIN(tst_tcData)
#include "tst_tcData.moc"
