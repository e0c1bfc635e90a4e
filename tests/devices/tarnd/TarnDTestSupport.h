#pragma once
// TarnD devices over a hub without sockets, the events they raise on a manual UI queue, and
// status payloads and report payloads framed by hand from the documented layouts.
#include "devices/tarnd/models/ReportArgs.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace TarnDTests
{

using Devices::TarnD::Models::ReportArgs;
using TestSupport::Bytes;
using Op = ReportArgs::Opcode;

inline ReportArgs Ev(Op opcode, std::uint8_t index, std::uint16_t value)
{
    return {opcode, index, value};
}

} // namespace TarnDTests

namespace Devices::TarnD::Models
{

inline void PrintTo(const ReportArgs& a, std::ostream* os)
{
    *os << "{op " << static_cast<int>(a.opcode) << ", " << static_cast<int>(a.index) << ", " << a.value
        << "}";
}

} // namespace Devices::TarnD::Models

namespace TarnDTests
{

inline void PutLe(Bytes& b, std::size_t at, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The current firmware's status block: 32 meter bytes (255 = silence), AES3 lock bits at 32,
// selection bits at 33, two reserved bytes.
struct StatusBlock
{
    Bytes bytes = Bytes(36, 0);
    StatusBlock() { std::fill(bytes.begin(), bytes.begin() + 32, 0xFF); }
    StatusBlock& Meter(std::size_t i, std::uint8_t raw) { return bytes[i] = raw, *this; }
    StatusBlock& Locks(std::uint8_t bits) { return bytes[32] = bits, *this; }
    StatusBlock& Selections(std::uint8_t bits) { return bytes[33] = bits, *this; }
};

// The old firmware's status block: meters 0-31, gains 32-47, u32 modes at 48, pairings 52,
// locks 53, selections 54, u16 input choices at 56.
struct LegacyBlock
{
    Bytes bytes = Bytes(60, 0);
    LegacyBlock() { std::fill(bytes.begin(), bytes.begin() + 32, 0xFF); }
    LegacyBlock& Meter(std::size_t i, std::uint8_t raw) { return bytes[i] = raw, *this; }
    LegacyBlock& Gain(std::size_t c, std::uint8_t g) { return bytes[32 + c] = g, *this; }
    LegacyBlock& Modes(std::uint32_t word) { return PutLe(bytes, 48, word, 4), *this; }
    LegacyBlock& Pairings(std::uint8_t bits) { return bytes[52] = bits, *this; }
    LegacyBlock& Locks(std::uint8_t bits) { return bytes[53] = bits, *this; }
    LegacyBlock& Selections(std::uint8_t bits) { return bytes[54] = bits, *this; }
    LegacyBlock& Choices(std::uint16_t word) { return PutLe(bytes, 56, word, 2), *this; }
};

// u32 flags, one generation byte per report type (table padded to 4 bytes), then the block.
inline Bytes StatusPayload(const Bytes& block, Bytes generations, std::size_t tableSize)
{
    Bytes b(4, 0);
    generations.resize(tableSize, 0);
    b.insert(b.end(), generations.begin(), generations.end());
    b.insert(b.end(), block.begin(), block.end());
    return b;
}

// Report type 4: u16 choices (two bits per pair), two reserved bytes.
inline Bytes IoBoard(std::uint16_t choices)
{
    Bytes b(4, 0);
    PutLe(b, 0, choices, 2);
    return b;
}

// Report type 5: four gain bytes per channel (byte m: mode m), u32 modes at 64, pairings at 68.
struct MicInBoard
{
    Bytes bytes = Bytes(72, 0);
    MicInBoard& Gain(std::size_t channel, std::size_t mode, std::uint8_t g)
    {
        return bytes[4 * channel + mode] = g, *this;
    }
    MicInBoard& Modes(std::uint32_t word) { return PutLe(bytes, 64, word, 4), *this; }
    MicInBoard& Pairings(std::uint8_t bits) { return bytes[68] = bits, *this; }
};

// A device of either kind with its change events on a manual UI queue.
template <typename TDevice> class Recorder
{
public:
    explicit Recorder(bool isFake = false)
        : device(TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint(),
                                           Vt::Products::HipType::Bhip, isFake),
                 hub)
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        m_changed = device.DeviceState().OnChanged().Subscribe([this](const ReportArgs& a)
                                                               { m_events.push_back(a); });
        m_missing = device.DeviceState().StatusReceiver().OnReportMissing().Subscribe(
            [this](std::int32_t type) { m_missingTypes.push_back(type); });
    }
    ~Recorder() { Vt::Common::UiContext::Initialise(nullptr); }

    // Runs work as the network receive thread does, then the UI queue; returns the events.
    template <typename Work> std::vector<ReportArgs> OffUi(Work work)
    {
        std::thread(work).join();
        return Take();
    }
    std::vector<ReportArgs> Status(const Bytes& payload)
    {
        return OffUi([&] { device.DeviceState().StatusReceiver().ParsePayload(payload); });
    }
    std::vector<ReportArgs> Report(std::uint8_t type, std::uint8_t generation, const Bytes& payload)
    {
        return OffUi([&] { device.DeviceState().ParseReport(type, generation, payload); });
    }
    std::vector<ReportArgs> Take()
    {
        m_dispatcher->RunAll();
        return std::exchange(m_events, {});
    }
    std::vector<std::int32_t> TakeMissing() { return std::exchange(m_missingTypes, {}); }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    TDevice device;

private:
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::vector<ReportArgs> m_events;
    std::vector<std::int32_t> m_missingTypes;
    Vt::Lib::Subscription m_changed;
    Vt::Lib::Subscription m_missing;
};

} // namespace TarnDTests
