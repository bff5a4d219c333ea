/*
 * Tests that the configuration, settings and session models keep their values through a file.
 * changeEverything walks a model and gives its declared keys new values, the serializer saves it,
 * a second model of the same class loads the file, and difference compares the two trees. The
 * loaded model is then saved once more, and both files must match byte for byte. Types, converters
 * and the builder are set up once in initTestCase, before the first document is written.
 */
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "common/models/tcDataConfiguration.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/serializers/tcSerializerDataDocument.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include <QColor>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Vek;

namespace {

// Another value of the same type, so that every key is written with a value
// that differs from its default.
QVariant changed(const QVariant& value, int salt)
{
    const int type = value.userType();
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration) {
        // Switches between 1 and 2: a current 1 becomes 2, while 0 or 5 becomes 1, so the result
        // never equals the input. QVariant copies the enumeration from the address of the int, so
        // the enumeration must be as wide as an int.
        const int other = value.toInt() == 1 ? 2 : 1;
        return QVariant(type, &other);
    }
    switch (type) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        // The salt is at least 1 here and differs from key to key, so values that end up under the
        // wrong key can show too. A default of 250 with salt 3 gives 254.
        return value.toInt() + 1 + salt;
    case QMetaType::UInt:
        return value.toUInt() + 1u + uint(salt);
    case QMetaType::LongLong:
        return value.toLongLong() + 1 + salt;
    case QMetaType::Double:
        return value.toDouble() + 0.25 + salt;
    case QMetaType::QString:
        // Holds characters outside ASCII and some that XML must escape, so both the encoding and
        // the escaping are put to the test.
        return QStringLiteral("Zürich/データ/%1 & <x> \"q\"").arg(salt);
    case QMetaType::QStringList:
        return QStringList{QStringLiteral("a%1").arg(salt), QStringLiteral("b")};
    case QMetaType::QSize:
        return QSize(640 + salt, 360);
    case QMetaType::QSizeF:
        return QSizeF(640.5 + salt, 360.25);
    case QMetaType::QPointF:
        return QPointF(-0.5, 0.75 + salt);
    case QMetaType::QRectF:
        return QRectF(1.5, 2.5, 30 + salt, 40);
    case QMetaType::QColor:
        // Alpha 200 is not the usual 255, so a writer that drops alpha is noticed.
        return QColor(10, 20, 30 + salt, 200);
    case QMetaType::QLocale:
        return QLocale(QLocale::Polish, QLocale::Poland);
    default:
        return QVariant();
    }
}

// Gives every declared key of the subtree another value; returns the keys
// that it could not change.
QStringList changeEverything(tcData* node, int& salt)
{
    QStringList unchanged;
    for (const QString& key : node->keys()) {
        if (node->typeName(key).isEmpty())
            continue;
        // The salt is passed by reference through the recursion, so it goes on counting across the
        // whole tree.
        const QVariant value = changed(node->value(key), ++salt);
        if (value.isValid())
            node->setValue(key, value);
        else
            unchanged.append(node->name() + QLatin1Char('/') + key);
    }
    for (const QString& name : node->childNames()) {
        for (tcData* child : node->children(name))
            unchanged += changeEverything(child, salt);
    }
    return unchanged;
}

// The first difference between two trees, or an empty text.
QString difference(const tcData* a, const tcData* b, const QString& path = QString())
{
    const QString here = path + QLatin1Char('/') + a->name();
    if (a->name() != b->name())
        return here + QStringLiteral(": name ") + b->name();
    // The keys come from a alone, so a key found only in b is not reported; the tree that sets the
    // standard goes first.
    for (const QString& key : a->keys()) {
        if (!a->typeName(key).isEmpty() && a->value(key) != b->value(key))
            return here + QLatin1Char(':') + key;
    }
    if (a->childNames() != b->childNames())
        return here + QStringLiteral(": children");
    for (const QString& name : a->childNames()) {
        const QList<tcData*> left = a->children(name);
        const QList<tcData*> right = b->children(name);
        // Must come before the loop, which indexes right by the size of left.
        if (left.size() != right.size())
            return here + QStringLiteral(": count of ") + name;
        for (int i = 0; i < left.size(); ++i) {
            const QString inner = difference(left.at(i), right.at(i), here);
            if (!inner.isEmpty())
                return inner;
        }
    }
    return QString();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using ModelFactory = std::function<tcAbstractModelData*()>;

} // namespace

