#pragma once
#include "vt/network/IUdpReceiver.h"
#include "vt/network/IUdpSender.h"

#include <cstdint>
#include <memory>

namespace Vt::Network
{

class IUdpHub : public IUdpSender
{
public:
    // Routes the datagrams from ipBe (network order) to receiver. False for address 0 or an
    // address that already has a receiver (which keeps it). The hub holds the receiver weakly:
    // one that dies without unsubscribing simply stops receiving.
    virtual bool Subscribe(std::uint32_t ipBe, std::shared_ptr<IUdpReceiver> receiver) = 0;
    // Removes the entry of ipBe if it belongs to receiver. A delivery already under way on the
    // I/O thread may still reach the receiver; the hub keeps it alive until that returns.
    virtual void Unsubscribe(std::uint32_t ipBe, const IUdpReceiver* receiver) = 0;
};

} // namespace Vt::Network
