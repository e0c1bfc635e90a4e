#pragma once
// The payloads of the commands a device sent through a hub without sockets since the last call (its
// polls and report queries left out); the hub's record is cleared.
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"

#include <vector>

namespace TestSupport
{

inline std::vector<Bytes> TakeCommands(FakeHub& hub)
{
    std::vector<Bytes> payloads;
    for (const auto& s : hub.sent)
    {
        if (s.bytes.size() > 10 && s.bytes[10] == WSetControl)
            payloads.push_back(Payload(s.bytes));
    }
    hub.sent.clear();
    return payloads;
}

} // namespace TestSupport
