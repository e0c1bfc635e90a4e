#pragma once
// A TarnD's panel as its controller builds it, over a real device model of either firmware on a
// hub without sockets, a settings record in memory and a discovered device's descriptor:
// status blocks and reports go in by hand, the commands sent come out.
#include "devices/tarnd/TarnDTestSupport.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "devices/tarnd/viewmodels/impl/ControlVm.h"
#include "devices/tarnd/views/ViewFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/ModulePanelChecks.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <string>
#include <type_traits>
#include <vector>

namespace TarnDTests
{

namespace Raw = Vt::Device::Models::Protocol::Raw;
using CurrentDevice = Devices::TarnD::Models::Impl::Device;
using LegacyDevice = Devices::TarnD::Models::Impl::Legacy::Device;
using TestSupport::RunDeferredDeletes;

inline std::shared_ptr<const Vt::Products::IProductInfo> TarnDProduct()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::TarnD)
            return row;
    }
    return nullptr;
}

template <typename TDevice> class TarnDPanel
{
public:
    explicit TarnDPanel(std::string friendlyName = "Stage Rack")
    {
        descriptor->m_productInfo = TarnDProduct();
        descriptor->m_friendlyName = std::move(friendlyName);
        descriptor->m_isFake = false;      // a demonstration device would send nothing
        descriptor->m_dfuVersion = 0x2100; // above the TarnD's minimum
        device = std::make_shared<TDevice>(std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
                                               descriptor->DanteId(), descriptor->FriendlyName(),
                                               descriptor->ProductInfo(), TestSupport::cEp0,
                                               Vt::Common::Endpoint(), descriptor->IsFake()),
                                           hub);
        controlVm = std::make_shared<Devices::TarnD::ViewModels::Impl::ControlVm>(device, descriptor, nullptr,
                                                                                  settings);
        functions = std::make_shared<Devices::TarnD::ViewModels::Impl::FunctionVmFactory>(
            device, controlVm->ControlPanelVm());
        views = std::make_shared<Devices::TarnD::Views::ViewFactory>(functions, controlVm);
    }

    // One status packet of current firmware (generation table of 8), parsed here (the UI thread).
    void Status(const StatusBlock& block)
    {
        device->DeviceState().StatusReceiver().ParsePayload(StatusPayload(block.bytes, {}, 8));
    }
    // One status packet of old firmware (generation table of 4).
    void Status(const LegacyBlock& block)
    {
        device->DeviceState().StatusReceiver().ParsePayload(StatusPayload(block.bytes, {}, 4));
    }
    void Report(std::uint8_t type, const Bytes& payload)
    {
        device->DeviceState().ParseReport(type, ++m_generation, payload);
    }

    void ReportUnit(std::uint32_t flags) { Report(1, TestSupport::UnitReportPayload(flags)); }

    // The names of the Dante receive and transmit channels (sixteen each; the missing ones empty):
    // current firmware reports them as two reports, old firmware as one.
    void ReportNames(const std::vector<std::string>& receive, const std::vector<std::string>& transmit)
    {
        const auto names = [](std::vector<std::string> list)
        {
            list.resize(16);
            Bytes bytes;
            for (const std::string& name : list)
            {
                bytes.push_back(static_cast<std::uint8_t>(name.size()));
                bytes.insert(bytes.end(), name.begin(), name.end());
            }
            return bytes;
        };
        if constexpr (std::is_same_v<TDevice, LegacyDevice>)
        {
            Bytes both = names(receive);
            const Bytes out = names(transmit);
            both.insert(both.end(), out.begin(), out.end());
            Report(2, both);
        }
        else
        {
            Report(2, names(receive));
            Report(3, names(transmit));
        }
    }

    // The commands sent since the last call (report queries and polls left out).
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*hub); }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<Devices::TarnCommon::Models::Impl::DeviceSettings> settings =
        std::make_shared<Devices::TarnCommon::Models::Impl::DeviceSettings>(
            storage, std::make_shared<TestSupport::PlainProtector>());
    std::shared_ptr<TDevice> device;
    std::shared_ptr<Devices::TarnD::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<Devices::TarnD::ViewModels::Impl::FunctionVmFactory> functions;
    std::shared_ptr<Devices::TarnD::Views::ViewFactory> views;

private:
    std::uint8_t m_generation = 0;
};

} // namespace TarnDTests
