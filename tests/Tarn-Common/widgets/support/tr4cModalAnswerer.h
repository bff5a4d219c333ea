/*
 * A 10 ms timer drives the answering, so it needs a running event loop, which a box's own exec()
 * supplies while the test is blocked in it. Each tick looks at the active modal widget, records it
 * if it is a message box not met before, then closes it through a button or a rejection.
 * Destroying the last copy of the answerer stops the timer.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace Vek {

// Answers modal message boxes without a person: polls for the active modal
// widget and clicks the chosen button, noting what the box showed.
class tr4cModalAnswerer
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        bool hasDefaultButton = false;
        // Entries outlive their boxes, so this turns null once the parent is destroyed.
        QPointer<QWidget> parent;
        bool modal = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // Answers every box that opens from now on with the button.
    explicit tr4cModalAnswerer(QMessageBox::StandardButton eAnswer) : m_state(std::make_shared<State>())
    {
        m_state->answer = eAnswer;
        // The raw pointer is enough because the timer dies with the state; a captured shared
        // pointer would form a cycle.
        QObject::connect(&m_state->timer, &QTimer::timeout, [state = m_state.get()]() { state->poll(); });
        m_state->timer.start(10);
    }

    void setAnswer(QMessageBox::StandardButton eAnswer) { m_state->answer = eAnswer; }
    int count() const { return m_state->seen.size(); }
    const QList<Seen>& seen() const { return m_state->seen; }

private:
    struct State
    {
        QTimer timer;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        QList<Seen> seen;

        void poll()
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            // Marked before the click, so a box still active at the next tick is not counted
            // twice.
            box->setProperty("answered", true);
            Seen entry;
            entry.title = box->windowTitle();
            entry.text = box->text();
            entry.buttons = box->standardButtons();
            entry.hasDefaultButton = box->defaultButton() != nullptr;
            entry.parent = box->parentWidget();
            entry.modal = box->isModal();
            entry.icon = box->icon();
            seen.append(entry);
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        }
    };

    std::shared_ptr<State> m_state;
};

} // namespace Vek
