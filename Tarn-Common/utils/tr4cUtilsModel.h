#pragma once

#include "common/models/tcUtilsModelEdit.h"
#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcPointerChecker.h"

#include <QPointer>
#include <QString>

namespace Vek {

class tcAbstractModelData;
class tcData;

// Paths, guarded replacements and signal observers shared by the models;
// lookup<Locker>() and edit<Locker>() are the models' one way to edit.
class tr4cUtilsModel : public tcUtilsModelEdit
{
public:
    // "Track:1"
    static QString trackPath(int track);
    // "Track:1/Frame:2"
    static QString trackChildPath(int track, const QString& elementName, int index);
    // "Track:1/MultiviewerView"
    static QString trackChildPath(int track, const QString& elementName);

    // Replaces the only child of the item's name by a copy of the item.
    // Refused (false, nothing changes) when the parent is missing or holds
    // no child or several children of that name: the tree keeps its shape.
    static bool replaceChild(tcData* parent, const tcData& item);
    // Replaces the child of the item's name at the index by a copy of the
    // item; refused when there is no such child.
    static bool replaceChildAt(tcData* parent, int index, const tcData& item);

    // Creates the observer of one element name unless it exists, re-emits
    // its notification as the model's signal and attaches it to the node at
    // the path (the root for an empty path) when that node exists.
    template <class Model>
    static void attachSignalObserver(Model* model, QPointer<tcObserverDataSignal>& observer,
                                     const QString& elementName, const QString& path, void (Model::*signal)())
    {
        if (!observer) {
            observer = new tcObserverDataSignal({elementName}, model);
            tcPointerChecker::checkPointer(model, observer.data());
        }
        QObject::connect(observer.data(), &tcObserverDataSignal::signalNotify, model, signal, Qt::UniqueConnection);
        attach(model, path, observer.data());
    }

    static void attach(const tcAbstractModelData* model, const QString& path, tcObserverDataSignal* observer);
};

} // namespace Vek
