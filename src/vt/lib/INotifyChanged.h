#pragma once
// A single coarse Changed event whose argument says which part changed.
#include "vt/lib/Event.h"

namespace Vt::Lib
{

template <typename TArgs> class INotifyChanged
{
public:
    virtual ~INotifyChanged() = default;
    virtual Event<TArgs>& Changed() const = 0;
};

} // namespace Vt::Lib
