#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsStyleSheet.h"
#include "common/widgets/dialogs/tcDialogFile.h"
#include "common/widgets/models/tcModelBookmarkList.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

namespace Vek {

namespace {

void applyPalette(QWidget* widget, tr4cUtilsDialogFile::Palette ePalette)
{
    if (!widget)
        return;
    QList<tcPaletteItem> items = tr4cUtilsDialogFile::palette(ePalette);
    // An empty list would still pin the widget's palette.
    if (items.isEmpty())
        return;
    QList<tcPaletteItem*> pointers;
    for (tcPaletteItem& item : items)
        pointers.append(&item);
    tcUtilsApplication::applyWidgetPalette(widget, pointers);
}

template <class Widget>
void applyToNamed(tcDialogFile* dialog, std::initializer_list<const char*> names, const QString& styleSheet)
{
    for (const char* name : names) {
        if (Widget* widget = dialog->findChild<Widget*>(QLatin1String(name)))
            widget->setStyleSheet(styleSheet);
    }
}

template <class Widget>
void applyPaletteToNamed(tcDialogFile* dialog, std::initializer_list<const char*> names, tr4cUtilsDialogFile::Palette ePalette)
{
    for (const char* name : names)
        applyPalette(dialog->findChild<Widget*>(QLatin1String(name)), ePalette);
}

} // namespace

QString tr4cUtilsDialogFile::styleSheet(const QString& resourcePath)
{
    // Hook: the style manager's getters read these same resources; until it
    // hands them out the dialogs read them directly.
    return tcUtilsStyleSheet::load(resourcePath);
}

QList<tcPaletteItem> tr4cUtilsDialogFile::palette(Palette)
{
    // Hook: the style manager's palette lists; none until it hands them out.
    return QList<tcPaletteItem>();
}

void tr4cUtilsDialogFile::applyLook(tcDialogFile* dialog)
{
    if (!dialog)
        return;
    applyPaletteToNamed<QLabel>(dialog, {"labelpreview", "combopathlabel", "filenamelabel", "filetypelabel"}, PaletteLabel);
    applyToNamed<QToolButton>(dialog,
                              {"toolbuttonback", "toolbuttonforward", "toolbuttonup", "toolbuttonnewfolder",
                               "toolbuttondetails", "toolbuttonlist", "pathedittoolbutton"},
                              styleSheet(QStringLiteral(":/stylesheets/qtoolbutton.qss")));
    applyToNamed<QPushButton>(dialog, {"buttonaccept", "buttoncancel"}, styleSheet(QStringLiteral(":/stylesheets/qpushbutton.qss")));
    applyToNamed<QLineEdit>(dialog, {"pathlineedit", "filenamelineedit"}, styleSheet(QStringLiteral(":/stylesheets/qlineedit.qss")));
    applyPaletteToNamed<QListView>(dialog, {"listviewmain", "bookmarklistview"}, PaletteItemView);
    applyPaletteToNamed<QTreeView>(dialog, {"detailsviewtree"}, PaletteTreeView);
    for (QScrollBar* bar : dialog->findChildren<QScrollBar*>())
        applyPalette(bar, PaletteScrollBar);
    applyToNamed<QComboBox>(dialog, {"pathcombobox", "filetypecombobox"}, styleSheet(QStringLiteral(":/stylesheets/qcombobox.qss")));
    applyToNamed<QListView>(dialog, {"comboboxlistview"}, styleSheet(QStringLiteral(":/stylesheets/combo_list.qss")));
    applyPalette(dialog, PaletteWindow);
}

void tr4cUtilsDialogFile::updateBookmarks(tcDialogFile* dialog)
{
    if (!dialog || !dialog->bookmarkModel())
        return;
    // The computer root first; URLs from absolute paths, so "/" stays "file:///".
    QList<QUrl> urls{QUrl(QStringLiteral("file:"))};
    static const QStandardPaths::StandardLocation places[] = {
        QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation,    QStandardPaths::PicturesLocation,
        QStandardPaths::DownloadLocation,  QStandardPaths::DesktopLocation,  QStandardPaths::MoviesLocation,
    };
    for (QStandardPaths::StandardLocation place : places) {
        const QString path = QStandardPaths::writableLocation(place);
        if (!path.isEmpty() && QFileInfo(path).isDir())
            urls.append(QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    }
    for (const QFileInfo& drive : QDir::drives()) {
        if (drive.isReadable())
            urls.append(QUrl::fromLocalFile(drive.absoluteFilePath()));
    }
    dialog->bookmarkModel()->setUrls(urls);
}

QString tr4cUtilsDialogFile::sessionsFolder()
{
    tr4cDataConfigurationPaths* paths = nullptr;
    {
        tr4cLockerConfiguration locker;
        tr4cModelConfiguration* model = tr4cLockerConfiguration::model();
        paths = model ? model->paths() : nullptr;
    }
    return paths ? paths->sessions() : QString();
}

} // namespace Vek
