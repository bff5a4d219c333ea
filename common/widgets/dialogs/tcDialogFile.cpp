/*
 * Runs a modal chooser for files or directories over a file system model and a filtering proxy
 * that are set from outside. selectFiles() prepares a run with applyOptions(), blocks in exec(),
 * and finishSelection() turns the name field into paths or puts the starting folder back. The name
 * field is the source of the result: clicks and typing write to it, validate() and selectedFiles()
 * read it. Navigation sets the model's root path, after which afterRootChanged() brings the path
 * widgets and the name in line. setProxyModel() has to come before setModel(), which hands the
 * proxy to the views.
 */
#include "common/widgets/dialogs/tcDialogFile.h"

#include "common/utils/tcFileError.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"
#include "common/widgets/dialogs/tcDialogFileNavigationPanel.h"
#include "common/widgets/models/tcModelBookmarkList.h"
#include "common/widgets/models/tcModelFileSystem.h"
#include "common/widgets/models/tcModelStringListDialogFile.h"
#include "common/widgets/models/tcProxyComboBox.h"
#include "common/widgets/models/tcProxyDialogFile.h"
#include "common/widgets/models/tcSystemDrive.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Vek {

namespace {

// A name or path for a message box: escaped, with a break allowed after
// each '/' and every 24 characters of a long word, so that the box wraps it
// inside its edges instead of running past them.
QString breakable(const QString& rText)
{
    QString result;
    result.reserve(rText.size() + rText.size() / 8);
    // Counts the characters since the last space or break, a surrogate pair as one. A word of 30
    // letters gets a zero-width space after the 24th, and the count starts again for the last 6.
    int run = 0;
    for (int i = 0; i < rText.size(); ++i) {
        const QChar c = rText.at(i);
        // A surrogate pair stays whole.
        const int length = c.isHighSurrogate() && i + 1 < rText.size() ? 2 : 1;
        // Escaping one character at a time keeps a break from landing inside an HTML entity, and
        // the entity counts as the one character it shows.
        result.append(rText.mid(i, length).toHtmlEscaped());
        i += length - 1;
        run = c.isSpace() ? 0 : run + 1;
        if (c == QLatin1Char('/') || run == 24) {
            result.append(QChar(0x200B));
            run = 0;
        }
    }
    return result;
}

const QSize s_buttonSize(32, 32);
const int s_lineHeight = 32;
const int s_pushButtonHeight = 30;
const int s_pushButtonMinimumWidth = 75;

QIcon pathEditIcon(const QStyle* style)
{
    const QString normal = QStringLiteral(":/pixmaps/actions/action_file_rename.png");
    const QString disabled = QStringLiteral(":/pixmaps/actions/action_file_rename_disabled.png");
    // Without the application's pictures the button keeps a visible icon.
    if (!QFile::exists(normal))
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    QIcon icon(normal);
    // Without this picture QIcon derives a greyed one from the normal picture.
    if (QFile::exists(disabled))
        icon.addFile(disabled, QSize(), QIcon::Disabled);
    return icon;
}

} // namespace

// The widgets have to exist before the connections are made. The model arrives later through
// setModel(), so the calls at the end run without one.
tcDialogFile::tcDialogFile(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildWidgets();

    connect(m_comboPath, QOverload<int>::of(&QComboBox::activated), this,
            QOverload<int>::of(&tcDialogFile::slotCurrentPathChanged));
    connect(m_buttonEditPath, &QToolButton::toggled, this, &tcDialogFile::slotEditPathToggled);
    connect(m_actionGo, &QAction::triggered, this, &tcDialogFile::slotPathEditActionGoTriggered);
    connect(m_linePath, &QLineEdit::textChanged, this, &tcDialogFile::updateWidgets);
    connect(m_panel, &tcDialogFileNavigationPanel::signalBack, this, &tcDialogFile::slotBack);
    connect(m_panel, &tcDialogFileNavigationPanel::signalForward, this, &tcDialogFile::slotForward);
    connect(m_panel, &tcDialogFileNavigationPanel::signalUp, this, &tcDialogFile::slotUp);
    connect(m_panel, &tcDialogFileNavigationPanel::signalNewFolder, this, &tcDialogFile::slotNewFolder);
    connect(m_panel, &tcDialogFileNavigationPanel::signalIconMode, this, &tcDialogFile::slotDetails);
    connect(m_panel, &tcDialogFileNavigationPanel::signalListMode, this, &tcDialogFile::slotList);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_viewList), static_cast<QAbstractItemView*>(m_viewDetails)}) {
        connect(view, &QAbstractItemView::activated, this, &tcDialogFile::slotItemActivated);
        connect(view, &QAbstractItemView::clicked, this, &tcDialogFile::slotItemClicked);
    }
    connect(m_viewBookmarks, &QListView::clicked, this, &tcDialogFile::slotBookmarkClicked);
    connect(m_lineFileName, &QLineEdit::textEdited, this, &tcDialogFile::slotFileNameEdited);
    // Every change of the name, typed or set, re-derives the accept button.
    connect(m_lineFileName, &QLineEdit::textChanged, this, &tcDialogFile::updateWidgets);
    connect(m_buttonAccept, &QPushButton::clicked, this, &tcDialogFile::slotAcceptClicked);
    connect(m_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_buttonEditPath->setChecked(false);
    // Called directly because setChecked(false) on a button that is already unchecked emits no
    // toggled signal, and the path stack would miss its initial page.
    slotEditPathToggled(false);
    retranslate();
    updateWidgets();
}

