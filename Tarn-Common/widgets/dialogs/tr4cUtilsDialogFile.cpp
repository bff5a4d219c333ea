/*
 * Styles a library file dialog from the style manager's palettes and style sheets, fills its side
 * bar with places and looks up the configured folders. Most parts of the dialog are reached by
 * object name through two helper templates, one for style sheets and one for palettes. The folder
 * lookups go through the configuration model and give an empty string when there is no model or it
 * has no paths. No state is kept here between calls.
 */
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/dialogs/tcDialogFile.h"
#include "common/widgets/models/tcModelBookmarkList.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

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

// Callers spell out the widget type, since it can't be deduced from the arguments. A name the
// dialog lacks, or one that belongs to a widget of another type, is skipped.
template <class Widget>
void applyToNamed(tcDialogFile* dialog, std::initializer_list<const char*> names, const QString& styleSheet)
{
    for (const char* name : names) {
        if (Widget* widget = dialog->findChild<Widget*>(QLatin1String(name)))
            tcUtilsStyleSheetWidget::set(widget, styleSheet);
    }
}

template <class Widget>
void applyPaletteToNamed(tcDialogFile* dialog, std::initializer_list<const char*> names,
                         const QList<tcPaletteItem*>& items)
{
    for (const char* name : names)
        tcUtilsApplication::applyWidgetPalette(dialog->findChild<Widget*>(QLatin1String(name)), items);
}

} // namespace

void tr4cUtilsDialogFile::applyLook(tcDialogFile* dialog)
{
    if (!dialog)
        return;
    tr4cManagerStyle_Tarn* style = tr4cTrackerManagers::instance()->managerStyle();
    applyPaletteToNamed<QLabel>(dialog, {"labelpreview", "combopathlabel", "filenamelabel", "filetypelabel"},
                                style->paletteLabel());
    applyToNamed<QToolButton>(dialog,
                              {"toolbuttonback", "toolbuttonforward", "toolbuttonup", "toolbuttonnewfolder",
                               "toolbuttondetails", "toolbuttonlist", "pathedittoolbutton"},
                              style->styleSheetQToolButton());
    applyToNamed<QPushButton>(dialog, {"buttonaccept", "buttoncancel"}, style->styleSheetQPushButton());
    applyToNamed<QLineEdit>(dialog, {"pathlineedit", "filenamelineedit"}, style->styleSheetQLineEdit());
    applyPaletteToNamed<QListView>(dialog, {"listviewmain", "bookmarklistview"}, style->paletteItemView());
    applyPaletteToNamed<QTreeView>(dialog, {"detailsviewtree"}, style->paletteTreeView());
    // Scroll bars are collected by type instead of by name, at any depth, so those inside the list
    // and tree views are reached too.
    for (QScrollBar* bar : dialog->findChildren<QScrollBar*>())
        tcUtilsApplication::applyWidgetPalette(bar, style->paletteScrollBar());
    applyToNamed<QComboBox>(dialog, {"pathcombobox", "filetypecombobox"}, style->styleSheetQComboBox());
    // The path combo box's popup list, the first one of that name.
    applyToNamed<QListView>(dialog, {"comboboxlistview"}, style->styleSheetComboList());
    tcUtilsApplication::applyWidgetPalette(dialog, style->paletteWindow());
}

QString tr4cUtilsDialogFile::styleSheetMenu()
{
    return tr4cTrackerManagers::instance()->managerStyle()->styleSheetQMenu();
}

void tr4cUtilsDialogFile::updateBookmarks(tcDialogFile* dialog)
{
    if (!dialog || !dialog->bookmarkModel())
        return;
    // The computer root first; URLs from absolute paths, so "/" stays "file:///".
    QList<QUrl> urls{QUrl(QStringLiteral("file:"))};
    // The URLs are appended in the order of this array, after the computer root and before the
    // drives.
    static const QStandardPaths::StandardLocation places[] = {
        QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation,    QStandardPaths::PicturesLocation,
        QStandardPaths::DownloadLocation,  QStandardPaths::DesktopLocation,  QStandardPaths::MoviesLocation,
    };
    for (QStandardPaths::StandardLocation place : places) {
        const QString path = QStandardPaths::writableLocation(place);
        // writableLocation() can return an empty string or a folder that doesn't exist, so both
        // are checked and neither becomes a bookmark.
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

QString tr4cUtilsDialogFile::firmwareFolder()
{
    tr4cDataConfigurationPaths* paths = nullptr;
    {
        tr4cLockerConfiguration locker;
        tr4cModelConfiguration* model = tr4cLockerConfiguration::model();
        paths = model ? model->paths() : nullptr;
    }
    // The data folder holds the sessions folder and this one.
    const QString data = paths ? paths->media() : QString();
    // An empty data folder must stay empty, as appending to it would give "/Firmware", a path at
    // the root of the file system. With "/home/u/Data" the result is "/home/u/Data/Firmware".
    return data.isEmpty() ? QString() : data + QStringLiteral("/Firmware");
}

} // namespace Vek
