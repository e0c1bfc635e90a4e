#pragma once
// Halvek and HalvekMx device models over a hub without sockets, their UI work on a manual queue,
// and the status section and reports framed by hand from the documented layouts.
#include "devices/halvek/DeviceDefs.h"
#include "devices/halvek/models/impl/Device.h"
#include "devices/halvekmx/DeviceDefs.h"
#include "devices/halvekmx/models/impl/Device.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/FakeProductInfo.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/products/ProductIds.h"

#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace HalvekTests
{

using TestSupport::Bytes;
namespace Family = Devices::HalvekFamily;

// One model as the tests run it: its device, its defs and the product id it is opened for.
struct HalvekModel
{
    using Defs = Devices::Halvek::DeviceDefs;
    using Device = Devices::Halvek::Models::Impl::Device;
    static constexpr std::uint32_t cProductId = Vt::Products::ProductIds::Halvek16;
    static constexpr const char* cName = "Halvek";
};

struct HalvekMxModel
{
    using Defs = Devices::HalvekMx::DeviceDefs;
    using Device = Devices::HalvekMx::Models::Impl::Device;
    static constexpr std::uint32_t cProductId = Vt::Products::ProductIds::HalvekMx;
    static constexpr const char* cName = "HalvekMx";
};

inline std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> Identity(std::uint32_t productId,
                                                                          bool isFake = false)
{
    auto product = std::make_shared<TestSupport::FakeProductInfo>("HALVEK", productId);
    return std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
        0x1122334455667788ull, "Bench 3", std::move(product),
        Vt::Common::Endpoint(TestSupport::IpBe(10, 0, 0, 9), 41161), Vt::Common::Endpoint(), isFake);
}