// Creates the objects in one block, parents ahead of the children that take them as an argument,
// checks the pointers, and then configures and arranges everything. A new widget needs its entry
// in the checker as well as its allocation before check().
void tcDialogFile::buildWidgets()
{
    auto* checker = new tcPointerChecker(this);
    QVBoxLayout* layoutMain = nullptr;
    QVBoxLayout* layoutPreview = nullptr;
    checker->add(layoutMain);
    checker->add(layoutPreview);
    checker->add(m_layoutTop);
    checker->add(m_layoutBottom);
    checker->add(m_labelPath);
    checker->add(m_stackPath);
    checker->add(m_comboPath);
    checker->add(m_viewComboPath);
    checker->add(m_proxyComboPath);
    checker->add(m_linePath);
    checker->add(m_actionGo);
    checker->add(m_buttonEditPath);
    checker->add(m_panel);
    checker->add(m_splitter);
    checker->add(m_viewBookmarks);
    checker->add(m_stackViews);
    checker->add(m_viewList);
    checker->add(m_viewDetails);
    checker->add(m_panePreview);
    checker->add(m_labelPreview);
    checker->add(m_labelFileName);
    checker->add(m_lineFileName);
    checker->add(m_labelFileType);
    checker->add(m_comboFileType);
    checker->add(m_buttonBox);
    checker->add(m_buttonAccept);
    checker->add(m_buttonCancel);
    checker->add(m_bookmarks);
    checker->add(m_pathList);

    layoutMain = new QVBoxLayout(this);
    // The two grids have no parent until addLayout() at the end of this method hands them to the
    // main layout.
    m_layoutTop = new QGridLayout;
    m_layoutBottom = new QGridLayout;
    m_labelPath = new QLabel(this);
    m_stackPath = new QStackedWidget(this);
    m_comboPath = new QComboBox(m_stackPath);
    m_viewComboPath = new QListView(m_comboPath);
    m_proxyComboPath = new tcProxyComboBox(m_comboPath);
    m_linePath = new QLineEdit(m_stackPath);
    m_actionGo = new QAction(m_linePath);
    m_buttonEditPath = new QToolButton(this);
    m_panel = new tcDialogFileNavigationPanel(this);
    m_splitter = new QSplitter(this);
    m_viewBookmarks = new QListView(m_splitter);
    m_stackViews = new QStackedWidget(m_splitter);
    m_viewList = new QListView(m_stackViews);
    m_viewDetails = new QTreeView(m_stackViews);
    m_panePreview = new QWidget(m_splitter);
    layoutPreview = new QVBoxLayout(m_panePreview);
    m_labelPreview = new QLabel(m_panePreview);
    m_labelFileName = new QLabel(this);
    m_lineFileName = new QLineEdit(this);
    m_labelFileType = new QLabel(this);
    m_comboFileType = new QComboBox(this);
    m_buttonBox = new QDialogButtonBox(Qt::Vertical, this);
    m_buttonAccept = new QPushButton(m_buttonBox);
    m_buttonCancel = new QPushButton(m_buttonBox);
    m_bookmarks = new tcModelBookmarkList(this);
    m_pathList = new tcModelStringListDialogFile(this);
    checker->check();
    delete checker;

    layoutMain->setContentsMargins(2, 2, 2, 2);
    layoutMain->setSpacing(2);
    m_layoutTop->setContentsMargins(9, 2, 9, 2);
    m_layoutBottom->setContentsMargins(9, 2, 9, 9);

    // Top row: label, path combo box or path line, edit button, navigation.
    m_labelPath->setObjectName(QStringLiteral("combopathlabel"));
    m_stackPath->setObjectName(QStringLiteral("pathstack"));
    // The path combo box: its popup list and proxy are found by name and
    // give the current entry the decorator's colour.
    m_comboPath->setObjectName(QStringLiteral("pathcombobox"));
    // The combo box shows the proxy, not m_pathList itself; since rows are read from m_pathList by
    // the combo box's index in slotCurrentPathChanged(int), the two must keep the same row order.
    m_comboPath->setView(m_viewComboPath);
    m_viewComboPath->setObjectName(QStringLiteral("comboboxlistview"));
    m_proxyComboPath->setSourceModel(m_pathList);
    m_comboPath->setModel(m_proxyComboPath);
    connect(m_comboPath, QOverload<int>::of(&QComboBox::currentIndexChanged), m_proxyComboPath,
            &tcProxyComboBox::slotCurrentIndex);
    m_comboPath->setFixedHeight(s_lineHeight);
    m_comboPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_linePath->setObjectName(QStringLiteral("pathlineedit"));
    m_linePath->setFixedHeight(s_lineHeight);
    m_actionGo->setObjectName(QStringLiteral("pathgoaction"));
    m_actionGo->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_linePath->addAction(m_actionGo, QLineEdit::TrailingPosition);
    m_stackPath->addWidget(m_comboPath);
    m_stackPath->addWidget(m_linePath);
    m_stackPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_buttonEditPath->setObjectName(QStringLiteral("pathedittoolbutton"));
    m_buttonEditPath->setCheckable(true);
    m_buttonEditPath->setFixedSize(s_buttonSize);
    // A click leaves the focus where it is; slotEditPathToggled() decides where it goes next.
    m_buttonEditPath->setFocusPolicy(Qt::NoFocus);
    m_buttonEditPath->setIcon(pathEditIcon(style()));
    // Stays hidden until setCompleter() receives a completer.
    m_buttonEditPath->setVisible(false);
    m_panel->setButtonsFixedSize(s_buttonSize);
    m_layoutTop->addWidget(m_labelPath, 0, 0);
    m_layoutTop->addWidget(m_stackPath, 0, 1);
    m_layoutTop->addWidget(m_buttonEditPath, 0, 2);
    m_layoutTop->addWidget(m_panel, 0, 3);
    m_layoutTop->setColumnStretch(1, 1);

    // Middle: bookmarks, the two views, preview.
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_viewBookmarks->setObjectName(QStringLiteral("bookmarklistview"));
    m_viewBookmarks->setMinimumWidth(150);
    m_viewBookmarks->setModel(m_bookmarks);
    m_viewBookmarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stackViews->setObjectName(QStringLiteral("viewstack"));
    m_viewList->setObjectName(QStringLiteral("listviewmain"));
    m_viewList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are edited in place by the platform's edit key or by an explicit edit() call, so a
    // double click remains free to activate the item.
    m_viewList->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_viewList->setWrapping(true);
    m_viewList->setGridSize(QSize(250, 32));
    m_viewList->setUniformItemSizes(true);
    m_viewList->setMovement(QListView::Static);
    m_viewList->setResizeMode(QListView::Adjust);
    m_viewDetails->setObjectName(QStringLiteral("detailsviewtree"));
    m_viewDetails->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_viewDetails->setRootIsDecorated(false);
    m_viewDetails->setSortingEnabled(true);
    m_viewDetails->sortByColumn(0, Qt::AscendingOrder);
    m_stackViews->addWidget(m_viewList);
    m_stackViews->addWidget(m_viewDetails);
    m_stackViews->setCurrentWidget(m_viewList);
    m_panePreview->setObjectName(QStringLiteral("previewpane"));
    m_labelPreview->setObjectName(QStringLiteral("labelpreview"));
    m_labelPreview->setFixedSize(256, 256);
    m_labelPreview->setAlignment(Qt::AlignCenter);
    m_labelPreview->setScaledContents(true);
    layoutPreview->setContentsMargins(2, 2, 2, 2);
    layoutPreview->setSpacing(2);
    layoutPreview->addWidget(m_labelPreview, 0, Qt::AlignCenter);
    m_splitter->addWidget(m_viewBookmarks);
    m_splitter->addWidget(m_stackViews);
    m_splitter->addWidget(m_panePreview);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 4);
    m_splitter->setStretchFactor(2, 2);

    // Bottom: name and type, then accept and cancel.
    m_labelFileName->setObjectName(QStringLiteral("filenamelabel"));
    m_lineFileName->setObjectName(QStringLiteral("filenamelineedit"));
    m_labelFileType->setObjectName(QStringLiteral("filetypelabel"));
    m_comboFileType->setObjectName(QStringLiteral("filetypecombobox"));
    m_buttonBox->setObjectName(QStringLiteral("buttonbox"));
    m_buttonAccept->setObjectName(QStringLiteral("buttonaccept"));
    m_buttonCancel->setObjectName(QStringLiteral("buttoncancel"));
    m_buttonBox->addButton(m_buttonAccept, QDialogButtonBox::AcceptRole);
    m_buttonBox->addButton(m_buttonCancel, QDialogButtonBox::RejectRole);
    // Enter in the name field ends up as a click on this button, unless eventFilter() consumes the
    // key first.
    m_buttonAccept->setDefault(true);
    m_layoutBottom->addWidget(m_labelFileName, 0, 0);
    m_layoutBottom->addWidget(m_lineFileName, 0, 1);
    m_layoutBottom->addWidget(m_labelFileType, 1, 0);
    m_layoutBottom->addWidget(m_comboFileType, 1, 1);
    m_layoutBottom->addWidget(m_buttonBox, 0, 2, 2, 1);
    m_layoutBottom->setColumnStretch(1, 1);

    layoutMain->addLayout(m_layoutTop);
    layoutMain->addWidget(m_splitter, 1);
    layoutMain->addLayout(m_layoutBottom);

    // Keys arrive at the views themselves, while mouse presses, context menu requests and the
    // removal of in-place editors arrive at their viewports, so both are watched.
    for (QObject* watched : {static_cast<QObject*>(m_linePath), static_cast<QObject*>(m_lineFileName),
                             static_cast<QObject*>(m_viewList), static_cast<QObject*>(m_viewDetails),
                             static_cast<QObject*>(m_viewList->viewport()),
                             static_cast<QObject*>(m_viewDetails->viewport())})
        watched->installEventFilter(this);
}

