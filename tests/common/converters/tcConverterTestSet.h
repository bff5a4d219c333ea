/*
 * Creates one converter of each listed type, owns them in a vector and enters them in a registry
 * that belongs to the set, so a test needs no application-wide registration. A test class holds
 * the set as a member: it is filled while the test object is built, before the first test function
 * runs. Tests then look a converter up by its type name as text, for instance "QColor" or
 * "Qt::PenStyle", and work through the abstract interface.
 */
#pragma once

// Every common converter, held by a registry of the test's own.
#include "common/converters/tcConverter_Bool.h"
#include "common/converters/tcConverter_Double.h"
#include "common/converters/tcConverter_Float.h"
#include "common/converters/tcConverter_Int.h"
#include "common/converters/tcConverter_QBrush.h"
#include "common/converters/tcConverter_QByteArray.h"
#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcConverter_QDate.h"
#include "common/converters/tcConverter_QFont.h"
#include "common/converters/tcConverter_QGradient.h"
#include "common/converters/tcConverter_QGradientStop.h"
#include "common/converters/tcConverter_QGradientStops.h"
#include "common/converters/tcConverter_QGradient_Spread.h"
#include "common/converters/tcConverter_QGradient_Type.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_QImage.h"
#include "common/converters/tcConverter_QInt64.h"
#include "common/converters/tcConverter_QList_UInt.h"
#include "common/converters/tcConverter_QLocale.h"
#include "common/converters/tcConverter_QLocale_Country.h"
#include "common/converters/tcConverter_QLocale_Language.h"
#include "common/converters/tcConverter_QLongLong.h"
#include "common/converters/tcConverter_QPen.h"
#include "common/converters/tcConverter_QPointF.h"
#include "common/converters/tcConverter_QRectF.h"
#include "common/converters/tcConverter_QSize.h"
#include "common/converters/tcConverter_QSizeF.h"
#include "common/converters/tcConverter_QString.h"
#include "common/converters/tcConverter_QStringList.h"
#include "common/converters/tcConverter_QUrl.h"
#include "common/converters/tcConverter_QVector3D.h"
#include "common/converters/tcConverter_Qt_BrushStyle.h"
#include "common/converters/tcConverter_Qt_PenCapStyle.h"
#include "common/converters/tcConverter_Qt_PenJoinStyle.h"
#include "common/converters/tcConverter_Qt_PenStyle.h"
#include "common/converters/tcConverter_Qt_SortOrder.h"
#include "common/converters/tcConverter_UInt.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"

#include <memory>
#include <vector>

namespace Vek {

// The vector of unique pointers makes the set impossible to copy, which also keeps a second
// registry from pointing at converters that another set owns.
class tcConverterTestSet
{
public:
    // Creation and registration are two passes: a converter added to the list below is registered
    // by the loop without further code, but its header must be included above.
    tcConverterTestSet()
    {
        // Each object is later deleted through a pointer to the abstract base, so that base needs
        // a virtual destructor.
        m_owned.emplace_back(new tcConverter_Bool);
        m_owned.emplace_back(new tcConverter_Double);
        m_owned.emplace_back(new tcConverter_Float);
        m_owned.emplace_back(new tcConverter_Int);
        m_owned.emplace_back(new tcConverter_QBrush);
        m_owned.emplace_back(new tcConverter_QByteArray);
        m_owned.emplace_back(new tcConverter_QColor);
        m_owned.emplace_back(new tcConverter_QDate);
        m_owned.emplace_back(new tcConverter_QFont);
        m_owned.emplace_back(new tcConverter_QGradient);
        m_owned.emplace_back(new tcConverter_QGradientStop);
        m_owned.emplace_back(new tcConverter_QGradientStops);
        m_owned.emplace_back(new tcConverter_QGradient_Spread);
        m_owned.emplace_back(new tcConverter_QGradient_Type);
        m_owned.emplace_back(new tcConverter_QHostAddress);
        m_owned.emplace_back(new tcConverter_QImage);
        m_owned.emplace_back(new tcConverter_QInt64);
        m_owned.emplace_back(new tcConverter_QList_UInt);
        m_owned.emplace_back(new tcConverter_QLocale);
        m_owned.emplace_back(new tcConverter_QLocale_Country);
        m_owned.emplace_back(new tcConverter_QLocale_Language);
        m_owned.emplace_back(new tcConverter_QLongLong);
        m_owned.emplace_back(new tcConverter_QPen);
        m_owned.emplace_back(new tcConverter_QPointF);
        m_owned.emplace_back(new tcConverter_QRectF);
        m_owned.emplace_back(new tcConverter_QSize);
        m_owned.emplace_back(new tcConverter_QSizeF);
        m_owned.emplace_back(new tcConverter_QString);
        m_owned.emplace_back(new tcConverter_QStringList);
        m_owned.emplace_back(new tcConverter_Qt_BrushStyle);
        m_owned.emplace_back(new tcConverter_Qt_PenCapStyle);
        m_owned.emplace_back(new tcConverter_Qt_PenJoinStyle);
        m_owned.emplace_back(new tcConverter_Qt_PenStyle);
        m_owned.emplace_back(new tcConverter_Qt_SortOrder);
        m_owned.emplace_back(new tcConverter_QUrl);
        m_owned.emplace_back(new tcConverter_QVector3D);
        m_owned.emplace_back(new tcConverter_UInt);
        m_owned.emplace_back(new tcConverter_tcMacAddress);
        // The registry gets plain pointers while the vector stays the owner, so the registry must
        // not delete them.
        for (const auto& converter : m_owned)
            m_registry.registerConverter(converter.get());
    }

    // The result may be null for a name that is not registered, so the tests check it with QVERIFY
    // before they use it.
    tcAbstractConverter* find(const QString& typeName) const { return m_registry.find(typeName); }
    const tcTrackerConverter& registry() const { return m_registry; }
    // Both this and the registry are handed out as const references, valid only as long as the set
    // itself.
    const std::vector<std::unique_ptr<tcAbstractConverter>>& converters() const { return m_owned; }

private:
    // Declared before the registry on purpose of lifetime: members are destroyed in reverse order,
    // so the registry goes first and does not outlive the converters it points to.
    std::vector<std::unique_ptr<tcAbstractConverter>> m_owned;
    tcTrackerConverter m_registry;
};

} // namespace Vek
