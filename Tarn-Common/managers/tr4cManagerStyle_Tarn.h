#pragma once

#include "Tarn-Common/managers/tr4cManagerStyle.h"

namespace Vek {

// The configuration application's dark look with the orange accent. The
// palette lists are built once and owned here; style sheets are read from
// the resources at every call, nothing is cached.
class tr4cManagerStyle_Tarn : public tr4cManagerStyle
{
    Q_OBJECT
public:
    explicit tr4cManagerStyle_Tarn(QObject* parent);
    ~tr4cManagerStyle_Tarn() override;

    QColor highlightColor() override;

#define TR4C_OVERRIDE_PALETTE(name) QList<tcPaletteItem*>& name() override;
    TR4C_STYLE_PALETTES(TR4C_OVERRIDE_PALETTE)
#undef TR4C_OVERRIDE_PALETTE

#define TR4C_OVERRIDE_STYLE_SHEET(name, file) QString name() override;
    TR4C_STYLE_SHEETS(TR4C_OVERRIDE_STYLE_SHEET)
#undef TR4C_OVERRIDE_STYLE_SHEET

private:
#define TR4C_PALETTE_MEMBER(name) QList<tcPaletteItem*> m_##name;
    TR4C_STYLE_PALETTES(TR4C_PALETTE_MEMBER)
#undef TR4C_PALETTE_MEMBER
};

} // namespace Vek
