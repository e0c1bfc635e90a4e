#pragma once
// Status payloads and report bodies of the Orvik framed by hand from the documented layouts, and
// a device model whose UI work waits on a manual queue.
#include "devices/orvik/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace OrvikTests
{

using TestSupport::Bytes;

// Flags, the 116-byte generation table (types 0 to 112, all 0 unless given), then the 96-byte
// block: the raw meters (255: silence unless given) and two unused bytes.
inline Bytes StatusPayload(std::uint32_t flags, const Bytes& meters = {}, Bytes generations = {})
{
    Bytes b{static_cast<std::uint8_t>(flags), static_cast<std::uint8_t>(flags >> 8),
            static_cast<std::uint8_t>(flags >> 16), static_cast<std::uint8_t>(flags >> 24)};
    generations.resize(116, 0);
    b.insert(b.end(), generations.begin(), generations.end());
    Bytes block(96, 0xFF);
    for (std::size_t i = 0; i < meters.size() && i < 96; ++i)
        block[i] = meters[i];
    b.insert(b.end(), block.begin(), block.end());
    return b;
}

// An assignments report: u16 count, then the u16 locations.
inline Bytes Assignments(const std::vector<std::uint16_t>& locations)
{
    Bytes b;
    b.reserve(2 + 2 * locations.size());
    for (const std::size_t v : {locations.size()})
    {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    for (const std::uint16_t l : locations)
    {
        b.push_back(static_cast<std::uint8_t>(l));
        b.push_back(static_cast<std::uint8_t>(l >> 8));
    }
    return b;
}

// An Orvik whose reports run on a thread of their own, as the receive thread does, and whose UI
// work waits until the test runs it.
class Recorder
{
public:
    explicit Recorder(bool isFake = false)
        : device(TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint(),
                                           Vt::Products::HipType::Bhip, isFake),
                 hub)
    {
        Vt::Common::UiContext::Initialise(dispatcher);
    }
    ~Recorder() { Vt::Common::UiContext::Initialise(nullptr); }

    Devices::Orvik::Models::Impl::DeviceState& State() { return device.DeviceState(); }

    template <typename Work> void OffUi(Work work) { std::thread(work).join(); }
    void Status(const Bytes& payload)
    {
        OffUi([&] { State().StatusReceiver().ParsePayload(payload); });
    }
    void Report(std::uint8_t type, std::uint8_t generation, const Bytes& payload)
    {
        OffUi([&] { State().ParseReport(type, generation, payload); });
    }
    void RunUi() { dispatcher->RunAll(); }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<Platform::ManualDispatcher> dispatcher = std::make_shared<Platform::ManualDispatcher>();
    Devices::Orvik::Models::Impl::Device device;
};

} // namespace OrvikTests
