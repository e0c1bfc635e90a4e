#pragma once
// What view models expose to views for lists: read-only items plus collection and property
// change notifications ("Count" and "Item[]" after every change).
#include "vt/lib/CollectionChange.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstddef>
#include <vector>

namespace Vt::Lib
{

template <typename T>
class IReadOnlyObservableCollection : public virtual INotifyPropertyChanged,
                                      public virtual INotifyCollectionChanged
{
public:
    static constexpr const char* cCountProperty = "Count";
    static constexpr const char* cItemsProperty = "Item[]";

    virtual const std::vector<T>& Items() const = 0;

    std::size_t Count() const { return Items().size(); }
    const T& At(std::size_t index) const { return Items().at(index); }
};

} // namespace Vt::Lib
