#pragma once
#include "vt/network/Datagram.h"

namespace Vt::Network
{

// Takes the datagrams of one source address from the hub, on the I/O thread.
class IUdpReceiver
{
public:
    virtual ~IUdpReceiver() = default;
    virtual void OnReceived(const Datagram& datagram) = 0;
};

} // namespace Vt::Network
