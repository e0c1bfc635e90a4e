#pragma once
// Status blocks and payloads of the Solvane framed by hand from the documented layouts, and a
// device model whose UI work waits on a manual queue.
#include "../solvanecommon/MixerTestDoubles.h"
#include "devices/solvane/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"
#include "vt/device/models/impl/Preset.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace SolvaneTests
{

using Devices::Solvane::Models::StatusArgs;
using TestSupport::Bytes;
using Op = StatusArgs::Opcode;

inline StatusArgs Ev(Op opcode, std::uint32_t voice, std::uint32_t value)
{
    return {opcode, voice, 0, value};
}

// The 144-byte block: V4 (protocol 4 and lower) or current layout.
struct StatusBlock
{
    // Silence on every meter (255: the lowest level), everything else 0.
    explicit StatusBlock(bool v4) : isV4(v4) { std::fill(bytes.begin(), bytes.begin() + 76, 0xFF); }

    bool isV4;
    Bytes bytes = Bytes(144, 0);

    StatusBlock& Meter(std::size_t i, std::uint8_t b) { return bytes[i] = b, *this; }
    // The voice's record: 2 bytes in V4, 3 in the current layout.
    StatusBlock& Input(std::size_t voice, const Bytes& record)
    {
        const std::size_t size = isV4 ? 2 : 3;
        for (std::size_t i = 0; i < size && i < record.size(); ++i)
            bytes[76 + size * voice + i] = record[i];
        return *this;
    }
    StatusBlock& Pot(std::size_t cluster, std::uint8_t volume, std::int8_t pan)
    {
        const std::size_t at = (isV4 ? 88 : 85) + 2 * cluster;
        bytes[at] = volume;
        bytes[at + 1] = static_cast<std::uint8_t>(pan);
        return *this;
    }
    StatusBlock& Leds(std::uint32_t word)
    {
        const std::size_t at = isV4 ? 84 : 140;
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
        return *this;
    }
};

// Every record an event raised, in order.
template <typename T> struct EventLog
{
    explicit EventLog(const Vt::Lib::Event<T>& event)
        : subscription(event.Subscribe([this](const T& a) { events.push_back(a); }))
    {
    }
    std::vector<T> Take() { return std::exchange(events, {}); }

    std::vector<T> events;
    Vt::Lib::Subscription subscription;
};

// Words laid out little-endian.
template <typename T> Bytes Words(std::initializer_list<T> words)
{
    Bytes b;
    for (const T w : words)
        for (std::size_t i = 0; i < sizeof(T); ++i)
            b.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return b;
}

// Flags (none), the 16-byte generation table (types 0 to 13, all 0 unless given), then
// the block.
inline Bytes StatusPayload(const StatusBlock& block, Bytes generations = {})
{
    Bytes b{0, 0, 0, 0};
    generations.resize(16, 0);
    b.insert(b.end(), generations.begin(), generations.end());
    b.insert(b.end(), block.bytes.begin(), block.bytes.end());
    return b;
}

// The 1184-byte mixer report body: nodes, trims, levels, mute words and pairing masks.
struct MixerBody
{
    Bytes bytes = Bytes(1184, 0);
    MixerBody& Node(std::size_t input, std::size_t bus, std::uint8_t v)
    {
        return bytes[0x84 + input + 32 * bus] = v, *this;
    }
    MixerBody& Trim(std::size_t input, std::uint8_t v) { return bytes[0x484 + input] = v, *this; }
    MixerBody& Level(std::size_t output, std::uint8_t v) { return bytes[0x48F + output] = v, *this; }
    MixerBody& BusMute(std::size_t bus, std::size_t input)
    {
        bytes[4 * bus + input / 8] |= static_cast<std::uint8_t>(1u << (input % 8));
        return *this;
    }
    MixerBody& InputMutes(std::uint16_t m) { return Le(0x80, m); }
    MixerBody& OutputMutes(std::uint16_t m) { return Le(0x82, m); }
    MixerBody& InputPairs(std::uint16_t m) { return Le(0x49C, m); }
    MixerBody& BusPairs(std::uint16_t m) { return Le(0x49E, m); }
    MixerBody& Le(std::size_t at, std::uint16_t m)
    {
        bytes[at] = static_cast<std::uint8_t>(m);
        bytes[at + 1] = static_cast<std::uint8_t>(m >> 8);
        return *this;
    }
};

using SolvaneCommonTests::FakeDisplayOptions;

// A Solvane of the given protocol whose status and reports run on a thread of their own, as the
// receive thread does, and whose UI work waits until the test runs it.
class Recorder
{
public:
    explicit Recorder(std::uint32_t protocolVersion = 5, bool isFake = false)
        : device(TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint(),
                                           Vt::Products::HipType::Bhip, isFake),
                 protocolVersion, hub)
    {
        Vt::Common::UiContext::Initialise(dispatcher);
        m_status = State().StatusReceiver().OnVoiceStatus().Subscribe([this](const StatusArgs& a)
                                                                      { events.push_back(a); });
        m_missing = State().StatusReceiver().OnReportMissing().Subscribe([this](std::int32_t type)
                                                                         { missing.push_back(type); });
    }
    ~Recorder() { Vt::Common::UiContext::Initialise(nullptr); }

    Devices::Solvane::Models::Impl::DeviceState& State() { return device.DeviceState(); }

    template <typename Work> void OffUi(Work work) { std::thread(work).join(); }
    // The status as the receive thread hands it over; the UI queue is not run.
    void Status(const Bytes& payload)
    {
        OffUi([&] { State().StatusReceiver().ParsePayload(payload); });
    }
    void Report(std::uint8_t type, std::uint8_t generation, const Bytes& payload)
    {
        OffUi([&] { State().ParseReport(type, generation, payload); });
    }
    // Every report as taken at generation 0, so a status of zero generations asks for none.
    void ConfirmReports()
    {
        for (std::int32_t type = 1; type < 14; ++type)
            State().StatusReceiver().ConfirmReportReceived(type, 0);
    }
    // Runs the UI queue; returns the voice events raised.
    std::vector<StatusArgs> Take()
    {
        dispatcher->RunAll();
        return std::exchange(events, {});
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<Platform::ManualDispatcher> dispatcher = std::make_shared<Platform::ManualDispatcher>();
    Devices::Solvane::Models::Impl::Device device;
    std::vector<StatusArgs> events;
    std::vector<std::int32_t> missing;

private:
    Vt::Lib::Subscription m_status;
    Vt::Lib::Subscription m_missing;
};

// Every state a preset block belongs to away from its defaults, as reports bring them: pots 1
// and 27 at (20, 3) and (1, -7), pot 5's settings 0x0009, label 6 "Producer" (the labels block
// then holds 104 bytes), input 3 on bus 0 at 12 and inputs 12 and 13 paired, output 1's pot 5,
// node 7's button 2, and the modes, links, DC pins, alerter and front inputs set.
inline void PopulateEveryState(Recorder& d)
{
    d.Status(StatusPayload(StatusBlock(false).Pot(0, 20, 3).Pot(26, 1, -7)));
    Bytes labels;
    for (int k = 0; k < 27; ++k)
    {
        const std::string text = k == 5 ? "Producer" : "L" + std::to_string(k);
        labels.push_back(static_cast<std::uint8_t>(text.size()));
        labels.insert(labels.end(), text.begin(), text.end());
    }
    d.Report(4, 1, labels);
    Bytes potSettings(56, 0);
    potSettings[8] = 0x09;
    d.Report(5, 1, potSettings);
    Bytes assignments(1048, 0);
    assignments[1036] = 5;
    d.Report(6, 1, assignments);
    d.Report(7, 1, Words<std::uint32_t>({0x12345678, 0x2468ACE, 0x1FFFFF}));
    Bytes links(216, 0);
    links[8 * 3] = 0x30;
    links[215] = 0x01;
    d.Report(8, 1, links);
    assignments[7] = 2;
    d.Report(9, 1, assignments);
    Bytes dc(88, 0);
    dc[0] = 0x5;
    dc[4] = 0x3A;
    dc[8 + 20] = 0x65;
    dc[72 + 12] = 0x81;
    d.Report(10, 1, dc);
    Bytes mixer(1184, 0);
    mixer[0x84 + 3] = 12;
    mixer[0x49C] = 1u << 6;
    d.Report(11, 1, mixer);
    Bytes alerter(60, 0);
    alerter[13] = 5;
    alerter[30] = 32;
    alerter[57] = 19;
    d.Report(12, 1, alerter);
    d.Report(13, 1, Bytes{10, 20, 30, 0x02, 0, 0, 0, 0, 0, 0, 0, 0});
    d.Take();
}

// The types and payload sizes of a preset's 13 blocks whose channel names and labels take the
// given bytes.
inline std::vector<std::pair<int, std::size_t>> PresetShape(std::size_t names, std::size_t labels)
{
    return {{0, 4},  {1, names}, {2, 1184}, {3, 1048},    {4, 12},  {5, 216}, {6, 1048},
            {7, 56}, {8, 56},    {9, 88},   {10, labels}, {11, 12}, {12, 60}};
}

// The data of a preset made from the state.
inline Bytes PresetData(Devices::Solvane::Models::Impl::DeviceState& state)
{
    const auto preset = state.SerialisePreset("show");
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : Bytes{};
}

} // namespace SolvaneTests