// Sets the texts that depend on the kind of run. Directory mode is tested first and so wins over
// the accept mode. applyOptions() calls this on each run because both may have changed since the
// last one.
void tcDialogFile::retranslate()
{
    if (m_directoryMode) {
        m_buttonAccept->setText(tr("Select"));
        m_labelFileName->setText(tr("Directory name:"));
        setWindowTitle(tr("Select Directory"));
    } else if (m_acceptMode == AcceptSave) {
        m_buttonAccept->setText(tr("Save"));
        m_labelFileName->setText(tr("File name:"));
        setWindowTitle(tr("Save File"));
    } else {
        m_buttonAccept->setText(tr("Open"));
        m_labelFileName->setText(tr("File name:"));
        setWindowTitle(tr("Open File"));
    }
    m_labelFileType->setText(tr("Files of type:"));
    m_buttonCancel->setText(tr("Cancel"));
    m_labelPath->setText(tr("Look in:"));
    if (m_model)
        m_model->retranslate();
    m_bookmarks->refresh();
}

QSize tcDialogFile::sizeHint() const
{
    return QSize(1000, 500);
}

QSize tcDialogFile::minimumSizeHint() const
{
    return QSize(1000, 500);
}

// --- set-up -----------------------------------------------------------------

void tcDialogFile::setModel(tcModelFileSystem* model)
{
    // The old model is disconnected first, so that its listings no longer move the selection
    // through slotPopulated().
    if (m_model)
        disconnect(m_model, &tcModelFileSystem::signalPopulated, this, &tcDialogFile::slotPopulated);
    m_model = model;
    if (m_model)
        connect(m_model, &tcModelFileSystem::signalPopulated, this, &tcDialogFile::slotPopulated);
    if (m_proxy) {
        m_proxy->setSourceModel(model);
        m_viewList->setModel(m_proxy);
        m_viewDetails->setModel(m_proxy);
        // setModel() gives a view a selection model of its own, so the sharing has to follow both
        // calls. From here on a selection made in one view is the selection of the other, and
        // selectedItems() can read the list view's alone.
        m_viewDetails->setSelectionModel(m_viewList->selectionModel());
        connect(m_viewList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &tcDialogFile::slotSelectionChanged, Qt::UniqueConnection);
        m_viewDetails->sortByColumn(0, Qt::AscendingOrder);
    }
    m_pathList->setFileSystemModel(model);
    // The width is chosen when the model is set: a later change of m_directoryMode does not alter
    // the columns.
    m_viewDetails->setColumnWidth(0, m_directoryMode ? 520 : 275);
    for (int column = 1; column < 4; ++column)
        m_viewDetails->setColumnWidth(column, 75);
}

tcModelFileSystem* tcDialogFile::model() const
{
    return m_model.data();
}

// Stores the proxy and watches its rows, but does not hand it to the views. That happens in
// setModel(), so a proxy set afterwards stays out of the views until setModel() is called again.
void tcDialogFile::setProxyModel(tcProxyDialogFile* proxy)
{
    if (m_proxy)
        disconnect(m_proxy, &QAbstractItemModel::rowsAboutToBeRemoved, this, &tcDialogFile::slotRowsAboutToBeRemoved);
    m_proxy = proxy;
    if (m_proxy)
        connect(m_proxy, &QAbstractItemModel::rowsAboutToBeRemoved, this, &tcDialogFile::slotRowsAboutToBeRemoved);
}

// Moves the model without an entry in the history and without rebuilding the path list;
// applyOptions() does both when a run starts. During a run slotCurrentPathChanged() is the way to
// navigate.
void tcDialogFile::setCurrentPath(const QString& path)
{
    if (!m_model)
        return;
    m_model->setRootPath(path);
    // Read back from the model, so the line shows the root the model reports and not the argument.
    m_linePath->setText(m_model->rootPath());
    updateWidgets();
}

QString tcDialogFile::currentPath() const
{
    return m_model ? m_model->rootPath() : QString();
}

void tcDialogFile::setCompleter(QCompleter* completer)
{
    m_linePath->setCompleter(completer);
    m_buttonEditPath->setVisible(completer != nullptr);
    updateWidgets();
}

// The filters become one entry, for example "*.png,*.jpg", which is for display and for the
// message in validate(). The test of a name uses the proxy's expression, which has to be set to
// match.
void tcDialogFile::setNameFilters(const QStringList& filters)
{
    m_comboFileType->clear();
    m_comboFileType->addItem(filters.join(QLatin1Char(',')));
}

void tcDialogFile::setComboBoxDecorator(tcUtilsComboBoxDecorator* decorator)
{
    m_proxyComboPath->setDecorator(decorator);
}

void tcDialogFile::setPreviewVisible(bool bVisible)
{
    m_panePreview->setVisible(bVisible);
}

// --- a run --------------------------------------------------------------------

QStringList tcDialogFile::selectFiles(int iAcceptMode, const SaveFunction& rSave)
{
    m_acceptMode = iAcceptMode;
    // Kept for a Save run and dropped after exec(), so a function from one run cannot be called in
    // the next.
    m_saveFunction = iAcceptMode == AcceptSave ? rSave : SaveFunction();
    m_preparing = true;
    m_finished = false;
    applyOptions();
    m_preparing = false;
    const int result = exec();
    m_finished = true;
    m_saveFunction = SaveFunction();
    return finishSelection(result);
}

