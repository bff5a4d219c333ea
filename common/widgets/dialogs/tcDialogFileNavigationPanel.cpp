/*
 * Builds a row of tool buttons from one static table and turns each button's release into a
 * parameterless signal of the panel, so the buttons themselves stay private. The constructor walks
 * the table in stages: register the pointers, allocate, check, then configure. After that the
 * setters only enable single buttons or give them all one size; the panel keeps no navigation
 * state, so its owner has to push every change in.
 */
#include "common/widgets/dialogs/tcDialogFileNavigationPanel.h"

#include "common/utils/tcPointerChecker.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace Vek {

namespace {

using Signal = void (tcDialogFileNavigationPanel::*)();

// One button as data. Pointers to members name a slot in the class and not in one object, so the
// same static table serves each panel built.
struct ButtonRow
{
    QToolButton* tcDialogFileNavigationPanel::*member;
    const char* objectName;
    QStyle::StandardPixmap icon;
    Signal signal;
};

} // namespace

tcDialogFileNavigationPanel::tcDialogFileNavigationPanel(QWidget* parent) : QWidget(parent)
{
    // member, object name, icon, signal on release
    static const ButtonRow rows[] = {
        {&tcDialogFileNavigationPanel::m_buttonBack,      "toolbuttonback",      QStyle::SP_ArrowBack,             &tcDialogFileNavigationPanel::signalBack},
        {&tcDialogFileNavigationPanel::m_buttonForward,   "toolbuttonforward",   QStyle::SP_ArrowForward,          &tcDialogFileNavigationPanel::signalForward},
        {&tcDialogFileNavigationPanel::m_buttonUp,        "toolbuttonup",        QStyle::SP_FileDialogToParent,    &tcDialogFileNavigationPanel::signalUp},
        {&tcDialogFileNavigationPanel::m_buttonNewFolder, "toolbuttonnewfolder", QStyle::SP_FileDialogNewFolder,   &tcDialogFileNavigationPanel::signalNewFolder},
        {&tcDialogFileNavigationPanel::m_buttonDetails,   "toolbuttondetails",   QStyle::SP_FileDialogDetailedView, &tcDialogFileNavigationPanel::signalIconMode},
        {&tcDialogFileNavigationPanel::m_buttonList,      "toolbuttonlist",      QStyle::SP_FileDialogListView,    &tcDialogFileNavigationPanel::signalListMode},
    };
    // Pointers are registered before the allocations and checked after them; a new allocation
    // needs both its add() above and its place before check().
    auto* checker = new tcPointerChecker(this);
    QHBoxLayout* layout = nullptr;
    checker->add(layout);
    for (const ButtonRow& row : rows)
        checker->add(this->*row.member);
    layout = new QHBoxLayout(this);
    for (const ButtonRow& row : rows)
        this->*row.member = new QToolButton(this);
    checker->check();
    delete checker;

    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const ButtonRow& row : rows) {
        QToolButton* button = this->*row.member;
        button->setObjectName(QLatin1String(row.objectName));
        button->setIcon(style()->standardIcon(row.icon));
        // A click leaves the keyboard focus where it was, for example in a name field.
        button->setFocusPolicy(Qt::NoFocus);
        // The order of the table is the order of the buttons in the row.
        layout->addWidget(button);
        connect(button, &QToolButton::released, this, row.signal);
    }
}

void tcDialogFileNavigationPanel::setBackEnabled(bool bEnabled)
{
    m_buttonBack->setEnabled(bEnabled);
}

void tcDialogFileNavigationPanel::setForwardEnabled(bool bEnabled)
{
    m_buttonForward->setEnabled(bEnabled);
}

void tcDialogFileNavigationPanel::setUpEnabled(bool bEnabled)
{
    m_buttonUp->setEnabled(bEnabled);
}

void tcDialogFileNavigationPanel::setNewFolderEnabled(bool bEnabled)
{
    m_buttonNewFolder->setEnabled(bEnabled);
}

void tcDialogFileNavigationPanel::setButtonsFixedSize(const QSize& size)
{
    // This list is separate from the constructor's table, so a new button has to be entered in
    // both.
    for (QToolButton* button : {m_buttonBack, m_buttonForward, m_buttonUp, m_buttonNewFolder, m_buttonDetails, m_buttonList})
        button->setFixedSize(size);
}

} // namespace Vek
