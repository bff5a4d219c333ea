#pragma once

#include <type_traits>
#include <utility>

namespace Vek {

// The one way to edit an item of a model: look the node up under the
// locker (Locker::model(), find(Model&) returning the node), then, once
// the locker is gone, read, set and commit it. A commit replaces the node
// and fires the model's signals, whose slots may lock again, so neither
// runs under the locker. Model and node are null when missing.
class tcUtilsModelEdit
{
public:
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
