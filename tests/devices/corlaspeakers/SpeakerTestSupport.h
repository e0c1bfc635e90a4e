#pragma once
// Speakers of either model over a hub without sockets, the codes their state objects raise on a
// manual UI queue, and status and report payloads framed by hand from the documented layouts.
#include "devices/corla/DeviceDefs.h"
#include "devices/corlab/DeviceDefs.h"
#include "devices/corlaspeakers/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace CorlaTests
{

using Devices::CorlaSpeakers::Models::SpeakerModel;
using TestSupport::Bytes;
namespace Models = Devices::CorlaSpeakers::Models;

struct ModelCase
{
    const char* name;
    const SpeakerModel& model;
    bool isCorlaB;
};

inline const std::vector<ModelCase> cModels{{"Corla", Devices::Corla::DeviceDefs::Model, false},
                                            {"CorlaB", Devices::CorlaB::DeviceDefs::Model, true}};

inline void PutLe(Bytes& b, std::size_t at, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The 36-byte report: u32 flags at 0, u32 EQ slots at 4, u16 priorities at 8, then bytes.
struct ReportBytes
{
    Bytes bytes = Bytes(36, 0);
    ReportBytes& Flags(std::uint32_t word) { return PutLe(bytes, 0, word, 4), *this; }
    ReportBytes& EqTypes(std::uint32_t word) { return PutLe(bytes, 4, word, 4), *this; }
    ReportBytes& Priorities(std::uint16_t word) { return PutLe(bytes, 8, word, 2), *this; }
    ReportBytes& At(std::size_t offset, std::uint8_t value) { return bytes.at(offset) = value, *this; }
};

// u32 flags, 8 generation bytes (types 0-4, padded), then the 12-byte block: 8 meters (255 =
// silence), knob, volume, temperature, reserved.
struct StatusBytes
{
    Bytes bytes = Bytes(24, 0);
    StatusBytes() { std::fill(bytes.begin() + 12, bytes.begin() + 20, 0xFF); }
    StatusBytes& Generation(std::size_t type, std::uint8_t g) { return bytes.at(4 + type) = g, *this; }
    StatusBytes& Meter(std::size_t i, std::uint8_t raw) { return bytes.at(12 + i) = raw, *this; }
    StatusBytes& Volume(std::uint8_t v) { return bytes.at(21) = v, *this; }
    StatusBytes& Temperature(std::uint8_t raw) { return bytes.at(22) = raw, *this; }
};

// A code as the tests compare them: "speaker 8", "input 2", "mix 1", "output 0".
inline std::string Code(Models::SpeakerStateReportType c)
{
    return "speaker " + std::to_string(static_cast<int>(c));
}
inline std::string Code(Models::InputChannelReportType c)
{
    return "input " + std::to_string(static_cast<int>(c));
}
inline std::string Code(Models::MixChannelReportType c)
{
    return "mix " + std::to_string(static_cast<int>(c));
}
inline std::string Code(Models::OutputStateReportType c)
{
    return "output " + std::to_string(static_cast<int>(c));
}

// One speaker with every code of its three state objects recorded, and the commands it sent.
class Speaker
{
public:
    explicit Speaker(const SpeakerModel& model, std::uint32_t dfuVersion = 0x2700, bool isFake = false)
        : device(std::make_shared<Models::Impl::Device>(
              TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint(),
                                        Vt::Products::HipType::Uhip, isFake),
              model, dfuVersion, hub))
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        auto& state = device->DeviceState();
        const auto record = [this](auto code) { m_codes.push_back(Code(code)); };
        m_subscriptions.push_back(state.SpeakerState().OnReport().Subscribe(record));
        m_subscriptions.push_back(state.ChannelsState().OnInputReport().Subscribe(record));
        m_subscriptions.push_back(state.ChannelsState().OnMixReport().Subscribe(record));
        m_subscriptions.push_back(state.OutputState().OnReport().Subscribe(record));
    }
    ~Speaker() { Vt::Common::UiContext::Initialise(nullptr); }

    Models::Impl::DeviceState& State() { return device->DeviceState(); }

    // Runs work as the network receive thread does, then the UI queue; returns the codes.
    template <typename Work> std::vector<std::string> OffUi(Work work)
    {
        std::thread(work).join();
        return Take();
    }
    std::vector<std::string> Report(std::uint8_t generation, const Bytes& payload, std::uint8_t type = 4)
    {
        return OffUi([&] { State().ParseReport(type, generation, payload); });
    }
    std::vector<std::string> Status(const StatusBytes& status)
    {
        return OffUi([&] { State().StatusReceiver().ParsePayload(status.bytes); });
    }
    std::vector<std::string> Take()
    {
        m_dispatcher->RunAll();
        return std::exchange(m_codes, {});
    }
    // The SetControl payloads sent since the previous call.
    std::vector<Bytes> TakeCommands()
    {
        std::vector<Bytes> commands;
        for (std::size_t i = m_commandsSeen; i < hub->sent.size(); ++i)
        {
            if (hub->sent[i].bytes.size() > 10 && hub->sent[i].bytes[10] == TestSupport::WSetControl)
                commands.push_back(TestSupport::Payload(hub->sent[i].bytes));
        }
        m_commandsSeen = hub->sent.size();
        return commands;
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<Models::Impl::Device> device;

private:
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::vector<std::string> m_codes;
    std::size_t m_commandsSeen = 0;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

} // namespace CorlaTests
