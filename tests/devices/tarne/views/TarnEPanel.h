#pragma once
// A TarnE's panel as its controller builds it, over a real device model on a hub without
// sockets, a settings record in memory and a discovered device's descriptor: status payloads,
// Settings reports, unit and names reports go in by hand (parsed on the UI thread), the commands
// sent come out.
#include "../TarnETestSupport.h"
#include "devices/tarne/viewmodels/impl/ControlVm.h"
#include "devices/tarne/views/ViewFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "support/SentCommands.h"
#include "vt/device/models/protocol/raw/UnitReport.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <QCoreApplication>

namespace TarnETests
{

namespace Raw = Vt::Device::Models::Protocol::Raw;
using TestSupport::RunDeferredDeletes;

inline std::shared_ptr<const Vt::Products::IProductInfo> TarnEProduct()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::TarnE)
            return row;
    }
    return nullptr;
}

class TarnEPanel
{
public:
    explicit TarnEPanel(std::string friendlyName = "Stage Left")
    {
        descriptor->m_productInfo = TarnEProduct();
        descriptor->m_friendlyName = std::move(friendlyName);
        descriptor->m_isFake = false;      // a demonstration device would send nothing
        descriptor->m_dfuVersion = 0xFFFF; // above the product's minimum
        device = std::make_shared<Devices::TarnE::Models::Impl::Device>(
            std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
                descriptor->DanteId(), descriptor->FriendlyName(), descriptor->ProductInfo(),
                TestSupport::cEp0, Vt::Common::Endpoint(), descriptor->IsFake()),
            hub);
        controlVm = std::make_shared<Devices::TarnE::ViewModels::Impl::ControlVm>(device, descriptor, nullptr,
                                                                                  settings);
        functions = std::make_shared<Devices::TarnE::ViewModels::Impl::FunctionVmFactory>(
            device, controlVm->ControlPanelVm());
        views = std::make_shared<Devices::TarnE::Views::ViewFactory>(functions, controlVm);
    }

    // The lock events are queued: they have run when this returns.
    void Status(const StatusPayload& payload)
    {
        device->DeviceState().StatusReceiver().ParsePayload(payload.bytes);
        QCoreApplication::processEvents();
    }
    void Report(const SettingsReport& report)
    {
        device->DeviceState().ParseReport(4, ++m_generation, report.bytes);
    }

    void ReportUnit(std::uint32_t flags)
    {
        Raw::UnitReport unit;
        unit.sampleRate = 48000;
        unit.flags = flags;
        TestSupport::Bytes bytes(Raw::UnitReport::Size);
        unit.Write(bytes);
        device->DeviceState().ParseReport(1, ++m_generation, bytes);
    }

    // The names of the 16 Dante channels, the first ones given (2: receive, 3: transmit).
    void ReportNames(std::uint8_t type, std::vector<std::string> names)
    {
        names.resize(16);
        TestSupport::Bytes bytes;
        for (const std::string& name : names)
        {
            bytes.push_back(static_cast<std::uint8_t>(name.size()));
            bytes.insert(bytes.end(), name.begin(), name.end());
        }
        device->DeviceState().ParseReport(type, ++m_generation, bytes);
    }

    // The commands sent since the last call (report queries and polls left out).
    std::vector<TestSupport::Bytes> Sent() { return TestSupport::TakeCommands(*hub); }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<Devices::TarnCommon::Models::Impl::DeviceSettings> settings =
        std::make_shared<Devices::TarnCommon::Models::Impl::DeviceSettings>(
            storage, std::make_shared<TestSupport::PlainProtector>());
    std::shared_ptr<Devices::TarnE::Models::Impl::Device> device;
    std::shared_ptr<Devices::TarnE::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<Devices::TarnE::ViewModels::Impl::FunctionVmFactory> functions;
    std::shared_ptr<Devices::TarnE::Views::ViewFactory> views;

private:
    std::uint8_t m_generation = 0;
};

} // namespace TarnETests
