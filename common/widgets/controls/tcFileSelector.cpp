/*
 * Builds a row of caption, path field and two buttons, and forwards the clicks to virtual slots
 * whose bodies are empty here. The path is kept in the line edit's text, so setPath() and path()
 * need no field of their own. setTexts() replaces the caption that the constructor sets.
 */
#include "common/widgets/controls/tcFileSelector.h"

#include "common/utils/tcPointerChecker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Vek {

tcFileSelector::tcFileSelector(QWidget* parent) : QWidget(parent)
{
    // Registered ahead of the allocations and checked after them, before the first pointer is
    // used.
    tcPointerChecker checker(this);
    checker.add(m_layout);
    checker.add(m_label);
    checker.add(m_lineEdit);
    checker.add(m_button);
    checker.add(m_buttonClear);
    m_layout = new QHBoxLayout(this);
    m_label = new QLabel(this);
    m_lineEdit = new QLineEdit(this);
    m_button = new QToolButton(this);
    m_buttonClear = new QToolButton(this);
    checker.check();

    m_label->setObjectName(QStringLiteral("label"));
    m_label->setFixedWidth(80);
    m_lineEdit->setObjectName(QStringLiteral("lineedit"));
    m_lineEdit->setReadOnly(true);
    m_lineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setText(QStringLiteral("..."));
    m_button->setFixedSize(30, 30);
    m_buttonClear->setObjectName(QStringLiteral("buttonclear"));
    m_buttonClear->setFixedSize(30, 30);
    m_buttonClear->hide();

    m_layout->insertWidget(0, m_label);
    m_layout->insertWidget(1, m_lineEdit);
    m_layout->insertWidget(2, m_button);
    m_layout->insertWidget(3, m_buttonClear);

    // The lambda makes a virtual call at click time, so a subclass's slotDialog() runs although
    // the connection is made in the base constructor.
    connect(m_button, &QToolButton::clicked, this, [this]() { slotDialog(); });
    connect(m_buttonClear, &QToolButton::clicked, this, [this]() { slotClear(); });
    m_label->setText(tr("File:"));
}

void tcFileSelector::setPath(const QString& rPath)
{
    m_lineEdit->setText(rPath);
}

QString tcFileSelector::path() const
{
    return m_lineEdit->text();
}

void tcFileSelector::setTexts(const QStringList& rTexts)
{
    m_label->setText(rTexts.value(0));
}

void tcFileSelector::slotDialog() {}

void tcFileSelector::slotClear() {}

} // namespace Vek
