#pragma once
// One input unit's panel as its controller builds it, over a real device model on a hub
// without sockets, a settings record in memory and a discovered device's descriptor: status
// blocks, unit and names reports go in by hand, the commands sent come out.
#include "devices/tarninputs/InputUnitTestSupport.h"
#include "devices/tarninputs/viewmodels/impl/ControlVm.h"
#include "devices/tarninputs/views/ViewFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/ModulePanelChecks.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "vt/products/ProductTable.h"

namespace InputUnitTests
{

namespace Raw = Vt::Device::Models::Protocol::Raw;

inline std::shared_ptr<const Vt::Products::IProductInfo> Product(std::uint32_t productId)
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == productId)
            return row;
    }
    return nullptr;
}

template <typename TDevice> class InputPanel
{
public:
    InputPanel(std::uint32_t productId, Block statusBlock, std::string friendlyName = "Stage Left")
        : block(std::move(statusBlock))
    {
        descriptor->m_productInfo = Product(productId);
        descriptor->m_friendlyName = std::move(friendlyName);
        descriptor->m_isFake = false;      // a demonstration device would send nothing
        descriptor->m_dfuVersion = 0x2100; // above every input unit's minimum
        device = std::make_shared<TDevice>(std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
                                               descriptor->DanteId(), descriptor->FriendlyName(),
                                               descriptor->ProductInfo(), TestSupport::cEp0,
                                               Vt::Common::Endpoint(), descriptor->IsFake()),
                                           hub);
        controlVm = std::make_shared<Devices::TarnInputs::ViewModels::Impl::ControlVm>(device, descriptor,
                                                                                       nullptr, settings);
        functions = std::make_shared<Devices::TarnInputs::ViewModels::Impl::FunctionVmFactory>(
            device, controlVm->ControlPanelVm());
        views = std::make_shared<Devices::TarnInputs::Views::ViewFactory>(functions, controlVm);
    }

    // One status packet with the current block, parsed here (the UI thread).
    void Status() { device->DeviceState().StatusReceiver().ParsePayload(StatusPayload(block)); }

    void ReportUnit(std::uint32_t flags)
    {
        device->DeviceState().ParseReport(1, ++m_generation, TestSupport::UnitReportPayload(flags));
    }

    void ReportNames(const std::vector<std::string>& names)
    {
        Bytes bytes;
        for (const std::string& name : names)
        {
            bytes.push_back(static_cast<std::uint8_t>(name.size()));
            bytes.insert(bytes.end(), name.begin(), name.end());
        }
        device->DeviceState().ParseReport(3, ++m_generation, bytes);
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
    std::shared_ptr<Devices::TarnInputs::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<Devices::TarnInputs::ViewModels::Impl::FunctionVmFactory> functions;
    std::shared_ptr<Devices::TarnInputs::Views::ViewFactory> views;
    Block block;

private:
    std::uint8_t m_generation = 0;
};

using TestSupport::RunDeferredDeletes;

} // namespace InputUnitTests
