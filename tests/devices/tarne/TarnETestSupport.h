#pragma once
// A TarnE device over a hub without sockets, the events it raises on a manual UI queue, and
// status payloads and Settings reports framed by hand from the documented layouts.
#include "devices/tarne/models/ReportArgs.h"
#include "devices/tarne/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <array>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace Devices::TarnE::Models
{

inline void PrintTo(const ReportArgs& a, std::ostream* os)
{
    *os << "{op " << static_cast<int>(a.opcode) << ", " << static_cast<int>(a.index) << ", " << a.value
        << "}";
}

} // namespace Devices::TarnE::Models

namespace TarnETests
{

using Devices::TarnE::Models::ReportArgs;
using TestSupport::Bytes;
using Op = ReportArgs::Opcode;

inline ReportArgs Ev(Op opcode, std::uint8_t index, std::uint16_t value)
{
    return {opcode, index, value};
}

// u32 flags (bits 2-9 receive locks of pairs 0-7, bit 10 transmit lock), a generation byte per
// report type 0-4 and 3 padding bytes, then 32 meter bytes (255 = silence).
struct StatusPayload
{
    Bytes bytes = Bytes(44, 0);
    StatusPayload() { std::fill(bytes.begin() + 12, bytes.end(), 0xFF); }
    StatusPayload& Flags(std::uint32_t flags)
    {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[i] = static_cast<std::uint8_t>(flags >> (8 * i));
        return *this;
    }
    StatusPayload& Generation(std::size_t type, std::uint8_t g) { return bytes[4 + type] = g, *this; }
    StatusPayload& Meter(std::size_t i, std::uint8_t raw) { return bytes[12 + i] = raw, *this; }
};

// Report type 4, 16 bytes: u16 choices, clock source, DAC level, 8 receive rates, transmit
// rate, selection bits, 2 reserved bytes.
struct SettingsReport
{
    Bytes bytes = Bytes(16, 0);
    SettingsReport& Choices(std::uint16_t word)
    {
        bytes[0] = static_cast<std::uint8_t>(word);
        bytes[1] = static_cast<std::uint8_t>(word >> 8);
        return *this;
    }
    SettingsReport& ClockSource(std::uint8_t v) { return bytes[2] = v, *this; }
    SettingsReport& DacLevel(std::uint8_t v) { return bytes[3] = v, *this; }
    SettingsReport& RxSrate(std::size_t pair, std::uint8_t v) { return bytes[4 + pair] = v, *this; }
    SettingsReport& TxSrate(std::uint8_t v) { return bytes[12] = v, *this; }
    SettingsReport& Selections(std::uint8_t bits) { return bytes[13] = bits, *this; }
};

// A TarnE with its events on a manual UI queue: report events, and the lock events as
// {locks} and {tx} lists.
class Recorder
{
public:
    Recorder()
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        auto& state = device.DeviceState();
        m_report =
            state.FunctionState().OnReport().Subscribe([this](const ReportArgs& a) { events.push_back(a); });
        m_rx = state.StatusReceiver().OnRxLocks().Subscribe([this](std::uint8_t l) { rxLocks.push_back(l); });
        m_tx = state.StatusReceiver().OnTxLock().Subscribe([this](bool l) { txLocks.push_back(l); });
    }
    ~Recorder() { Vt::Common::UiContext::Initialise(nullptr); }

    // Runs work as the network receive thread does, then the UI queue.
    template <typename Work> void OffUi(Work work)
    {
        std::thread(work).join();
        m_dispatcher->RunAll();
    }
    void Status(const StatusPayload& payload)
    {
        OffUi([&] { device.DeviceState().StatusReceiver().ParsePayload(payload.bytes); });
    }
    std::vector<ReportArgs> Report(std::uint8_t generation, const Bytes& payload, std::uint8_t type = 4)
    {
        OffUi([&] { device.DeviceState().ParseReport(type, generation, payload); });
        return Take();
    }
    std::vector<ReportArgs> Take() { return std::exchange(events, {}); }
    void Clear()
    {
        events.clear();
        rxLocks.clear();
        txLocks.clear();
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    Devices::TarnE::Models::Impl::Device device{
        TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint()), hub};
    std::vector<ReportArgs> events;
    std::vector<std::uint8_t> rxLocks;
    std::vector<bool> txLocks;

private:
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    Vt::Lib::Subscription m_report;
    Vt::Lib::Subscription m_rx;
    Vt::Lib::Subscription m_tx;
};

} // namespace TarnETests
