#pragma once
// The shared drawing context of all meters of one style: what a meter holds while it shows.
#include "vt/lib/Event.h"

#include <QSizeF>

namespace Vt::Controls
{

class IMeterContext
{
public:
    virtual ~IMeterContext() = default;

    // Raised when the context is no longer valid (the meter scale changed): acquire a new one.
    virtual const Vt::Lib::Event<>& OnChanged() const = 0;
    // The size the meter wants, in device-independent pixels.
    virtual QSizeF Size() const = 0;
};

} // namespace Vt::Controls
