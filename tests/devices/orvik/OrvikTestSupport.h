#pragma once
// Status payloads and report bodies of the Orvik framed by hand from the documented layouts, a
// device model whose UI work waits on a manual queue, and the real Orvik device model on loopback
// against the simulated Orvik's firmware, with the panel's control view model and page factory.
#include "OrvikFirmware.h"
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/impl/ControlVm.h"
#include "devices/orvik/viewmodels/impl/FunctionVmFactory.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "vt/common/UiContext.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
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

// Words of a report laid end to end, each little-endian in its number of bytes.
inline Bytes Words(std::initializer_list<std::uint64_t> words, int bytesEach)
{
    Bytes b;
    for (const std::uint64_t w : words)
        for (int i = 0; i < bytesEach; ++i)
            b.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return b;
}

// A pairings report: the input pairs' word, then the bus pairs' word.
inline Bytes Pairings(std::uint32_t in, std::uint32_t bus)
{
    return Words({in, bus}, 4);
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

// The Orvik's row of the product table.
inline std::shared_ptr<const Vt::Products::IProductInfo> OrvikProduct()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::Orvik)
            return row;
    }
    return nullptr;
}

// The real Orvik device model on the real UDP hub, talking over loopback to a simulated Orvik
// that runs OrvikFirmware (set its images before Open). OpenPanel adds what the panel's views
// stand on: a settings record in memory, the control view model and the page factory.
class OrvikLoopbackFixture : public TestSupport::LoopbackDeviceFixture
{
protected:
    ~OrvikLoopbackFixture() override
    {
        m_functions.reset();
        m_controlVm.reset(); // stops the device
        if (m_orvik)
            m_orvik->Stop();
    }

    // An Orvik, started, polled once and holding every report.
    void Open()
    {
        BuildDevice();
        StartAndSync();
    }

    // As Open, with the control view model (no presets) and the page factory made before the
    // device starts, as the panel's controller makes them.
    void OpenPanel()
    {
        BuildDevice();
        m_descriptor = TestSupport::StageLeftDescriptor();
        m_descriptor->m_productInfo = OrvikProduct();
        m_settings = std::make_shared<Devices::Orvik::Models::Impl::DeviceSettings>(
            m_storage, std::make_shared<TestSupport::PlainProtector>());
        m_settings->RestoreAsync();
        m_controlVm = std::make_shared<Devices::Orvik::ViewModels::Impl::ControlVm>(
            m_orvikDevice, m_descriptor, nullptr, m_settings);
        m_functions = std::make_shared<Devices::Orvik::ViewModels::Impl::FunctionVmFactory>(
            m_orvikDevice, m_controlVm->ControlPanelVm());
        StartAndSync();
    }

    void BuildDevice()
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = Vt::Products::ProductIds::Orvik;
        config.hostName = "orvik-0c0ffe";
        config.numDeviceReports = 109;
        config.statusBlockSize = 96;
        config.numRxChannels = 32;
        config.numTxChannels = 32;
        StartSimulatedDevice(config);
        m_sim->SetFirmwareModel(m_firmware);
        m_orvikDevice = std::make_shared<Devices::Orvik::Models::Impl::Device>(
            SimulatedIdentity(OrvikProduct()), SharedHub());
        m_orvik = m_orvikDevice.get();
        SetDevice(m_orvikDevice);
    }

    void StartAndSync()
    {
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
        ASSERT_TRUE(SyncAll());
    }

    // Status packets until the state holds the device's generation of every report, 1 to 112
    // (at most two are asked for per status).
    bool SyncAll()
    {
        auto& rx = m_orvik->DeviceState().StatusReceiver();
        const auto stale = [&]
        {
            int n = 0;
            for (std::uint8_t type = 1; type <= 112; ++type)
                n += rx.GetReportGeneration(type) != m_sim->Generation(type) ? 1 : 0;
            return n;
        };
        for (int i = 0; i < 80 && stale() > 0; ++i)
        {
            const int expected = std::max(0, stale() - 2);
            m_sim->SendStatus();
            PumpUntil([&] { return stale() <= expected; });
        }
        return stale() == 0 && PollAndAnswer();
    }

    // Status packets until the state holds the device's generation of that report.
    bool SyncReport(std::uint8_t type)
    {
        auto& rx = m_orvik->DeviceState().StatusReceiver();
        for (int i = 0; i < 5 && rx.GetReportGeneration(type) != m_sim->Generation(type); ++i)
        {
            m_sim->SendStatus();
            PumpUntil([&] { return rx.GetReportGeneration(type) == m_sim->Generation(type); },
                      std::chrono::milliseconds(500));
        }
        return rx.GetReportGeneration(type) == m_sim->Generation(type);
    }

    // The firmware's images, changed or read while the simulated device does not run it.
    void Firmware(const std::function<void(OrvikFirmware&)>& change)
    {
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& f)
                              { change(static_cast<OrvikFirmware&>(f)); });
    }

    // Waits for the next command the device took and answers with a status.
    bool AnswerNextCommand(std::size_t& seen)
    {
        if (!m_sim->WaitForReceived(TestSupport::SimulatedDevice::OpSetControl, ++seen))
            return false;
        m_sim->SendStatus();
        return true;
    }

    std::shared_ptr<OrvikFirmware> m_firmware = std::make_shared<OrvikFirmware>();
    std::shared_ptr<Devices::Orvik::Models::Impl::Device> m_orvikDevice;
    Devices::Orvik::Models::Impl::Device* m_orvik = nullptr;
    // The settings record's bytes, kept across openings of the same device.
    std::shared_ptr<TestSupport::MemoryStorage> m_storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor;
    std::shared_ptr<Devices::Orvik::Models::Impl::DeviceSettings> m_settings;
    std::shared_ptr<Devices::Orvik::ViewModels::Impl::ControlVm> m_controlVm;
    std::shared_ptr<Devices::Orvik::ViewModels::Impl::FunctionVmFactory> m_functions;
};

} // namespace OrvikTests
