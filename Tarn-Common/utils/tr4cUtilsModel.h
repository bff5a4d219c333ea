#pragma once

#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcPointerChecker.h"

#include <QPointer>
#include <QString>

#include <type_traits>
#include <utility>

namespace Vek {

class tcAbstractModelData;
class tcData;

// Paths, guarded replacements and signal observers shared by the models.
class tr4cUtilsModel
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

    // The one way to edit an item of a model: look the node up under the
    // locker (Locker::model(), find(Model&) returning the node), then, once
    // the locker is gone, read, set and commit it. A commit replaces the
    // node and fires the model's signals, whose slots may lock again, so
    // neither runs under the locker. Model and node are null when missing.
    template <class Locker, class Find>
    static auto lookup(Find find)
    {
        using Model = std::remove_pointer_t<decltype(Locker::model())>;
        Locker locker;
        Model* model = Locker::model();
        decltype(find(*model)) node = model ? find(*model) : nullptr;
        return std::make_pair(model, node);
    }

    // Looks up as above and, when model and node exist, lets write(Model&,
    // Node&) set the node and commit it. False when nothing was written.
    template <class Locker, class Find, class Write>
    static bool edit(Find find, Write write)
    {
        const auto found = lookup<Locker>(find);
        if (!found.first || !found.second)
            return false;
        write(*found.first, *found.second);
        return true;
    }
};

} // namespace Vek