Q_DECLARE_METATYPE(ModelFactory)

class tst_tr4cModelDocuments : public QObject
{
    Q_OBJECT
private slots:
    // The seed is fixed before any model is built: two saves of equal content can give equal bytes
    // only if the attributes come in the same order.
    void initTestCase()
    {
        // Attribute order follows a hash.
        qSetGlobalQHashSeed(0);
        QVERIFY(m_folder.isValid());
        installTestConstants(m_folder.path());
        tr4cTypes::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        tr4cBuilderTrackerData().build();
    }

    void bareConfigurationRoot()
    {
        const QString path = m_folder.filePath(QStringLiteral("bare.configuration"));
        tcDataConfiguration root;
        QVERIFY(tcSerializerDataDocument(QStringLiteral("Tarn40Configuration"), path).save(&root));
        // The scope becomes the document type, and the string value stands in single quotes within
        // the attribute's double quotes.
        QCOMPARE(contents(path), QByteArray("<!DOCTYPE Tarn40Configuration>\n<Configuration Version=\"'1.0'\"/>\n"));
        QVERIFY(wellFormed(path));
    }

    void everyValueSurvivesSaveAndLoad_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<ModelFactory>("create");
        // Each call of the factory creates a new model, so the test gets two separate ones of the
        // same class. The explicit ModelFactory is needed because the type streamed in must match
        // the column, which a bare lambda does not.
        QTest::newRow("configuration") << "Tarn40Configuration"
                                       << ModelFactory([] { return new tr4cModelConfiguration; });
        QTest::newRow("settings") << "Tarn40Settings" << ModelFactory([] { return new tr4cModelSettings; });
        QTest::newRow("session") << "Tarn40Session" << ModelFactory([] { return new tr4cModelRuntime; });
    }
    void everyValueSurvivesSaveAndLoad()
    {
        QFETCH(QString, scope);
        QFETCH(ModelFactory, create);
        const std::unique_ptr<tcAbstractModelData> written(create());
        int salt = 0;
        // A type without a case in changed fails the test here instead of going unchecked.
        QCOMPARE(changeEverything(written->root(), salt), QStringList());

        const QString first = m_folder.filePath(scope + QStringLiteral("/first.xml"));
        const QString second = m_folder.filePath(scope + QStringLiteral("/second.xml"));
        QCOMPARE(tcModelDataSerializer(scope, first, written.get()).save(), 0);
        const std::unique_ptr<tcAbstractModelData> loaded(create());
        QCOMPARE(tcModelDataSerializer(scope, first, loaded.get()).load(), 0);
        QCOMPARE(difference(written->root(), loaded->root()), QString());
        QCOMPARE(tcModelDataSerializer(scope, second, loaded.get()).save(), 0);

        // A file that cannot be read gives empty bytes, and two of those would compare as equal.
        QVERIFY(!contents(first).isEmpty());
        QCOMPARE(contents(second), contents(first));
        QVERIFY(wellFormed(first));
    }

private:
    static bool wellFormed(const QString& path)
    {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        // Also false when xmllint cannot be started, so the tests need it on the search path.
        if (!xmllint.waitForFinished(30000))
            return false;
        const QByteArray errors = xmllint.readAllStandardError();
        if (!errors.isEmpty())
            qWarning().noquote() << errors;
        // The exit code means something only after a normal exit.
        return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0;
    }

    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(tst_tr4cModelDocuments)
#include "tst_tr4cModelDocuments.moc"
