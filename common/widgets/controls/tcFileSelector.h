#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Vek {

// One row: a caption, the chosen file's path (read-only), a browse button
// and a clear button (hidden). The buttons reach two virtual slots that do
// nothing here; a subclass decides what browsing and clearing mean. Children
// carry the object names "label", "lineedit", "button" and "buttonclear",
// by which dialogs style them.
class tcFileSelector : public QWidget
{
    Q_OBJECT
public:
    explicit tcFileSelector(QWidget* parent);

    void setPath(const QString& rPath);
    QString path() const;
    // The caption is the first text; none gives an empty caption.
    void setTexts(const QStringList& rTexts);

public slots:
    virtual void slotDialog();
    virtual void slotClear();

private:
    QHBoxLayout* m_layout;
    QLabel* m_label;
    QLineEdit* m_lineEdit;
    QToolButton* m_button;
    QToolButton* m_buttonClear;
};

} // namespace Vek
