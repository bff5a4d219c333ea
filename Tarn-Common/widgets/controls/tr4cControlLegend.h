#pragma once

#include <QGroupBox>

class QGridLayout;
class QLabel;

namespace Vek {

// What the connection diagram's LED colours mean: six rows of a colour
// picture and its text.
class tr4cControlLegend : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int RowCount = 6;

    explicit tr4cControlLegend(QWidget* parent = nullptr);

    void retranslate();

    QLabel* pictureLabel(int iRow) const { return m_pictures[iRow]; }
    QLabel* textLabel(int iRow) const { return m_texts[iRow]; }
    // The LED picture of the row's colour.
    static QString picturePath(int iRow);

private:
    QGridLayout* m_layout = nullptr;
    QLabel* m_pictures[RowCount] = {};
    QLabel* m_texts[RowCount] = {};
};

} // namespace Vek
