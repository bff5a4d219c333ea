#pragma once

#include "common/utils/tcFileMark.h"
#include "common/widgets/models/tcModelFileSystemHistory.h"

#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class QAction;
class QComboBox;
class QCompleter;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeView;

namespace Vek {

class tcDialogFileNavigationPanel;
class tcModelBookmarkList;
class tcModelFileSystem;
class tcModelStringListDialogFile;
class tcProxyComboBox;
class tcProxyDialogFile;
class tcUtilsComboBoxDecorator;

// The library's own modal file dialog: opens a file, saves a file or
// selects a directory in the shared file-system model, and checks the
// choice before it closes. Subclasses set the proxy, filter and suffix.
class tcDialogFile : public QDialog
{
    Q_OBJECT
public:
    enum AcceptMode { AcceptOpen = 0, AcceptSave = 1 };

    // Writes the file chosen in save mode before the dialog closes; false
    // (after showing why) keeps the dialog open with the name typed.
    using SaveFunction = std::function<bool(const QString&)>;

    explicit tcDialogFile(QWidget* parent = nullptr);

    // Runs the dialog; the chosen absolute paths, empty on cancel. In save
    // mode a save function given writes each of them first.
    QStringList selectFiles(int iAcceptMode, const SaveFunction& rSave = SaveFunction());

    void setModel(tcModelFileSystem* model);
    tcModelFileSystem* model() const;
    // Before setModel.
    void setProxyModel(tcProxyDialogFile* proxy);
    void setCurrentPath(const QString& path);
    QString currentPath() const;
    void setCompleter(QCompleter* completer);
    void setNameFilters(const QStringList& filters);
    void setDefaultSuffix(const QString& suffix) { m_defaultSuffix = suffix; }
    void setComboBoxDecorator(tcUtilsComboBoxDecorator* decorator);
    void setPreviewVisible(bool bVisible);
    tcModelBookmarkList* bookmarkModel() const { return m_bookmarks; }

    // The names of the name field: each quoted name, or the text as typed.
    static QStringList splitNames(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void retranslate();

protected:
    virtual void applyOptions();
    virtual bool validate();
    virtual QStringList finishSelection(int iResult);

protected slots:
    virtual void loadBookmarks();
    virtual void saveBookmarks();
    virtual void updatePreview(const QString& path);

protected:
    virtual void extendContextMenu(QMenu* menu);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The paths an accepted run returns.
    QStringList selectedFiles() const;

    bool m_directoryMode = false;
    QString m_presetFileName;

private slots:
    void slotCurrentPathChanged(const QString& path);
    void slotCurrentPathChanged(int iIndex);
    void slotEditPathToggled(bool bChecked);
    void slotPathEditActionGoTriggered(bool bChecked);
    void slotBack();
    void slotForward();
    void slotUp();
    void slotNewFolder();
    void slotContextNewFolder();
    void slotContextRename();
    void slotContextDelete();
    void slotDetails();
    void slotList();
    void slotItemActivated(const QModelIndex& index);
    void slotItemClicked(const QModelIndex& index);
    void slotSelectionChanged();
    void slotItemChanged(const QModelIndex& index);
    void slotBookmarkClicked(const QModelIndex& index);
    void slotFileNameEdited(const QString& text);
    void slotAcceptClicked();
    void slotPopulated();
    void slotRowsAboutToBeRemoved();
    void slotFileRenamed(const QString& path, const QString& oldName, const QString& newName);
    void slotFileRenameFailed(const QString& path, const QString& oldName, const QString& newName);
    void slotThumbnailUpdated(const Vek::tcFileMark& mark);

private:
    void buildWidgets();
    QAbstractItemView* visibleView() const;
    // Column 0 of every selected row, in proxy terms.
    QModelIndexList selectedItems() const;
    // The root changed: path list, path line, history and the buttons follow.
    void afterRootChanged();
    void rebuildPathList();
    // The one place that sets what is enabled, from the current state.
    void updateWidgets();
    // Whether the name, the pick and the folder shown give something to accept.
    bool canAccept() const;
    // Navigation and a click on empty space drop the pick: Open and the
    // directory mode start over from an empty name, Save keeps what was typed.
    void clearPick();
    bool checkName(const QString& name);
    // Says why a path cannot be opened, when something that is not a
    // regular file is there or its name is longer than the folder takes;
    // true when it says nothing.
    bool checkUsable(const QString& path);
    bool isNavigable(const QString& path) const;
    bool isAcceptable(const QString& path) const;
    void showContextMenu(QAbstractItemView* view, const QPoint& position);
    void deleteEntries(const QList<QPersistentModelIndex>& sourceIndexes);
    void newFolder();
    QString resolvePath(const QString& text) const;
    void showError(const QString& title, const QString& text);
    bool ask(const QString& title, const QString& text);

    int m_acceptMode = AcceptOpen;
    SaveFunction m_saveFunction;
    QPointer<tcProxyDialogFile> m_proxy;
    QPointer<tcModelFileSystem> m_model;
    QPersistentModelIndex m_contextIndex;
    QString m_initialPath;
    tcModelFileSystemHistory m_history;
    QString m_defaultSuffix;
    QString m_pathToSelect;
    QString m_rememberedPath;
    bool m_preparing = false;
    bool m_finished = false;
    // File mode: the last pick in the view was a folder.
    bool m_folderPicked = false;
    // The user has typed into the name field in this run: the listing's
    // later selection of the item shown again leaves the field alone.
    bool m_nameTyped = false;
    bool m_reselecting = false;

    QGridLayout* m_layoutTop = nullptr;
    QGridLayout* m_layoutBottom = nullptr;
    QLabel* m_labelPath = nullptr;
    QStackedWidget* m_stackPath = nullptr;
    QComboBox* m_comboPath = nullptr;
    QListView* m_viewComboPath = nullptr;
    tcProxyComboBox* m_proxyComboPath = nullptr;
    QLineEdit* m_linePath = nullptr;
    QAction* m_actionGo = nullptr;
    QToolButton* m_buttonEditPath = nullptr;
    tcDialogFileNavigationPanel* m_panel = nullptr;
    QSplitter* m_splitter = nullptr;
    QListView* m_viewBookmarks = nullptr;
    QStackedWidget* m_stackViews = nullptr;
    QListView* m_viewList = nullptr;
    QTreeView* m_viewDetails = nullptr;
    QWidget* m_panePreview = nullptr;
    QLabel* m_labelPreview = nullptr;
    QLabel* m_labelFileName = nullptr;
    QLineEdit* m_lineFileName = nullptr;
    QLabel* m_labelFileType = nullptr;
    QComboBox* m_comboFileType = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_buttonAccept = nullptr;
    QPushButton* m_buttonCancel = nullptr;
    tcModelBookmarkList* m_bookmarks = nullptr;
    tcModelStringListDialogFile* m_pathList = nullptr;
};

} // namespace Vek