// Brings the dialog, which is reused between runs, to its starting state: history, bookmarks,
// texts, preselected item, path list and name field. The name is settled after the preselection,
// because selecting an item writes its name into the field.
void tcDialogFile::applyOptions()
{
    m_nameTyped = false;
    m_history.clear();
    loadBookmarks();
    if (m_model) {
        // finishSelection() goes back to this folder when the run is cancelled.
        m_initialPath = m_model->rootPath();
        m_model->slotPopulateModel();
        // finishSelection() removes these connections again. Qt::UniqueConnection keeps a second
        // preparation without a finish in between from doubling the messages.
        connect(m_model, &tcModelFileSystem::signalFileRenamed, this, &tcDialogFile::slotFileRenamed, Qt::UniqueConnection);
        connect(m_model, &tcModelFileSystem::signalFileRenameFailed, this, &tcDialogFile::slotFileRenameFailed,
                Qt::UniqueConnection);
    }
    // Looks for the buttons on each run, so a push button added below the dialog after
    // construction gets the same size.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFixedHeight(s_pushButtonHeight);
        button->setMinimumWidth(s_pushButtonMinimumWidth);
    }
    retranslate();
    m_labelFileType->setVisible(!m_directoryMode);
    m_comboFileType->setVisible(!m_directoryMode);
    m_buttonBox->setOrientation(m_directoryMode ? Qt::Horizontal : Qt::Vertical);

    QAbstractItemView* view = visibleView();
    // An empty or vanished m_pathToSelect, or one the proxy filters out, ends as an invalid index,
    // and then the selection of the last run is cleared instead.
    const QModelIndex source = m_model ? m_model->indexOf(m_pathToSelect) : QModelIndex();
    const QModelIndex proxyIndex = (source.isValid() && m_proxy) ? m_proxy->mapFromSource(source) : QModelIndex();
    if (proxyIndex.isValid()) {
        view->setCurrentIndex(proxyIndex);
        // Called directly because setCurrentIndex() emits no selection change when the item is
        // already selected, and the name and preview would stay unset.
        slotItemChanged(proxyIndex);
    } else if (view->selectionModel()) {
        view->selectionModel()->clear();
    }
    // A run starts from its name: the item shown again is no pick.
    m_folderPicked = false;

    // The history was emptied above, so the starting folder is its first entry and Back has
    // nowhere to go until the user navigates.
    if (m_model)
        m_history.add(m_model->rootPath());
    rebuildPathList();

    if (m_directoryMode) {
        // A directory run starts without a name, which means the folder shown; this undoes what
        // the preselection wrote.
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
        m_lineFileName->clear();
    }
    // A preset name wins over a name left in the field and over the preselected item, and it is
    // not tested here.
    if (!m_presetFileName.isEmpty()) {
        m_lineFileName->setText(m_presetFileName);
    } else if (m_acceptMode == AcceptOpen && !m_directoryMode) {
        // The name left from the last run is offered only when Open would
        // take it: an existing file the type passes, never a bare name that
        // would be refused.
        const QStringList names = splitNames(m_lineFileName->text());
        // One name that fails empties the whole field, since a partly kept list would not be what
        // was chosen before.
        for (const QString& name : names) {
            const QString path = resolvePath(name);
            if (!QFileInfo(path).isFile() || (m_proxy && m_proxy->filterRegExp().indexIn(path) < 0)) {
                m_lineFileName->clear();
                break;
            }
        }
    }
    // Files are picked by name too: typing goes to the name field, over
    // what it offers, so Enter takes what was typed, never the item shown.
    if (!m_directoryMode) {
        m_lineFileName->setFocus();
        m_lineFileName->selectAll();
    } else {
        view->setFocus();
    }
    m_buttonEditPath->setChecked(false);
    updateWidgets();
}

// Ends a run in either way. The preset name serves one run and is cleared first. An accepted run
// reads its paths while the field still holds what the user confirmed; any other result restores
// the starting folder and returns an empty list.
QStringList tcDialogFile::finishSelection(int iResult)
{
    m_presetFileName.clear();
    saveBookmarks();
    if (m_model) {
        disconnect(m_model, &tcModelFileSystem::signalFileRenamed, this, &tcDialogFile::slotFileRenamed);
        disconnect(m_model, &tcModelFileSystem::signalFileRenameFailed, this, &tcDialogFile::slotFileRenameFailed);
    }
    if (iResult == QDialog::Accepted) {
        // Taken before the field is rewritten below: with the default suffix ".txt" a typed
        // "notes" yields the path of "notes.txt", and then the field shows "notes.txt" too.
        const QStringList files = selectedFiles();
        // The name as chosen, its suffix included, is what the next run offers.
        if (!m_directoryMode && files.size() == 1)
            m_lineFileName->setText(QFileInfo(files.first()).fileName());
        return files;
    }
    if (m_model) {
        // Set on the model directly, without a history entry; the next run empties the history
        // anyway.
        m_model->setRootPath(m_initialPath);
        rebuildPathList();
        m_linePath->setText(m_model->rootPath());
    }
    if (QItemSelectionModel* selection = m_viewList->selectionModel())
        selection->clearSelection();
    m_folderPicked = false;
    updateWidgets();
    return QStringList();
}

// Does nothing here. applyOptions() calls it at the start of a run, before the model and the
// selection are prepared.
void tcDialogFile::loadBookmarks() {}

// Does nothing here. finishSelection() calls it after accepted and cancelled runs alike.
void tcDialogFile::saveBookmarks() {}

// Shows a text according to the kind of path: file, directory, or neither, which includes an empty
// path. isHidden() is true for a pane hidden on purpose but not for one whose dialog is not shown
// yet, so the text can be prepared before the dialog appears.
void tcDialogFile::updatePreview(const QString& path)
{
    if (m_panePreview->isHidden())
        return;
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile())
        m_labelPreview->setText(tr("No preview\navailable\nfor this file!"));
    else if (!path.isEmpty() && info.isDir())
        m_labelPreview->setText(tr("No preview\navailable\nfor directories"));
    else
        m_labelPreview->setText(tr("No preview\navailable"));
}

// Adds nothing here. showContextMenu() calls it after its own entries and before it tests for an
// empty menu, so an entry added here is enough to make the menu open.
void tcDialogFile::extendContextMenu(QMenu*) {}

// Refreshes the preview for the selected item and centres the dialog on its parent.
void tcDialogFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QString path;
    const QModelIndexList selected = selectedItems();
    if (!selected.isEmpty() && m_model && m_proxy)
        path = m_model->filePath(m_proxy->mapToSource(selected.first()));
    if (selected.isEmpty()) {
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_viewList), static_cast<QAbstractItemView*>(m_viewDetails)}) {
            // NoUpdate drops the current item without touching the selection, so no item appears
            // current when none is selected.
            if (view->selectionModel())
                view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            view->scrollToTop();
        }
    }
    updatePreview(path);
    if (QWidget* parent = parentWidget()) {
        const QRect area(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        const QSize hint = sizeHint();
        // A parent at (100, 100) of 1400 x 800 with the hint 1000 x 500 gives left 100 + 200 = 300
        // and top 100 + 150 = 250. With a parent 800 wide the offset is -100, and the dialog
        // overhangs equally on both sides.
        setGeometry(area.left() + (area.width() - hint.width()) / 2, area.top() + (area.height() - hint.height()) / 2,
                    hint.width(), hint.height());
    }
}

// --- names and validation ------------------------------------------------------

QStringList tcDialogFile::splitNames(const QString& text)
{
    const QChar quote(QLatin1Char('"'));
    if (!text.contains(quote))
        return text.isEmpty() ? QStringList() : QStringList{text};
    QStringList names;
    int position = 0;
    while (true) {
        // For two quoted names a.txt and b.txt with a space between, the first pass finds quotes
        // at 0 and 6, takes the 5 characters from 1, and goes on at 7. Text between closing and
        // opening quotes is skipped.
        const int start = text.indexOf(quote, position);
        if (start < 0)
            break;
        const int end = text.indexOf(quote, start + 1);
        if (end < 0) {
            TC_WARNING() << "Missing end";
            // The names completed before the unclosed quote are kept.
            break;
        }
        const QString name = text.mid(start + 1, end - start - 1).trimmed();
        if (!name.isEmpty())
            names.append(name);
        position = end + 1;
    }
    return names;
}

