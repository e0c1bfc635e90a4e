#pragma once
// Base of view models and shown model objects: SetAndNotify stores a new value and raises
// PropertyChanged with the property name, once, only when the value really changed.
#include "vt/lib/ChangeTracker.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace Vt::Lib
{

class Notifier : public ChangeTracker, public virtual INotifyPropertyChanged
{
public:
    Notifier() = default;
    Notifier(const Notifier&) = default;
    Notifier& operator=(const Notifier&) = default;
    ~Notifier() override = default;

    PropertyChangedEvent& PropertyChanged() const override { return m_propertyChanged; }

    // Returns whether the value changed; raises PropertyChanged(name) when it did.
    template <typename T> bool SetAndNotify(T& dst, std::type_identity_t<T> value, std::string_view name)
    {
        if (!SetIfDifferent(dst, std::move(value)))
            return false;
        NotifyChanged(name);
        return true;
    }

    template <typename T>
    bool SetRefAndNotify(std::shared_ptr<T>& dst, std::shared_ptr<T> value, std::string_view name)
    {
        if (!SetIfRefDifferent(dst, std::move(value)))
            return false;
        NotifyChanged(name);
        return true;
    }

    // Raises PropertyChanged(name) unconditionally (several fields changed at once, or a
    // computed property's inputs changed).
    void NotifyChanged(std::string_view name) const { m_propertyChanged.Raise(name); }

private:
    mutable PropertyChangedEvent m_propertyChanged;
};

} // namespace Vt::Lib
