#pragma once
// One reusable operation object of the socket layer: it carries what one outstanding receive
// or send needs (the buffer, the remote end point, the bytes of a send that could not leave at
// once). Objects are pooled by SaeaPool and belong to one operation at a time.
#include "platform/DatagramSocket.h"
#include "vt/lib/NativeBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vt::Network
{

class SocketOperation
{
public:
    // The receive buffer (the operation's user token while it is attached to a receive).
    std::unique_ptr<Lib::NativeBuffer> buffer;
    // A copy of a send's bytes, kept until the send has completed on the I/O thread.
    std::vector<std::uint8_t> pendingSend;
    Platform::SocketAddress remote;

    // Detaches everything before the object goes back to the pool.
    void Clear()
    {
        buffer.reset();
        pendingSend.clear();
        remote = {};
    }
};

} // namespace Vt::Network
