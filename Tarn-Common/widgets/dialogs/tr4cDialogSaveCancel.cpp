/*
 * Provides the frame for small dialogs in two steps: the constructor makes the grid and an empty
 * control row, and addButtons() later puts the buttons beneath it.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogSaveCancel.h"

#include "common/utils/tcPointerChecker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace Vek {

tr4cDialogSaveCancel::tr4cDialogSaveCancel(QWidget* parent) : tcDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    tcPointerChecker checker(this);
    checker.add(m_grid);
    checker.add(m_row);
    m_grid = new QGridLayout(this);
    // Created without a parent; addLayout() below hands it to the grid, which then owns it.
    m_row = new QHBoxLayout();
    checker.check();

    m_grid->addLayout(m_row, 0, 0, 1, 4);
}

void tr4cDialogSaveCancel::addButtons()
{
    tcPointerChecker checker(this);
    checker.add(m_save);
    checker.add(m_cancel);
    m_save = new QPushButton(this);
    m_cancel = new QPushButton(this);
    checker.check();

    m_grid->addWidget(m_save, 1, 1);
    m_grid->addWidget(m_cancel, 1, 2);
    m_save->setMinimumHeight(30);
    m_cancel->setMinimumHeight(30);
    // Fixed, so a derived dialog's row must fit into 600 by 100 together with the buttons.
    setFixedSize(600, 100);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace Vek
