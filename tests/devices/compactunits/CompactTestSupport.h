#pragma once
// Compact units over a hub without sockets, their events on a manual UI queue, and status and
// report payloads framed by hand from the documented layouts.
#include "devices/brennic/models/impl/Device.h"
#include "devices/ostrel/models/impl/Device.h"
#include "devices/vennic/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace CompactTests
{

using TestSupport::Bytes;
using CompactDevice = Devices::CompactUnits::Models::Impl::Device;

inline void PutLe(Bytes& b, std::size_t at, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The model block of a status: 17 meter bytes (255 = silence), the LEDs at 20 (a byte, or a
// u16 on Brennic), the temperature code at 23.
struct StatusBlock
{
    Bytes bytes = Bytes(24, 0);
    StatusBlock() { std::fill(bytes.begin(), bytes.begin() + 17, 0xFF); }
    StatusBlock& Meter(std::size_t i, std::uint8_t raw) { return bytes[i] = raw, *this; }
    StatusBlock& Leds(std::uint32_t leds, std::size_t width = 1)
    {
        return PutLe(bytes, 20, leds, width), *this;
    }
    StatusBlock& Temperature(std::uint8_t code) { return bytes[23] = code, *this; }
};

// u32 flags, the generation table (4 framework and the model's types, padded: 8 bytes), the
// block.
inline Bytes StatusPayload(const Bytes& block, Bytes generations = {})
{
    Bytes b(4, 0);
    generations.resize(8, 0);
    b.insert(b.end(), generations.begin(), generations.end());
    b.insert(b.end(), block.begin(), block.end());
    return b;
}

// Vennic's and Brennic's Ui report: u16 button modes, u16 pot modes, volume and pan per pot at
// 4 + 2p and 5 + 2p, byte 20 (PGM mute enables or the dim amount), three reserved bytes.
struct UiReport24
{
    Bytes bytes = Bytes(24, 0);
    UiReport24& ButtonModes(std::uint16_t word) { return PutLe(bytes, 0, word, 2), *this; }
    UiReport24& PotModes(std::uint16_t word) { return PutLe(bytes, 2, word, 2), *this; }
    UiReport24& Volume(std::size_t pot, std::uint8_t v) { return bytes[4 + 2 * pot] = v, *this; }
    UiReport24& Pan(std::size_t pot, std::int8_t p)
    {
        return bytes[5 + 2 * pot] = static_cast<std::uint8_t>(p), *this;
    }
    UiReport24& Byte20(std::uint8_t v) { return bytes[20] = v, *this; }
};

// Ostrel's Ui report: button modes, button links, pot modes, three volumes, a reserved byte,
// the sidetone pan.
struct UiReport8
{
    Bytes bytes = Bytes(8, 0);
    UiReport8& ButtonModes(std::uint8_t v) { return bytes[0] = v, *this; }
    UiReport8& Links(std::uint8_t v) { return bytes[1] = v, *this; }
    UiReport8& PotModes(std::uint8_t v) { return bytes[2] = v, *this; }
    UiReport8& Volume(std::size_t pot, std::uint8_t v) { return bytes[3 + pot] = v, *this; }
    UiReport8& SidetonePan(std::int8_t p) { return bytes[7] = static_cast<std::uint8_t>(p), *this; }
};

inline Bytes MicReport(std::uint8_t gain, std::uint8_t flags)
{
    return {gain, flags, 0, 0};
}

// One model as the tables of the tests go through them.
struct Model
{
    std::string name;
    std::function<std::shared_ptr<CompactDevice>(std::shared_ptr<Vt::Device::Models::IDeviceIdentity>,
                                                 std::shared_ptr<Vt::Network::IUdpHub>)>
        make;
};

template <typename TDevice> Model ModelOf(std::string name)
{
    return {std::move(name), [](std::shared_ptr<Vt::Device::Models::IDeviceIdentity> identity,
                                std::shared_ptr<Vt::Network::IUdpHub> hub)
            { return std::make_shared<TDevice>(std::move(identity), std::move(hub)); }};
}

inline const Model cVennic = ModelOf<Devices::Vennic::Models::Impl::Device>("Vennic");
inline const Model cOstrel = ModelOf<Devices::Ostrel::Models::Impl::Device>("Ostrel");
inline const Model cBrennic = ModelOf<Devices::Brennic::Models::Impl::Device>("Brennic");

// A device of one model with its Ui and Mic codes, LEDs and temperatures on a manual UI queue,
// and the payloads of the commands it sent.
class Unit
{
public:
    explicit Unit(const Model& model, bool isFake = false)
        : device(model.make(TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint(),
                                                      Vt::Products::HipType::Bhip, isFake),
                            hub))
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        auto& state = device->DeviceState();
        m_subscriptions.push_back(
            state.UiState().OnReport().Subscribe([this](std::int32_t c) { ui.push_back(c); }));
        m_subscriptions.push_back(
            state.MicInputState().OnReport().Subscribe([this](std::int32_t c) { mic.push_back(c); }));
        m_subscriptions.push_back(
            state.StatusReceiver().OnLeds().Subscribe([this](std::uint32_t l) { leds.push_back(l); }));
        m_subscriptions.push_back(state.StatusReceiver().OnTemperature().Subscribe(
            [this](std::int32_t t) { temperatures.push_back(t); }));
    }
    ~Unit() { Vt::Common::UiContext::Initialise(nullptr); }

    // Runs work as the network receive thread does, then the UI queue.
    template <typename Work> void OffUi(Work work)
    {
        std::thread(work).join();
        m_dispatcher->RunAll();
    }
    void Status(const Bytes& block, Bytes generations = {})
    {
        OffUi([&]
              { device->DeviceState().StatusReceiver().ParsePayload(StatusPayload(block, generations)); });
    }
    void Report(std::uint8_t type, std::uint8_t generation, const Bytes& payload)
    {
        OffUi([&] { device->DeviceState().ParseReport(type, generation, payload); });
    }
    std::int32_t Generation(std::int32_t type) const
    {
        return device->DeviceState().StatusReceiver().GetReportGeneration(type);
    }

    // The payloads of the SetControl datagrams sent since the last call.
    std::vector<Bytes> Sent()
    {
        std::vector<Bytes> payloads;
        for (std::size_t i = m_seen; i < hub->sent.size(); ++i)
        {
            if (hub->sent[i].bytes.size() >= 16 && hub->sent[i].bytes[10] == TestSupport::WSetControl)
                payloads.push_back(TestSupport::Payload(hub->sent[i].bytes));
        }
        m_seen = hub->sent.size();
        return payloads;
    }
    void Clear()
    {
        ui.clear();
        mic.clear();
        leds.clear();
        temperatures.clear();
        Sent();
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<CompactDevice> device;
    std::vector<std::int32_t> ui;
    std::vector<std::int32_t> mic;
    std::vector<std::uint32_t> leds;
    std::vector<std::int32_t> temperatures;

private:
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::size_t m_seen = 0;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

} // namespace CompactTests
