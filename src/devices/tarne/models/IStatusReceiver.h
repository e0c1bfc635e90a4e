#pragma once
// The AES3 locks read from each status packet's flags, as events on the UI thread.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::TarnE::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // Bit p: pair p's AES3 receiver is locked. Raised when a receive lock bit changed, or
    // after InvalidateCache, with the flags of the status that raised it.
    virtual const Vt::Lib::Event<std::uint8_t>& OnRxLocks() const = 0;
    // The AES3 transmitter is locked; raised as OnRxLocks is, for the transmit lock bit.
    virtual const Vt::Lib::Event<bool>& OnTxLock() const = 0;
    // The next status raises both lock events and asks for every report again.
    virtual void InvalidateCache() = 0;
};

} // namespace Devices::TarnE::Models
