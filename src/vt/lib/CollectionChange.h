#pragma once
// The collection-change notification of observable lists: what happened and at which index.
#include "vt/lib/Event.h"

#include <cstddef>

namespace Vt::Lib
{

struct CollectionChange
{
    enum class Kind
    {
        Add,    // an item now stands at index
        Remove, // the item that stood at index is gone
        Reset,  // the whole list changed (cleared); index is 0
    };
    Kind kind;
    std::size_t index;
};

using CollectionChangedEvent = Event<const CollectionChange&>;

class INotifyCollectionChanged
{
public:
    virtual ~INotifyCollectionChanged() = default;
    virtual CollectionChangedEvent& CollectionChanged() const = 0;
};

} // namespace Vt::Lib