// Turns the name field into absolute paths without asking or reporting anything. An empty field
// gives the folder shown, which is how a directory run takes the current folder. An unknown accept
// mode gives an empty list.
QStringList tcDialogFile::selectedFiles() const
{
    if (m_acceptMode != AcceptOpen && m_acceptMode != AcceptSave)
        return QStringList();
    const QString root = currentPath();
    const QStringList names = splitNames(m_lineFileName->text());
    if (names.isEmpty())
        return QStringList{root};
    QStringList files;
    const QDir directory(root);
    for (const QString& name : names) {
        // A name that is already an absolute path is kept as it is; others are taken below the
        // folder shown.
        QString path = directory.absoluteFilePath(name);
        const QFileInfo info(path);
        // m_defaultSuffix is compared with its dot, so it has to start with one. With ".txt",
        // "a.TXT" counts as having it; "notes" and "report.v2" do not.
        const bool withoutSuffix = !m_directoryMode && !m_defaultSuffix.isEmpty()
                                   && QString(QLatin1Char('.') + info.suffix()).compare(m_defaultSuffix, Qt::CaseInsensitive) != 0;
        // A Save appends to any other suffix too: "report.v2" becomes "report.v2.txt". An Open
        // leaves "report.v2" alone unless only the longer name is a file.
        if (m_acceptMode == AcceptSave && withoutSuffix)
            path += m_defaultSuffix;
        // Opening takes a name typed without the type's suffix as the file
        // with it, unless the name is a file as typed; a name with another
        // suffix only when that file exists.
        else if (m_acceptMode == AcceptOpen && withoutSuffix && !info.isFile()
                 && (info.suffix().isEmpty() || QFileInfo(path + m_defaultSuffix).isFile()))
            path += m_defaultSuffix;
        files.append(path);
    }
    return files;
}

// Makes a typed text a clean absolute path, so "../b" in /data/a becomes /data/b. The root entry
// above the drives is no real folder, so there a relative text is taken from the process's working
// directory.
QString tcDialogFile::resolvePath(const QString& text) const
{
    const QString root = currentPath();
    if (QDir::isAbsolutePath(text) || tcModelFileSystem::isRootName(root))
        return QDir::cleanPath(QFileInfo(text).absoluteFilePath());
    return QDir::cleanPath(QDir(root).absoluteFilePath(text));
}

// Accepts relative and absolute text. Empty text is refused first, because it would resolve to the
// current folder.
bool tcDialogFile::isNavigable(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(resolvePath(path));
    return info.isDir() && tcSystemDrive::isNavigable(info.absoluteFilePath());
}

// In directory mode refuses the bare separator and the root entry, and does not look whether the
// path exists. In the other modes the model has to know the path.
bool tcDialogFile::isAcceptable(const QString& path) const
{
    if (!m_model)
        return false;
    if (m_directoryMode)
        return QDir::toNativeSeparators(path) != QString(QDir::separator()) && !tcModelFileSystem::isRootName(path);
    return m_model->indexOf(path).isValid() && path != QLatin1String("/");
}

// Tests one name and may act on it: true lets validate() go on, false means that a message was
// shown or that a folder was dealt with here. Order decides the message: existing folder, existing
// file, new name in an existing folder, and last a path whose folder is missing.
bool tcDialogFile::checkName(const QString& name)
{
    if (!m_model)
        return false;
    const QString path = resolvePath(name);
    const QFileInfo info(path);
    if (info.isDir()) {
        if (m_directoryMode)
            return isNavigable(path);
        // A typed folder name is entered at once.
        if (path != currentPath() && isNavigable(path)) {
            // The field is emptied first, so the folder's name is not left behind as a file name
            // when a Save run keeps its name while navigating.
            m_lineFileName->clear();
            slotCurrentPathChanged(path);
        }
        return false;
    }
    if (info.isFile())
        return true;
    if (QFileInfo(info.absolutePath()).isDir()) {
        static const QRegularExpression invalid(QStringLiteral("[\\\\/:\\*\\?<>\"\\|]"));
        // Tests the last part of the path, since separators before it are legitimate.
        if (info.fileName().contains(invalid)) {
            showError(tr("Invalid filename"),
                      tr("File name \"<b>%1</b>\" can not be used.<p>Try using another name, with fewer "
                         "characters or no punctuation marks.")
                              .arg(breakable(info.fileName())));
            return false;
        }
        // A save reports its own failure, with the reason, when it writes.
        return m_acceptMode != AcceptOpen || checkUsable(path);
    }
    // The nearest part of the path that is there: a file in its way is
    // another fault than a folder that is missing.
    QString existing = info.absolutePath();
    // For /a/file.txt/b/c the search starts at /a/file.txt/b, which is missing, and stops at
    // /a/file.txt, which exists and is a file. The second condition ends the loop at a root, whose
    // parent path is itself.
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    if (QFileInfo::exists(existing) && !QFileInfo(existing).isDir()) {
        showError(tr("Not a folder"),
                  tr("\"<b>%1</b>\" is a file, not a folder: nothing can be below it.<br>Check path and try again.")
                          .arg(breakable(existing)));
        return false;
    }
    showError(tr("Path does not exist"),
              tr("Path \"<b>%1</b>\" does not exist.<br>Check path and try again.").arg(breakable(info.absolutePath())));
    return false;
}

// Finds reasons why a path cannot name a regular file and reports them. True does not mean that
// the file exists: a missing file with a usable name passes, and the caller decides about it.
bool tcDialogFile::checkUsable(const QString& path)
{
    const QFileInfo info(path);
    // Something is there, but no regular file: a pipe, a device, a socket,
    // or a link to one of them or to nothing.
    if ((info.exists() || info.isSymLink()) && !info.isFile() && !info.isDir()) {
        showError(tr("Not a regular file"),
                  tr("\"<b>%1</b>\" is not a regular file but a pipe, a device, a socket or a link to "
                     "nothing.<br>Choose a file.")
                          .arg(breakable(path)));
        return false;
    }
    // The limit is in bytes, not characters: 200 letters of two UTF-8 bytes each count as 400. It
    // is tested for missing files alone, since a name that exists evidently fits.
    const int bytes = info.fileName().toUtf8().size();
    const int maximum = tcFileError::maximumNameBytes(info.absolutePath());
    if (!info.exists() && bytes > maximum) {
        showError(tr("File name too long"),
                  tr("The name \"<b>%1</b>\" is %2 bytes long; a file name in this folder can have at most %3 "
                     "bytes.<br>Try a shorter name.")
                          .arg(breakable(info.fileName()))
                          .arg(bytes)
                          .arg(maximum));
        return false;
    }
    return true;
}

// Decides whether the accept button may close the dialog. First each name passes checkName(), then
// the final paths from selectedFiles(), suffix included, are tested by the rules of the run, and
// last the save function is called. Any false keeps the dialog open.
bool tcDialogFile::validate()
{
    QStringList names = splitNames(m_lineFileName->text());
    bool accepted = false;
    // Without a name a directory run stands for the folder shown. A file run without a name leaves
    // accepted false and ends here.
    if (names.isEmpty() && m_directoryMode)
        accepted = isAcceptable(currentPath());
    // One passing name is enough to go on, because the loop below tests the resulting paths one by
    // one and stops at the first that fails.
    for (const QString& name : names) {
        if (checkName(name))
            accepted = true;
    }
    if (!accepted)
        return false;
    for (const QString& path : selectedFiles()) {
        const QFileInfo info(path);
        if (m_directoryMode) {
            if (!info.isDir()) {
                showError(tr("Directory not found"),
                          tr("Could not find directory \"<b>%1</b>\".<br>Check directory name and try again.")
                                  .arg(breakable(path)));
                return false;
            }
        } else if (m_acceptMode == AcceptSave) {
            // Asked with the suffix already appended: typing "notes" asks about an existing
            // "notes.txt".
            if (info.exists() && info.isFile()
                && !ask(tr("Careful"), tr("Are you sure you want to overwrite <p><b>") + QLatin1Char('"') + breakable(path)
                                               + QLatin1Char('"') + QStringLiteral("</b>?")))
                return false;
        } else {
            // The proxy's expression is matched against the whole path, not the file name alone.
            if (m_proxy && m_proxy->filterRegExp().indexIn(path) < 0) {
                showError(tr("File type mismatch"),
                          tr("File name \"<b>%1</b>\" does not match selected file type \"<b>%2</b>\".")
                                  .arg(breakable(path), m_comboFileType->currentText().toHtmlEscaped()));
                return false;
            }
            // checkUsable() shows its own message when it returns false, so the user sees one
            // message, not two. Either way a path that is no file ends the validation below.
            if (!info.isFile() && checkUsable(path)) {
                showError(tr("File not found"),
                          tr("Could not find file \"<b>%1</b>\".<br>Check file name and try again.")
                                  .arg(breakable(path)));
                return false;
            }
            if (!info.isFile())
                return false;
        }
    }
    // Written while the dialog is open: a failure leaves the name to correct.
    if (m_saveFunction && !m_directoryMode) {
        // Reached when all paths have passed their tests and overwriting was confirmed. The first
        // false from the save function ends the loop.
        for (const QString& path : selectedFiles()) {
            if (!m_saveFunction(path))
                return false;
        }
    }
    return true;
}

