/*
 * Edits an IPv4 address in four line edits, one for each octet. setAddress() fills the fields from
 * the dotted text and address() joins them again. While typing, slotTextChanged() moves the focus
 * on after a third digit, and the event filter moves it back on Backspace in an empty field.
 * signalAddressChanged goes out for each field that changes, so setting a whole address can emit
 * it up to four times, with old and new octets mixed in between.
 */
#include "common/widgets/controls/tcEditIPv4.h"

#include "common/utils/tcPointerChecker.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace Vek {

namespace {

// Qt's own validator lets "256" through as intermediate input (it has no
// more digits than 255), which would leave an unreadable address.
class OctetValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    State validate(QString& rInput, int& rPosition) const override
    {
        const State state = QIntValidator::validate(rInput, rPosition);
        // With the range 0 to 255, "25" is acceptable, while "256" comes back as intermediate and
        // is made invalid, so the line edit refuses the third digit. Empty input stays
        // intermediate, so a field can still be cleared.
        if (state == Intermediate && !rInput.isEmpty())
            return Invalid;
        return state;
    }
};

} // namespace

tcEditIPv4::tcEditIPv4(QWidget* parent) : QWidget(parent)
{
    QHBoxLayout* layout = nullptr;
    QIntValidator* validators[4] = {};
    tcPointerChecker checker(this);
    checker.add(layout);
    for (int i = 0; i < 4; ++i) {
        checker.add(m_edits[i]);
        checker.add(validators[i]);
    }
    layout = new QHBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_edits[i] = new QLineEdit(this);
        validators[i] = new OctetValidator(this);
    }
    checker.check();

    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(m_edits[i]);
        validators[i]->setRange(0, 255);
        m_edits[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_edits[i]->setValidator(validators[i]);
        m_edits[i]->installEventFilter(this);
        connect(m_edits[i], &QLineEdit::textChanged, this, &tcEditIPv4::slotTextChanged);
    }
}

QHostAddress tcEditIPv4::address() const
{
    int octets[4];
    for (int i = 0; i < 4; ++i)
        octets[i] = m_edits[i]->text().toInt(nullptr, 10);
    return QHostAddress(
            QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]));
}

void tcEditIPv4::setAddress(const QHostAddress& rAddress)
{
    static const QRegularExpression dottedQuad(QStringLiteral("(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})"));
    // A null address prints as empty text, which has no match, so all four fields are cleared.
    const QRegularExpressionMatch match = dottedQuad.match(rAddress.toString());
    for (int i = 0; i < 4; ++i)
        m_edits[i]->setText(match.hasMatch() ? match.captured(i + 1) : QString());
}

bool tcEditIPv4::hasEmptyField() const
{
    for (QLineEdit* edit : m_edits) {
        if (edit->text().isEmpty())
            return true;
    }
    return false;
}

void tcEditIPv4::slotTextChanged(const QString& rText)
{
    if (rText.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            // The cursor must stand behind the third digit, so an edit in the middle of a field
            // keeps the focus there. The loop leaves out the fourth field, which has no next one.
            if (sender() == m_edits[i] && m_edits[i]->cursorPosition() == 3) {
                m_edits[i + 1]->setFocus(Qt::OtherFocusReason);
                m_edits[i + 1]->setCursorPosition(0);
                emit signalAddressChanged();
                return;
            }
        }
    }
    emit signalAddressChanged();
}

bool tcEditIPv4::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched && pEvent && pEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Backspace) {
        // Ends before the first field, which has none to its left. The cursor goes to the end of
        // the field on the left, so the next Backspace deletes its last digit.
        for (int i = 3; i > 0; --i) {
            if (pWatched == m_edits[i] && m_edits[i]->text().isEmpty()) {
                m_edits[i - 1]->setFocus(Qt::OtherFocusReason);
                m_edits[i - 1]->end(false);
                break;
            }
        }
    }
    // Never consumed: the Backspace still reaches its own field.
    return QWidget::eventFilter(pWatched, pEvent);
}

} // namespace Vek
