#include "common/utils/tcFileMark.h"

#include <QtTest>

using namespace Vek;

class tst_tcFileMark : public QObject
{
    Q_OBJECT
private slots:
    // Thumbnail updates carry the mark in queued signals, which find the
    // type by this name.
    void isHeldInVariantsUnderItsName()
    {
        const QVariant variant = QVariant::fromValue(tcFileMark(QStringLiteral("/a/b.png"), 7));
        QCOMPARE(variant.typeName(), "Vek::tcFileMark");
        QCOMPARE(QMetaType::type("Vek::tcFileMark"), variant.userType());
        QCOMPARE(variant.value<tcFileMark>().path(), QStringLiteral("/a/b.png"));
        QCOMPARE(tcFileMark().path(), QString());
    }
};

QTEST_GUILESS_MAIN(tst_tcFileMark)
#include "tst_tcFileMark.moc"
