#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace Vek {

class tcPaletteItem;

// The signal readout that the signal and genlock controls share: below
// their row 0 a 10-pixel gap, then format, resolution, frame rate and scan
// mode, each a caption and a value label.
class tr4cControlReadout
{
public:
    enum Row { Format, Resolution, Fps, Mode, RowCount };

    // Builds the labels into rows 1 to 5 of the owner's grid; the layout's
    // margins and spacing are set here too.
    void build(QWidget* owner, QGridLayout* layout);
    // The owner's translated captions, in row order.
    void setCaptions(const QString& rFormat, const QString& rResolution, const QString& rFps, const QString& rMode);
    void setValues(const QString& rFormat, const QString& rResolution, const QString& rMode, const QString& rFps);
    // The palette list on all eight labels.
    void applyPalette(const QList<tcPaletteItem*>& rItems);

    QLabel* caption(int iRow) const { return m_captions[iRow]; }
    QLabel* value(int iRow) const { return m_values[iRow]; }

private:
    QLabel* m_captions[RowCount] = {};
    QLabel* m_values[RowCount] = {};
};

} // namespace Vek
