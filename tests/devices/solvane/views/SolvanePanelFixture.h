#pragma once
// A Solvane's panel as its controller builds it, over the real device model on a hub without
// sockets, a settings record in memory and a discovered device's descriptor: status blocks and
// reports go in by hand (their posted work runs on the test's UI queue), the commands sent come
// out.
#include "../SolvaneTestSupport.h"
#include "devices/solvane/Controller.h"
#include "devices/solvane/views/ViewFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/ModulePanelChecks.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "support/SentCommands.h"
#include "support/UiThreadFixture.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <string>

namespace SolvaneViewTests
{

using SolvaneTests::Bytes;
using SolvaneTests::StatusBlock;
using TestSupport::RunDeferredDeletes;

inline std::shared_ptr<const Vt::Products::IProductInfo> SolvaneProduct()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::Solvane)
            return row;
    }
    return nullptr;
}

// The labels report: a length byte and the text of each of the 27 labels.
inline Bytes LabelsBody(const std::vector<std::string>& labels)
{
    Bytes b;
    for (const auto& l : labels)
    {
        b.push_back(static_cast<std::uint8_t>(l.size()));
        b.insert(b.end(), l.begin(), l.end());
    }
    return b;
}

class SolvanePanel
{
public:
    // storage: the device's settings record, shared between openings of the same device.
    explicit SolvanePanel(std::uint32_t protocolVersion = 5,
                          std::shared_ptr<TestSupport::MemoryStorage> storage = nullptr,
                          std::string friendlyName = "Commentary 1")
        : storage(storage ? std::move(storage) : std::make_shared<TestSupport::MemoryStorage>())
    {
        descriptor->m_productInfo = SolvaneProduct();
        descriptor->m_friendlyName = std::move(friendlyName);
        descriptor->m_isFake = false; // a demonstration device would send nothing
        descriptor->m_dfuVersion = 0xFFFF;
        descriptor->m_protocolVersion = protocolVersion;
        settings = std::make_shared<Devices::SolvaneCommon::Models::Impl::DeviceSettings>(
            this->storage, std::make_shared<TestSupport::PlainProtector>());
        settings->RestoreAsync();
        device = std::make_shared<Devices::Solvane::Models::Impl::Device>(
            std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
                descriptor->DanteId(), descriptor->FriendlyName(), descriptor->ProductInfo(),
                TestSupport::cEp0, Vt::Common::Endpoint(), descriptor->IsFake()),
            protocolVersion, hub);
        controlVm = std::make_shared<Devices::Solvane::ViewModels::Impl::ControlVm>(device, descriptor,
                                                                                    nullptr, settings);
        functions = std::make_shared<Devices::Solvane::ViewModels::Impl::FunctionVmFactory>(
            device, controlVm->ControlPanelVm());
        views = std::make_shared<Devices::Solvane::Views::ViewFactory>(functions, controlVm);
    }

    bool IsV4() const { return device->DeviceState().ProtocolVersion() <= 4; }
    void Status(const StatusBlock& block)
    {
        device->DeviceState().StatusReceiver().ParsePayload(SolvaneTests::StatusPayload(block));
    }
    void Report(std::uint8_t type, const Bytes& payload)
    {
        device->DeviceState().ParseReport(type, ++m_generation, payload);
    }
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*hub); }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<TestSupport::MemoryStorage> storage;
    std::shared_ptr<Devices::SolvaneCommon::Models::Impl::DeviceSettings> settings;
    std::shared_ptr<Devices::Solvane::Models::Impl::Device> device;
    std::shared_ptr<Devices::Solvane::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<Devices::Solvane::ViewModels::Impl::FunctionVmFactory> functions;
    std::shared_ptr<Devices::Solvane::Views::ViewFactory> views;

private:
    std::uint8_t m_generation = 0;
};

} // namespace SolvaneViewTests
