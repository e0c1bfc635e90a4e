#pragma once
// Base of model objects that raise one Changed(e) event instead of one per property; TArgs is
// usually an enumeration naming the part that changed.
#include "vt/lib/ChangeTracker.h"
#include "vt/lib/INotifyChanged.h"

#include <type_traits>

namespace Vt::Lib
{

template <typename TArgs> class ChangeNotifier : public ChangeTracker, public virtual INotifyChanged<TArgs>
{
public:
    ChangeNotifier() = default;
    ChangeNotifier(const ChangeNotifier&) = default;
    ChangeNotifier& operator=(const ChangeNotifier&) = default;
    ~ChangeNotifier() override = default;

    Event<TArgs>& Changed() const override { return m_changed; }

    // Returns whether the value changed; raises Changed(e) when it did.
    template <typename T> bool SetAndNotify(T& dst, std::type_identity_t<T> value, const TArgs& e)
    {
        if (!this->SetIfDifferent(dst, std::move(value)))
            return false;
        NotifyChanged(e);
        return true;
    }

    void NotifyChanged(const TArgs& e) const { m_changed.Raise(e); }

private:
    mutable Event<TArgs> m_changed;
};

} // namespace Vt::Lib