inline void PutLe(Bytes& b, std::size_t at, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The module section of a status: meters (255 = silence), temperature, LEDs, three VolPan.
struct StatusSection
{
    explicit StatusSection(std::size_t numMeters) : meters(numMeters), bytes(numMeters + 8, 0)
    {
        std::fill(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(numMeters), 0xFF);
    }
    StatusSection& Meter(std::size_t i, std::uint8_t raw) { return bytes.at(i) = raw, *this; }
    StatusSection& Temperature(std::int8_t raw)
    {
        return bytes[meters] = static_cast<std::uint8_t>(raw), *this;
    }
    StatusSection& Leds(std::uint8_t bits) { return bytes[meters + 1] = bits, *this; }
    StatusSection& Encoder(std::size_t e, std::uint8_t volume, std::int8_t pan)
    {
        bytes[meters + 2 + 2 * e] = volume;
        bytes[meters + 3 + 2 * e] = static_cast<std::uint8_t>(pan);
        return *this;
    }

    std::size_t meters;
    Bytes bytes;
};

// u32 flags, one generation byte per report type (16 types on Halvek, 23 padded to 24 on
// HalvekMx), then the section.
inline Bytes StatusPayload(const StatusSection& section, std::size_t tableSize)
{
    Bytes b(4 + tableSize, 0);
    b.insert(b.end(), section.bytes.begin(), section.bytes.end());
    return b;
}

// Report type 4: u16 flags, locks, noise reduction, gains (XLR, headset), nominal gains.
inline Bytes System(std::uint16_t flags, std::uint8_t locks = 0, std::uint8_t noise = 20,
                    std::array<std::uint8_t, 4> gains = {30, 40, 30, 40})
{
    Bytes b(8, 0);
    PutLe(b, 0, flags, 2);
    b[2] = locks;
    b[3] = noise;
    std::copy(gains.begin(), gains.end(), b.begin() + 4);
    return b;
}

// Report type 6: flags (role, Halvek solo bits), ids, button modes, locks.
inline Bytes Logic(std::uint8_t flags, std::uint8_t ids = 0, std::uint8_t modes = 0, std::uint8_t locks = 0)
{
    return {flags, ids, modes, locks};
}

// A Mixer report (type 7) or its matrices as a preset holds them: every entry {volume, pan}.
struct Matrices
{
    explicit Matrices(const Family::Models::FamilyLayout& layout)
        : layout(layout), bytes(layout.MixerReportSize(), 0)
    {
    }
    Matrices& Set(std::uint32_t role, std::uint32_t bus, std::uint32_t input, std::uint8_t volume,
                  std::int8_t pan = 0)
    {
        const std::size_t at = (role * layout.numMixerBuses + bus) * layout.busMixSize + 2 * input;
        bytes.at(at) = volume;
        bytes.at(at + 1) = static_cast<std::uint8_t>(pan);
        return *this;
    }

    Family::Models::FamilyLayout layout;
    Bytes bytes;
};

// A bus-mix report: role, bus, two carried bytes, then the bus mix of {volume, pan} entries.
inline Bytes BusMix(const Family::Models::FamilyLayout& layout, std::uint8_t role, std::uint8_t bus,
                    const std::vector<std::pair<std::uint32_t, std::uint8_t>>& volumes = {})
{
    Bytes b(4 + layout.busMixSize, 0);
    b[0] = role;
    b[1] = bus;
    for (const auto& [input, volume] : volumes)
        b.at(4 + 2 * input) = volume;
    return b;
}

// The one UI queue of the stations alive at once, of whichever model.
struct SharedUiQueue
{
    std::shared_ptr<Platform::ManualDispatcher> dispatcher = std::make_shared<Platform::ManualDispatcher>();
    int live = 0;
};

inline SharedUiQueue& UiQueue()
{
    static SharedUiQueue queue;
    return queue;
}

// A device with its UI work on a manual queue: reports and status are handed over as the
// receive thread does, then the queue runs.
template <typename TModel> class Station
{
public:
    explicit Station(std::uint32_t productId = TModel::cProductId, bool isFake = false)
        : device(Identity(productId, isFake), hub)
    {
        if (Live()++ == 0)
            Vt::Common::UiContext::Initialise(m_dispatcher);
    }
    ~Station()
    {
        if (--Live() == 0)
            Vt::Common::UiContext::Initialise(nullptr);
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    Family::Models::Impl::DeviceState& State() { return device.DeviceState(); }
    const Family::Models::FamilyLayout& Layout() const { return TModel::Defs::Layout; }

    template <typename Work> void OffUi(Work work)
    {
        std::thread(work).join();
        m_dispatcher->RunAll();
    }
    void Report(std::uint8_t type, std::uint8_t generation, const Bytes& payload)
    {
        OffUi([&] { State().ParseReport(type, generation, payload); });
    }
    void Status(const StatusSection& section)
    {
        const std::size_t table = (Layout().NumModuleReportTypes() + 4 + 3) & ~std::size_t{3};
        const Bytes payload = StatusPayload(section, table);
        OffUi([&] { State().StatusReceiver().ParsePayload(payload); });
    }
    StatusSection Section() const { return StatusSection(Layout().numMeters); }
    std::int32_t Generation(std::uint8_t type) { return State().StatusReceiver().GetReportGeneration(type); }
    void RunUi() { m_dispatcher->RunAll(); }

    // The payloads of the SetControl datagrams sent since the last call.
    std::vector<Bytes> Sent()
    {
        std::vector<Bytes> payloads;
        for (std::size_t i = m_seen; i < hub->sent.size(); ++i)
        {
            if (hub->sent[i].bytes.size() > 10 && hub->sent[i].bytes[10] == TestSupport::WSetControl)
                payloads.push_back(TestSupport::Payload(hub->sent[i].bytes));
        }
        m_seen = hub->sent.size();
        return payloads;
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    typename TModel::Device device;

private:
    static int& Live() { return UiQueue().live; }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = UiQueue().dispatcher;
    std::size_t m_seen = 0;
};

// Records the codes an event raises.
template <typename... Args> struct Log
{
    template <typename TEvent> explicit Log(const TEvent& event)
    {
        subscription = event.Subscribe([this](Args... args) { entries.emplace_back(args...); });
    }
    std::vector<std::tuple<Args...>> Take() { return std::exchange(entries, {}); }

    std::vector<std::tuple<Args...>> entries;
    Vt::Lib::Subscription subscription;
};

template <typename T> std::vector<T> Codes(std::vector<std::tuple<T>> entries)
{
    std::vector<T> codes;
    for (const auto& e : entries)
        codes.push_back(std::get<0>(e));
    return codes;
}

} // namespace HalvekTests
