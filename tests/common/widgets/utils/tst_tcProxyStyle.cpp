/*
 * Checks a style built on Fusion that answers requests for standard icons with pictures from the
 * resources. The style is installed for the whole application before the tests run, and a plain
 * Fusion is kept beside it. Icons with a picture are compared pixel by pixel with the resource
 * file, and one without is compared with plain Fusion. The pictures are then looked for again
 * through a style sheet, message boxes and a file icon provider, which ask for icons by routes of
 * their own.
 */
#include "common/widgets/utils/tcProxyStyle.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QStyleFactory>
#include <QtTest>

using namespace Vek;

// Needed for the table column, which stores the enum value in a QVariant.
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

namespace {

// Renders the icon in the format that picture() also uses, since QImages in different formats
// never compare equal. The result can be smaller than iSize, as QIcon may return less than it is
// asked for.
QImage imageOf(const QIcon& rIcon, int iSize)
{
    return rIcon.pixmap(iSize, iSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const QString& rName, int iSize)
{
    // Size 16 has a file of its own and other sizes share one: "folder" reads folder_16.png for 16
    // and folder.png for 64. The file is not scaled to iSize, so a comparison holds only when its
    // real size matches the icon's.
    const QString suffix = iSize == 16 ? QStringLiteral("_16.png") : QStringLiteral(".png");
    return QImage(QStringLiteral(":/pixmaps/standard/") + rName + suffix).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The application style: the base style's drawing and name, the
// application's own pictures for the standard icons, wherever they are
// asked for (the style, message boxes, file icon providers, widgets with
// a style sheet).
class tst_tcProxyStyle : public QObject
{
    Q_OBJECT
    QScopedPointer<QStyle> m_fusion;

private slots:
    void initTestCase()
    {
        m_fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        // The application takes ownership of the style set here. The proxy gets a Fusion of its
        // own, so m_fusion stays a plain reference that this class alone deletes.
        QApplication::setStyle(new tcProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        QVERIFY(qobject_cast<tcProxyStyle*>(QApplication::style()));
        // The proxy reports the name of its base, in lower case although it was created as
        // "Fusion".
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
    }

    void ownPictures_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("question") << QStyle::SP_MessageBoxQuestion << "question";
        QTest::newRow("information") << QStyle::SP_MessageBoxInformation << "information";
        QTest::newRow("warning") << QStyle::SP_MessageBoxWarning << "warning";
        QTest::newRow("critical") << QStyle::SP_MessageBoxCritical << "critical";
        QTest::newRow("save button: floppy") << QStyle::SP_DialogSaveButton << "save";
        QTest::newRow("discard button: trash") << QStyle::SP_DialogDiscardButton << "trash";
        QTest::newRow("cancel button: red cross") << QStyle::SP_DialogCancelButton << "cancel";
        QTest::newRow("yes button: green dot") << QStyle::SP_DialogYesButton << "ok";
        // Two standard icons can share a picture: this one and the cancel button both use
        // "cancel".
        QTest::newRow("no button: red dot") << QStyle::SP_DialogNoButton << "cancel";
        QTest::newRow("folder") << QStyle::SP_DirIcon << "folder";
        QTest::newRow("file") << QStyle::SP_FileIcon << "file";
        QTest::newRow("parent folder") << QStyle::SP_FileDialogToParent << "up";
        QTest::newRow("new folder") << QStyle::SP_FileDialogNewFolder << "folder_new";
        QTest::newRow("detail view") << QStyle::SP_FileDialogDetailedView << "view_details";
        QTest::newRow("drive") << QStyle::SP_DriveHDIcon << "drive";
    }
    void ownPictures()
    {
        QFETCH(QStyle::StandardPixmap, icon);
        QFETCH(QString, name);
        QStyle* style = QApplication::style();
        QCOMPARE(tcProxyStyle::pictureName(icon), name);
        // One size for each of the two files behind a name.
        for (int size : {16, 64}) {
            const QImage expected = picture(name, size);
            // Two null images compare equal, so a missing resource could pass unnoticed if the
            // icon were empty too.
            QVERIFY2(!expected.isNull(), qPrintable(name));
            QCOMPARE(imageOf(style->standardIcon(icon), size), expected);
        }
        // Rules out that the match above comes from a picture Fusion would have given anyway.
        QVERIFY(imageOf(style->standardIcon(icon), 64) != imageOf(m_fusion->standardIcon(icon), 64));
        // A widget with a style sheet asks through the sheet's style.
        QWidget sheeted;
        sheeted.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        sheeted.ensurePolished();
        QCOMPARE(imageOf(sheeted.style()->standardIcon(icon, nullptr, &sheeted), 64), picture(name, 64));
    }

    // The users of standard icons: a message box's icon and the file
    // icon provider behind the file dialogs' models.
    void usersGetTheOwnPictures()
    {
        QStyle* style = QApplication::style();
        // Pairs each message box icon with the standard icon whose picture it has to show.
        const struct
        {
            QMessageBox::Icon icon;
            QStyle::StandardPixmap standard;
        } boxes[] = {{QMessageBox::Question, QStyle::SP_MessageBoxQuestion},
                     {QMessageBox::Information, QStyle::SP_MessageBoxInformation},
                     {QMessageBox::Warning, QStyle::SP_MessageBoxWarning},
                     {QMessageBox::Critical, QStyle::SP_MessageBoxCritical}};
        for (const auto& row : boxes) {
            QMessageBox box(row.icon, QStringLiteral("t"), QStringLiteral("x"));
            const QImage shown = box.iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            // The box chooses the size of its icon itself, so the standard icon is requested at
            // the width found rather than at a fixed one.
            QCOMPARE(shown, imageOf(style->standardIcon(row.standard), shown.width()));
        }
        QFileIconProvider provider;
        QCOMPARE(imageOf(provider.icon(QFileIconProvider::Folder), 16), picture(QStringLiteral("folder"), 16));
        QCOMPARE(imageOf(provider.icon(QFileIconProvider::File), 16), picture(QStringLiteral("file"), 16));
        // The computer picture is not among the rows of ownPictures(), so this is where it is
        // checked.
        QCOMPARE(imageOf(provider.icon(QFileIconProvider::Computer), 16), picture(QStringLiteral("computer"), 16));
    }

    // Icons without a picture of their own stay the base style's.
    void othersStayTheBaseStyles()
    {
        const QStyle::StandardPixmap icon = QStyle::SP_TitleBarMenuButton;
        // An empty name is how pictureName() says that there is no picture for an icon.
        QVERIFY(tcProxyStyle::pictureName(icon).isEmpty());
        // The proxy's base and m_fusion are separate instances, so equal pixels show that the
        // request reached the base and came back unchanged.
        QCOMPARE(imageOf(QApplication::style()->standardIcon(icon), 16), imageOf(m_fusion->standardIcon(icon), 16));
    }
};

QTEST_MAIN(tst_tcProxyStyle)
#include "tst_tcProxyStyle.moc"
