/*
 * Replaces the standard icons of a wrapped style with pictures from the program's resources. A
 * request looks in the icon cache first, then maps the standard icon to a picture name by table
 * and checks that the picture exists; otherwise the base style answers. Only icons built here are
 * cached, as the base style's answer may depend on the option and widget passed in. The cache is
 * filled from a const method without locking, so calls belong on the GUI thread.
 */
#include "common/widgets/utils/tcProxyStyle.h"

#include <QFile>

namespace Vek {

namespace {

// One line of the table below. Several standard icons may share a picture, but the search takes
// the first match, so a second line for the same icon would have no effect.
struct IconRow
{
    QStyle::StandardPixmap icon;
    // The bare name; standardIcon() adds the folder, the size suffix and the extension.
    const char* picture;
};

// standard icon, picture
constexpr IconRow s_icons[] = {
    {QStyle::SP_MessageBoxInformation,  "information"},
    {QStyle::SP_MessageBoxQuestion,     "question"},
    {QStyle::SP_MessageBoxWarning,      "warning"},
    {QStyle::SP_MessageBoxCritical,     "critical"},
    {QStyle::SP_DialogSaveButton,       "save"},
    {QStyle::SP_DriveFDIcon,            "save"},
    {QStyle::SP_DialogOpenButton,       "folder_open"},
    {QStyle::SP_DirOpenIcon,            "folder_open"},
    {QStyle::SP_DirIcon,                "folder"},
    {QStyle::SP_DirClosedIcon,          "folder"},
    {QStyle::SP_DirLinkIcon,            "folder"},
    {QStyle::SP_DirLinkOpenIcon,        "folder_open"},
    {QStyle::SP_DirHomeIcon,            "folder"},
    {QStyle::SP_FileDialogNewFolder,    "folder_new"},
    {QStyle::SP_FileIcon,               "file"},
    {QStyle::SP_FileLinkIcon,           "file"},
    {QStyle::SP_TrashIcon,              "trash"},
    {QStyle::SP_DialogDiscardButton,    "trash"},
    {QStyle::SP_DialogOkButton,         "ok"},
    {QStyle::SP_DialogApplyButton,      "ok"},
    {QStyle::SP_DialogYesButton,        "ok"},
    {QStyle::SP_DialogCancelButton,     "cancel"},
    {QStyle::SP_DialogCloseButton,      "cancel"},
    {QStyle::SP_DialogNoButton,         "cancel"},
    {QStyle::SP_DialogAbortButton,      "cancel"},
    {QStyle::SP_DialogHelpButton,       "help"},
    {QStyle::SP_DialogResetButton,      "reload"},
    {QStyle::SP_DialogRetryButton,      "reload"},
    {QStyle::SP_BrowserReload,          "reload"},
    {QStyle::SP_DriveHDIcon,            "drive"},
    {QStyle::SP_DriveCDIcon,            "drive"},
    {QStyle::SP_DriveDVDIcon,           "drive"},
    {QStyle::SP_DriveNetIcon,           "drive"},
    {QStyle::SP_ComputerIcon,           "computer"},
    {QStyle::SP_DesktopIcon,            "computer"},
    {QStyle::SP_FileDialogToParent,     "up"},
    {QStyle::SP_ArrowUp,                "up"},
    {QStyle::SP_ArrowBack,              "back"},
    {QStyle::SP_ArrowLeft,              "back"},
    {QStyle::SP_FileDialogBack,         "back"},
    {QStyle::SP_ArrowForward,           "forward"},
    {QStyle::SP_ArrowRight,             "forward"},
    {QStyle::SP_ArrowDown,              "down"},
    {QStyle::SP_FileDialogListView,     "view_list"},
    {QStyle::SP_FileDialogDetailedView, "view_details"},
    {QStyle::SP_FileDialogContentsView, "view_details"},
    {QStyle::SP_FileDialogInfoView,     "view_info"},
};

} // namespace

// Without a base, QProxyStyle falls back to the native style by itself, and there is no name to
// copy.
tcProxyStyle::tcProxyStyle(QStyle* pBase) : QProxyStyle(pBase)
{
    // Callers that ask for the style's name keep seeing the base's.
    if (pBase)
        setObjectName(pBase->objectName());
}

QString tcProxyStyle::pictureName(StandardPixmap eIcon)
{
    // A linear search, which standardIcon() needs only for icons not yet in its cache.
    for (const IconRow& row : s_icons) {
        if (row.icon == eIcon)
            return QLatin1String(row.picture);
    }
    return QString();
}

QIcon tcProxyStyle::standardIcon(StandardPixmap eIcon, const QStyleOption* pOption, const QWidget* pWidget) const
{
    const auto cached = m_icons.constFind(eIcon);
    // Option and widget play no part in these icons, so one entry per standard icon serves all
    // callers.
    if (cached != m_icons.constEnd())
        return cached.value();
    const QString name = pictureName(eIcon);
    const QString base = QStringLiteral(":/pixmaps/standard/") + name;
    // Only the large picture is tested, for SP_DirIcon ":/pixmaps/standard/folder.png"; without it
    // the base style supplies the icon even if a 16 px picture exists.
    if (name.isEmpty() || !QFile::exists(base + QStringLiteral(".png")))
        return QProxyStyle::standardIcon(eIcon, pOption, pWidget);
    QIcon icon;
    // A request for 16 px gets the small picture as drawn, while one for 32 px is scaled down from
    // the 64 px picture.
    icon.addFile(base + QStringLiteral("_16.png"), QSize(16, 16));
    icon.addFile(base + QStringLiteral(".png"), QSize(64, 64));
    m_icons.insert(eIcon, icon);
    return icon;
}

} // namespace Vek
