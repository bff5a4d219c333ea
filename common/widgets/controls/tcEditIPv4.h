#pragma once

#include <QHostAddress>
#include <QWidget>

class QLineEdit;

namespace Vek {

// One IPv4 address as four octet fields in a row. Three digits move the
// focus to the next field, Backspace in an empty field back to the end of
// the previous one. The address lives only in the four texts.
class tcEditIPv4 : public QWidget
{
    Q_OBJECT
public:
    explicit tcEditIPv4(QWidget* parent);

    // Empty or unreadable fields count as 0.
    QHostAddress address() const;
    // Anything without a dotted quad (a null address, IPv6) clears the fields.
    void setAddress(const QHostAddress& rAddress);
    // True when at least one of the four fields is empty.
    bool hasEmptyField() const;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void signalAddressChanged();

public slots:
    void slotTextChanged(const QString& rText);

private:
    QLineEdit* m_edits[4] = {};
};

} // namespace Vek
