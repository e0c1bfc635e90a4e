#pragma once
// Change notification for a class that cannot derive from Notifier (a widget, an entry with
// another base): the class holds one and forwards its own PropertyChanged to it.
#include "vt/lib/ChangeTracker.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/TextCompare.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Vt::Lib
{

class OwnedNotifier : public ChangeTracker
{
public:
    explicit OwnedNotifier(const void* owner) : m_owner(owner) {}

    PropertyChangedEvent& PropertyChanged() const { return m_propertyChanged; }
    const void* Owner() const { return m_owner; }

    template <typename T> bool SetAndNotify(T& dst, std::type_identity_t<T> value, std::string_view name)
    {
        if (!SetIfDifferent(dst, std::move(value)))
            return false;
        NotifyChanged(name);
        return true;
    }

    // Text counts as unchanged when the system's text comparison finds the two equal.
    bool SetAndNotify(std::string& dst, std::string value, std::string_view name)
    {
        if (CompareText(dst, value) == 0)
            return false;
        dst = std::move(value);
        NotifyChanged(name);
        return true;
    }

    void NotifyChanged(std::string_view name) const { m_propertyChanged.Raise(name); }

private:
    const void* m_owner;
    mutable PropertyChangedEvent m_propertyChanged;
};

} // namespace Vt::Lib
