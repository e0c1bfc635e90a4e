#pragma once
// A Halvek station's panel as its controller builds it, over the model's real device model on a
// hub without sockets (reports and status handed over by hand, their UI work on the test's queue),
// a settings record in memory and a discovered device's descriptor.
#include "../HalvekTestSupport.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"
#include "devices/halvekfamily/views/ViewFactory.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"

#include <memory>

namespace HalvekTests
{

template <typename TModel> struct Panel
{
    explicit Panel(bool isFake = false) : station(TModel::cProductId, isFake)
    {
        device = std::shared_ptr<typename TModel::Device>(std::shared_ptr<void>(), &station.device);
        descriptor->m_friendlyName = "Bench 3";
        controlVm =
            std::make_shared<Family::ViewModels::Impl::ControlVm>(device, descriptor, nullptr, settings);
        functions = std::make_shared<Family::ViewModels::Impl::FunctionVmFactory>(
            device, controlVm->DisplayOptionsVm(), controlVm->ControlPanelVm());
        views = std::make_shared<Family::Views::ViewFactory>(functions, controlVm);
    }
    ~Panel()
    {
        views.reset();
        functions.reset();
        controlVm.reset();
        TestSupport::RunDeferredDeletes();
    }

    Station<TModel> station;
    std::shared_ptr<typename TModel::Device> device;
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<Family::Models::Impl::DeviceSettings> settings =
        std::make_shared<Family::Models::Impl::DeviceSettings>(
            std::make_shared<TestSupport::MemoryStorage>(), std::make_shared<TestSupport::PlainProtector>());
    std::shared_ptr<Family::ViewModels::Impl::ControlVm> controlVm;
    std::shared_ptr<Family::ViewModels::Impl::FunctionVmFactory> functions;
    std::shared_ptr<Family::Views::ViewFactory> views;
};

} // namespace HalvekTests
