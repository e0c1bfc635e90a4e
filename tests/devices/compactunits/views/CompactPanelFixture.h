/*
 * Builds a compact unit's whole panel for view tests, from the fake hub up to the view factory. A
 * model is described by a struct of types and constants, and CompactPanel takes that struct as its
 * template argument, so the same test code can run on each model. Status and Report feed packets
 * straight into the device state, and Sent hands out the commands that the hub received. The parts
 * depend on each other in one direction: descriptor and hub, then device, then ControlVm, then
 * page factory, then view factory.
 */
#pragma once
// A compact unit's panel as its controller builds it, over the model's real device model on a
// hub without sockets, a settings record in memory and a discovered device's descriptor: status
// blocks and reports go in by hand (their posted work runs on the test's UI queue), the
// commands sent come out.
#include "../CompactTestSupport.h"
#include "devices/brennic/Controller.h"
#include "devices/brennic/views/operation/Function.h"
#include "devices/compactunits/views/ViewFactory.h"
#include "devices/ostrel/Controller.h"
#include "devices/ostrel/views/operation/Function.h"
#include "devices/vennic/Controller.h"
#include "devices/vennic/views/operation/Function.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/ModulePanelChecks.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "support/UiThreadFixture.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <string>

namespace CompactViewTests
{

using CompactTests::Bytes;
using CompactTests::StatusBlock;
using TestSupport::RunDeferredDeletes;
namespace Cu = Devices::CompactUnits;

// One model's types and constants under names shared by the three structs, for use as TModel.
// Another model needs the same set of names, as CompactPanel reads them directly.
struct Vennic
{
    using Defs = Devices::Vennic::DeviceDefs;
    using Device = Devices::Vennic::Models::Impl::Device;
    using FunctionVm = Devices::Vennic::ViewModels::Operation::Impl::FunctionVm;
    using Page = Devices::Vennic::Views::Operation::Function;
    using Controller = Devices::Vennic::Controller;
    static constexpr std::uint32_t product = Vt::Products::ProductIds::Vennic;
    static constexpr const char* name = "Vennic";
};

struct Ostrel
{
    using Defs = Devices::Ostrel::DeviceDefs;
    using Device = Devices::Ostrel::Models::Impl::Device;
    using FunctionVm = Devices::Ostrel::ViewModels::Operation::Impl::FunctionVm;
    using Page = Devices::Ostrel::Views::Operation::Function;
    using Controller = Devices::Ostrel::Controller;
    static constexpr std::uint32_t product = Vt::Products::ProductIds::Ostrel;
    static constexpr const char* name = "Ostrel";
};

struct Brennic
{
    using Defs = Devices::Brennic::DeviceDefs;
    using Device = Devices::Brennic::Models::Impl::Device;
    using FunctionVm = Devices::Brennic::ViewModels::Operation::Impl::FunctionVm;
    using Page = Devices::Brennic::Views::Operation::Function;
    using Controller = Devices::Brennic::Controller;
    static constexpr std::uint32_t product = Vt::Products::ProductIds::Brennic;
    static constexpr const char* name = "Brennic";
};

// Searches the real product table, so tests get the same product data as the program. The returned
// pointer shares ownership of its row; an id that isn't in the table gives null.
inline std::shared_ptr<const Vt::Products::IProductInfo> ProductOf(std::uint32_t id)
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == id)
            return row;
    }
    return nullptr;
}

template <typename TModel> class CompactPanel
{
public:
    using Views = Cu::Views::ViewFactory<typename TModel::FunctionVm, typename TModel::Page>;

    explicit CompactPanel(std::string friendlyName = "Stage Left")
    {
        // The descriptor must be complete before the device is made, because the identity below
        // takes its name, product and demonstration flag from it.
        descriptor->m_productInfo = ProductOf(TModel::product);
        descriptor->m_friendlyName = std::move(friendlyName);
        descriptor->m_isFake = false; // a demonstration device would send nothing
        descriptor->m_dfuVersion = 0xFFFF;
        device = std::make_shared<typename TModel::Device>(
            std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
                descriptor->DanteId(), descriptor->FriendlyName(), descriptor->ProductInfo(),
                TestSupport::cEp0, Vt::Common::Endpoint(), descriptor->IsFake()),
            hub);
        // The order matters from here on: the page factory needs the ControlVm's control panel
        // view model, and the view factory needs both. The descriptor's null companion argument
        // means that the panel runs without that collaborator.
        controlVm = std::make_shared<Cu::ViewModels::Impl::ControlVm>(device, descriptor, nullptr, settings);
        functions = std::make_shared<typename Views::Functions>(device, controlVm->ControlPanelVm());
        views = std::make_shared<Views>(functions, controlVm);
    }

    // One status packet with the model block given.
    void Status(const StatusBlock& block)
    {
        device->DeviceState().StatusReceiver().ParsePayload(CompactTests::StatusPayload(block.bytes));
    }
    void Report(std::uint8_t type, const Bytes& payload)
    {
        // The count goes up before use, so the first report is generation 1 and each differs from
        // the one before, also when the byte wraps from 255 to 0. A repeated number would make the
        // state ignore the report.
        device->DeviceState().ParseReport(type, ++m_generation, payload);
    }
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*hub); }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    // Stays above settings, whose initialiser reads it.
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    // The model's HasNarrowChannels constant picks the record layout at compile time, so a test
    // can't pair a model with the wrong record.
    std::shared_ptr<Cu::Models::Impl::DeviceSettings> settings =
        std::make_shared<Cu::Models::Impl::DeviceSettingsOf<TModel::Defs::HasNarrowChannels>>(
            storage, std::make_shared<TestSupport::PlainProtector>());
    // This and the three pointers below are null until the constructor's body fills them in.
    std::shared_ptr<typename TModel::Device> device;
    std::shared_ptr<Cu::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<typename Views::Functions> functions;
    std::shared_ptr<Views> views;

private:
    // One counter serves all report types, so numbers may skip within a type. That does no harm,
    // as a new number only has to differ from the last one taken.
    std::uint8_t m_generation = 0;
};

} // namespace CompactViewTests