void tcDialogFile::showError(const QString& title, const QString& text)
{
    tcUtilsMessageBox::information(text, title, QMessageBox::Ok, QMessageBox::Ok, this);
}

bool tcDialogFile::ask(const QString& title, const QString& text)
{
    return tcUtilsMessageBox::question(text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, this)
            == QMessageBox::Yes;
}

void tcDialogFile::slotAcceptClicked()
{
    if (validate())
        accept();
}

// Connected to textEdited, which setText() does not emit, so m_nameTyped becomes true through the
// user's typing and not through a click on an item.
void tcDialogFile::slotFileNameEdited(const QString&)
{
    // A typed name counts over a folder picked before.
    m_folderPicked = false;
    m_nameTyped = true;
    updateWidgets();
}

// Forgets the picked item after a move or a click beside the items. A Save keeps its name, so the
// user can look for a folder without typing it again.
void tcDialogFile::clearPick()
{
    m_folderPicked = false;
    if (m_directoryMode || m_acceptMode == AcceptOpen)
        m_lineFileName->clear();
    updateWidgets();
}

bool tcDialogFile::canAccept() const
{
    const bool named = !m_lineFileName->text().isEmpty();
    // A directory run without a name takes the folder it shows.
    if (m_directoryMode)
        return named || isAcceptable(currentPath());
    // A folder picked in a file run disables the button even though an earlier name may still
    // stand in the field.
    return named && !m_folderPicked;
}

// --- navigation ------------------------------------------------------------------

QAbstractItemView* tcDialogFile::visibleView() const
{
    if (m_stackViews->currentWidget() == m_viewDetails)
        return m_viewDetails;
    return m_viewList;
}

// Derives the enabled state of the buttons from the history, the current folder and the two text
// fields, and stores nothing. It runs on each change of either field and also without a model,
// when the path is empty.
void tcDialogFile::updateWidgets()
{
    const QString root = currentPath();
    const bool inFolder = m_model && !tcModelFileSystem::isRootName(root);
    const QFileInfo info(root);
    m_panel->setBackEnabled(!m_history.isFirst());
    m_panel->setForwardEnabled(!m_history.isLast());
    m_panel->setUpEnabled(inFolder);
    m_panel->setNewFolderEnabled(inFolder && info.isDir() && info.isWritable());
    m_actionGo->setEnabled(isNavigable(m_linePath->text()));
    m_buttonAccept->setEnabled(canAccept());
}

