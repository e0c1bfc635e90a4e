#pragma once
// What a view binds to: an event raised with the name of the property that changed.
#include "vt/lib/Event.h"

#include <string_view>

namespace Vt::Lib
{

// Handlers receive the property name; it is valid during the call only.
using PropertyChangedEvent = Event<std::string_view>;

// Interfaces that extend this one derive from it virtually, so that a class deriving from
// Notifier and such an interface has one PropertyChanged.
class INotifyPropertyChanged
{
public:
    // The name raised for "every property changed"; a binding to it follows only that.
    static constexpr const char* cAllProperties = "";

    virtual ~INotifyPropertyChanged() = default;
    virtual PropertyChangedEvent& PropertyChanged() const = 0;
};

} // namespace Vt::Lib