// Lists the current folder, its ancestors and then the root entry: for /data/a/b the rows are
// /data/a/b, /data/a, /data, / and the root name. slotUp() relies on row 1 being the parent. At
// the root entry itself the list has one row.
void tcDialogFile::rebuildPathList()
{
    QStringList paths;
    const QString root = currentPath();
    if (!root.isEmpty() && !tcModelFileSystem::isRootName(root)) {
        QDir directory(root);
        paths.append(QDir::cleanPath(root));
        // cdUp() returns false when the parent is not there, which ends the list early instead of
        // looping.
        while (!directory.isRoot() && directory.cdUp()) {
            QString path = directory.absolutePath();
            if (directory.isRoot() && !path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            if (!paths.contains(path, Qt::CaseInsensitive))
                paths.append(path);
        }
    }
    paths.append(tcModelFileSystem::rootName());
    m_pathList->setStringList(paths);
    // Emits currentIndexChanged but not activated, so it does not navigate again.
    m_comboPath->setCurrentIndex(0);
}

// Shared last step of the navigation slots, to be called once the model has its new root, because
// the path list and the line are read from it.
void tcDialogFile::afterRootChanged()
{
    rebuildPathList();
    m_linePath->setText(currentPath());
    clearPick();
    // clearPick() has just emptied the field, so a preset name is put back here to survive
    // navigation in a directory run.
    if (m_directoryMode && !m_presetFileName.isEmpty())
        m_lineFileName->setText(m_presetFileName);
}

// The way to a new folder that adds to the history; slotBack() and slotForward() set the root
// themselves, as they move within it. The model's own form of the path is recorded, not the
// argument.
void tcDialogFile::slotCurrentPathChanged(const QString& path)
{
    if (!m_model)
        return;
    m_model->setRootPath(path);
    m_history.add(m_model->rootPath());
    afterRootChanged();
}

void tcDialogFile::slotCurrentPathChanged(int iIndex)
{
    const QString path = m_pathList->index(iIndex, 0).data(tcModelStringListDialogFile::PathRole).toString();
    // A row without a path stands for the root entry.
    slotCurrentPathChanged(path.isEmpty() ? tcModelFileSystem::rootName() : path);
}

void tcDialogFile::slotBack()
{
    if (!m_model || m_history.isFirst())
        return;
    // Remembered before the move, so that slotPopulated() can select the folder just left when the
    // listing arrives.
    m_pathToSelect = currentPath();
    m_model->setRootPath(m_history.back());
    afterRootChanged();
    updatePreview(QString());
}

void tcDialogFile::slotForward()
{
    if (!m_model || m_history.isLast())
        return;
    m_model->setRootPath(m_history.forward());
    afterRootChanged();
}

void tcDialogFile::slotUp()
{
    // One row means that the root entry is shown, and there is nothing above it.
    if (!m_model || m_pathList->rowCount() < 2)
        return;
    const QString parent = m_pathList->index(1, 0).data(tcModelStringListDialogFile::PathRole).toString();
    if (!tcModelFileSystem::isRootName(parent) && !QFileInfo(parent).isDir())
        return;
    const QString left = currentPath();
    m_pathToSelect = left;
    slotCurrentPathChanged(parent);
    // Has to follow the move, which empties the field. The full path is used, since the folder
    // left is offered as the choice of the directory run.
    if (m_directoryMode && m_presetFileName.isEmpty())
        m_lineFileName->setText(left);
}

// Switches between combo box and path line. The line is refilled on opening, so an edit abandoned
// earlier does not come back.
void tcDialogFile::slotEditPathToggled(bool bChecked)
{
    if (bChecked) {
        m_stackPath->setCurrentWidget(m_linePath);
        m_linePath->setText(currentPath());
        m_linePath->setFocus();
    } else {
        m_stackPath->setCurrentWidget(m_comboPath);
        visibleView()->setFocus();
    }
}

void tcDialogFile::slotPathEditActionGoTriggered(bool)
{
    const QString text = m_linePath->text();
    if (!isNavigable(text))
        return;
    // Resolved before navigating, as a relative text refers to the folder still shown. Unchecking
    // the button then brings the combo box back through slotEditPathToggled().
    slotCurrentPathChanged(resolvePath(text));
    m_buttonEditPath->setChecked(false);
}

// The two views share model and selection, so switching has nothing to carry over.
void tcDialogFile::slotDetails()
{
    m_stackViews->setCurrentWidget(m_viewDetails);
}

void tcDialogFile::slotList()
{
    m_stackViews->setCurrentWidget(m_viewList);
}

void tcDialogFile::slotBookmarkClicked(const QModelIndex& index)
{
    // Entries without the selectable flag do not navigate. The selection is cleared afterwards, so
    // a bookmark acts like a button and can be clicked again.
    if (index.flags() & Qt::ItemIsSelectable)
        slotCurrentPathChanged(index.data(tcModelBookmarkList::PathRole).toString());
    m_viewBookmarks->clearSelection();
}

// --- items ---------------------------------------------------------------------------

void tcDialogFile::slotItemActivated(const QModelIndex& index)
{
    TC_DEBUG("gui") << "slotItemActivated" << index.row();
    if (!m_model || !m_proxy || !index.isValid())
        return;
    const QModelIndex source = m_proxy->mapToSource(index);
    if (m_model->isDir(source)) {
        slotCurrentPathChanged(m_model->filePath(source));
        // The new root may leave a selection behind; clearing it sends selection signals, so the
        // name is cleared once more after it.
        if (visibleView()->selectionModel())
            visibleView()->selectionModel()->clearSelection();
        clearPick();
    } else if (!m_directoryMode && m_acceptMode == AcceptOpen && m_model->isFile(source)) {
        // A listed file ends an Open run through accept() directly. m_finished is set first, so
        // that selection signals during closing cannot replace the name.
        m_lineFileName->setText(m_model->fileInfo(source).fileName());
        m_finished = true;
        accept();
    }
}

void tcDialogFile::slotItemClicked(const QModelIndex& index)
{
    TC_DEBUG("gui") << "slotItemClicked" << index.row();
    // A click on the item already selected changes no selection and emits no such signal, so this
    // call puts its name back after the user typed something else.
    slotItemChanged(index);
}

void tcDialogFile::slotSelectionChanged()
{
    TC_DEBUG("gui") << "slotSelectionChanged";
    const QModelIndexList rows = selectedItems();
    slotItemChanged(rows.isEmpty() ? QModelIndex() : rows.first());
}

// Carries a pick into the name field, the preview and the accept button. The index belongs to the
// proxy. In file runs an invalid one changes nothing; in directory runs the buttons are still
// updated.
void tcDialogFile::slotItemChanged(const QModelIndex& index)
{
    if (m_finished || !m_model || !m_proxy)
        return;
    // The listing came after the user typed: what was typed stays.
    if (m_reselecting && m_nameTyped)
        return;
    const int selectedCount = selectedItems().size();
    const QModelIndex source = m_proxy->mapToSource(index);
    if (m_directoryMode) {
        if (source.isValid() && m_model->isDir(source)) {
            QString name = m_model->fileInfo(source).fileName();
            // The root of a drive has an empty file name, so its path is used instead.
            if (name.isEmpty())
                name = m_model->filePath(source);
            m_lineFileName->setText(name);
        }
        updateWidgets();
        return;
    }
    if (!source.isValid())
        return;
    const QString path = m_model->filePath(source);
    // A folder is entered, not accepted: the button waits for a file or a
    // typed name.
    m_folderPicked = !m_model->isFile(source);
    if (m_folderPicked) {
        updatePreview(path);
    } else {
        m_lineFileName->setText(m_model->fileInfo(source).fileName());
        // Remembered so that slotPopulated() can select the same file again after the listing is
        // rebuilt.
        m_pathToSelect = path;
        updatePreview(selectedCount == 1 ? path : QString());
    }
    updateWidgets();
}

// Restores the selection when the model has finished a listing. Nothing happens when the
// remembered path is gone or is filtered out by the proxy.
void tcDialogFile::slotPopulated()
{
    if (m_pathToSelect.isEmpty() || !m_model || !m_proxy || !QFileInfo::exists(m_pathToSelect))
        return;
    const QModelIndex source = m_model->indexOf(m_pathToSelect);
    const QModelIndex index = source.isValid() ? m_proxy->mapFromSource(source) : QModelIndex();
    if (!index.isValid())
        return;
    QAbstractItemView* view = visibleView();
    // Setting the current index reaches slotItemChanged() before the call returns; the flag tells
    // it that this pick is not the user's and must not replace a typed name.
    m_reselecting = true;
    view->setCurrentIndex(index);
    m_reselecting = false;
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void tcDialogFile::slotRowsAboutToBeRemoved()
{
    m_rememberedPath = m_pathToSelect;
}

void tcDialogFile::slotThumbnailUpdated(const tcFileMark& mark)
{
    if (!m_model || !m_proxy)
        return;
    // Updates for other files are ignored, so a late one cannot replace the preview of the current
    // item.
    if (mark.path() == m_model->filePath(m_proxy->mapToSource(visibleView()->currentIndex())))
        updatePreview(mark.path());
}

void tcDialogFile::slotFileRenamed(const QString& path, const QString&, const QString& newName)
{
    const QString renamed = QDir(path).absoluteFilePath(newName);
    updatePreview(renamed);
    // Set before the model is told to look again, so that the next listing selects the entry under
    // its new name.
    m_pathToSelect = renamed;
    // The watcher brings the new name too; this covers a folder it misses.
    if (m_model)
        m_model->slotDirectoryChanged(m_model->rootPath());
}

void tcDialogFile::slotFileRenameFailed(const QString&, const QString&, const QString& newName)
{
    showError(tr("Invalid filename"), tr("File name \"<b>%1</b>\" can not be used.<p>Try using another name, with "
                                         "fewer characters or no punctuation marks.")
                                              .arg(breakable(newName)));
}

// --- context menu, new folder, rename, delete ---------------------------------------------

void tcDialogFile::showContextMenu(QAbstractItemView* view, const QPoint& position)
{
    if (!m_model || !m_proxy)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("filecontextmenu"));
    const QString root = currentPath();
    const QFileInfo rootInfo(root);
    const bool canCreate = !tcModelFileSystem::isRootName(root) && rootInfo.isDir() && rootInfo.isWritable();
    // Kept as a persistent index of the source model, which follows its row if the listing changes
    // while the menu is open. Column 0 stands for the row, whichever cell was clicked.
    const QModelIndex index = view->indexAt(position);
    m_contextIndex = index.isValid() ? QPersistentModelIndex(m_proxy->mapToSource(index.sibling(index.row(), 0)))
                                     : QPersistentModelIndex();
    if (m_contextIndex.isValid()) {
        const QFileInfo info = m_model->fileInfo(m_contextIndex);
        const QString path = info.absoluteFilePath();
        // Roots and the entries that tcSystemDrive reports are offered neither for renaming nor
        // for deletion; deleteEntries() tests the same again.
        const bool protectedEntry = info.isRoot() || tcSystemDrive::holdsDirectly(path);
        if (info.isDir() && !protectedEntry)
            menu.addAction(tr("Rename"), this, &tcDialogFile::slotContextRename)->setObjectName(QStringLiteral("actionrename"));
        if (!protectedEntry && info.isWritable())
            menu.addAction(tr("Delete"), this, &tcDialogFile::slotContextDelete)->setObjectName(QStringLiteral("actiondelete"));
    }
    if (canCreate) {
        if (!menu.actions().isEmpty())
            menu.addSeparator();
        menu.addAction(tr("New folder"), this, &tcDialogFile::slotContextNewFolder)->setObjectName(QStringLiteral("actionnewfolder"));
    }
    extendContextMenu(&menu);
    if (!menu.actions().isEmpty())
        menu.exec(view->viewport()->mapToGlobal(position));
}

void tcDialogFile::slotNewFolder()
{
    newFolder();
}

void tcDialogFile::slotContextNewFolder()
{
    newFolder();
}

// Creates a folder under a free name and opens its editor. The model is suspended meanwhile so the
// listing is not rebuilt under the editor; eventFilter() lifts that when the editor goes. A
// suspended model on entry means an editor or a question is still open, and nothing is created.
void tcDialogFile::newFolder()
{
    if (!m_model || !m_proxy || m_model->isSuspended())
        return;
    const QString root = currentPath();
    if (tcModelFileSystem::isRootName(root))
        return;
    const QString base = tr("New folder");
    QString name = base;
    // With "New folder" taken the next names tried are "New folder_0" and "New folder_1", until
    // one is free.
    for (int counter = 0; QFileInfo::exists(QDir(root).filePath(name)); ++counter)
        name = base + QLatin1Char('_') + QString::number(counter);
    m_model->setSuspended(true);
    const QModelIndex source = m_model->mkdir(name);
    const QModelIndex index = source.isValid() ? m_proxy->mapFromSource(source) : QModelIndex();
    if (!index.isValid()) {
        // Nothing to edit, so each way out from here has to lift the suspension itself.
        m_model->setSuspended(false);
        return;
    }
    QAbstractItemView* view = visibleView();
    view->setCurrentIndex(index);
    view->scrollTo(index);
    view->edit(index);
    // Without an editor nothing would end the suspension.
    if (view->viewport()->findChildren<QLineEdit*>().isEmpty())
        m_model->setSuspended(false);
}

void tcDialogFile::slotContextRename()
{
    if (!m_model || !m_proxy || !m_contextIndex.isValid())
        return;
    const QModelIndex index = m_proxy->mapFromSource(m_contextIndex);
    if (!index.isValid())
        return;
    // Suspended before the editor opens, as in newFolder(), and lifted below when no editor
    // appeared.
    m_model->setSuspended(true);
    QAbstractItemView* view = visibleView();
    view->setCurrentIndex(index);
    view->edit(index);
    if (view->viewport()->findChildren<QLineEdit*>().isEmpty())
        m_model->setSuspended(false);
}

void tcDialogFile::slotContextDelete()
{
    if (m_contextIndex.isValid())
        deleteEntries({m_contextIndex});
}

// Asks for each entry and removes it. The indexes are persistent because one removal shifts the
// rows of the entries still to come; an index whose row has vanished is skipped.
void tcDialogFile::deleteEntries(const QList<QPersistentModelIndex>& sourceIndexes)
{
    if (!m_model || !m_proxy)
        return;
    for (const QPersistentModelIndex& source : sourceIndexes) {
        if (!source.isValid())
            continue;
        const QFileInfo info = m_model->fileInfo(source);
        if (info.isRoot() || tcSystemDrive::holdsDirectly(info.absoluteFilePath()))
            continue;
        // The question runs an event loop, in which a rebuilt listing could invalidate the index
        // about to be removed.
        m_model->setSuspended(true);
        const QModelIndex index = m_proxy->mapFromSource(source);
        QString neighbour;
        const int rows = m_proxy->rowCount();
        if (index.isValid() && rows > 1) {
            // The next row, or the previous one for the last: with 5 rows, row 2 gives 3 and row 4
            // gives 3. Its path has to be read before the removal, and it is used only if the
            // removal succeeds.
            const int row = index.row() + 1 < rows ? index.row() + 1 : index.row() - 1;
            neighbour = m_model->filePath(m_proxy->mapToSource(m_proxy->index(row, 0)));
        }
        const QString path = info.absoluteFilePath();
        if (ask(tr("Careful"), tr("Are you sure you want to delete <p><b>") + QLatin1Char('"') + path
                                       + QLatin1Char('"') + QStringLiteral("</b>?"))
            && m_model->remove(source)) {
            m_pathToSelect = neighbour;
            m_model->slotDirectoryChanged(m_model->rootPath());
        }
        m_model->setSuspended(false);
    }
}

// Returns proxy indexes, one for each selected row. Reading the list view is enough because
// setModel() makes both views share its selection model.
QModelIndexList tcDialogFile::selectedItems() const
{
    QModelIndexList items;
    // The list view selects single cells, the details view whole rows.
    if (QItemSelectionModel* selection = m_viewList->selectionModel()) {
        for (const QModelIndex& index : selection->selectedIndexes()) {
            // A row selected in the details view has one index per column; keeping column 0 counts
            // it once.
            if (index.column() == 0)
                items.append(index);
        }
    }
    return items;
}

// --- events --------------------------------------------------------------------------

bool tcDialogFile::eventFilter(QObject* watched, QEvent* event)
{
    QAbstractItemView* view = nullptr;
    for (QAbstractItemView* candidate : {static_cast<QAbstractItemView*>(m_viewList), static_cast<QAbstractItemView*>(m_viewDetails)}) {
        if (watched == candidate || watched == candidate->viewport())
            view = candidate;
    }
    const bool onViewport = view && watched == view->viewport();

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (view && !onViewport) {
            if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier) {
                slotBack();
                return false;
            }
            if (key->key() == Qt::Key_Delete) {
                QList<QPersistentModelIndex> sources;
                // Collected as persistent source indexes before anything is deleted, because
                // deleting changes the selection being read.
                for (const QModelIndex& index : selectedItems())
                    sources.append(QPersistentModelIndex(m_proxy->mapToSource(index)));
                deleteEntries(sources);
                return true;
            }
            if (key->modifiers() == Qt::AltModifier) {
                switch (key->key()) {
                case Qt::Key_Left:
                    slotBack();
                    return true;
                case Qt::Key_Right:
                    slotForward();
                    return true;
                case Qt::Key_Up:
                    slotUp();
                    return true;
                default:
                    break;
                }
            }
        } else if (watched == m_linePath) {
            if (enter) {
                slotPathEditActionGoTriggered(false);
                // Consumed, since Enter would otherwise go on to the dialog and press the default
                // button.
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                m_buttonEditPath->setChecked(false);
                // Escape closes the path line here; passed on, it would cancel the whole dialog.
                return true;
            }
        } else if (watched == m_lineFileName && enter) {
            // A typed folder is entered before the key reaches the accept button.
            for (const QString& name : splitNames(m_lineFileName->text())) {
                if (QFileInfo(resolvePath(name)).isDir()) {
                    checkName(name);
                    return true;
                }
            }
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (onViewport) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::BackButton) {
                slotBack();
                return true;
            }
            if (mouse->button() == Qt::ForwardButton) {
                slotForward();
                return true;
            }
            // A press beside the items drops the pick and then still reaches the view.
            if (!view->indexAt(mouse->pos()).isValid()) {
                view->clearSelection();
                clearPick();
            }
        }
        break;
    case QEvent::ContextMenu:
        if (onViewport) {
            // The event comes from the viewport, so its position is in the coordinates that
            // indexAt() and the mapping to the screen expect.
            showContextMenu(view, static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
        break;
    case QEvent::ChildRemoved:
        // An in-place editor closed: the listing may be rebuilt again.
        if (onViewport && m_model && m_model->isSuspended())
            m_model->setSuspended(false);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Vek
