#pragma once
// Doubles of what the devices page opens: an open device's controller, and a device factory
// whose openings the test completes.
#include "support/FakeDeviceDescriptor.h"
#include "vt/device/controllers/IDeviceFactory.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport
{

class NoViews final : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t, Vt::Lib::INotifyPropertyChanged*) override { return nullptr; }
};

class FakeController final : public Vt::Device::Controllers::IController
{
public:
    // views: the factory of the panel (none: no panel widget).
    FakeController(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                   std::vector<std::string>& log, Vt::Common::Views::IViewFactory* views = nullptr)
        : m_descriptor(std::move(descriptor)), m_log(log), m_panelViews(views)
    {
    }
    ~FakeController() override { m_log.push_back("dispose " + m_descriptor->FriendlyName()); }

    const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& DeviceDescriptor() const override
    {
        return m_descriptor;
    }
    std::shared_ptr<Vt::Device::Models::IPreset> GetPreset(const std::string& name) override
    {
        m_log.push_back("preset " + name);
        return stateRead ? preset : nullptr;
    }
    bool IsStateRead() const override { return stateRead; }
    void Close() override { m_log.push_back("close " + m_descriptor->FriendlyName()); }
    void OnPoll(std::uint32_t now) override
    {
        m_log.push_back("poll " + m_descriptor->FriendlyName() + " " + std::to_string(now));
    }
    Vt::Common::Views::IViewFactory& ViewFactory() const override
    {
        return m_panelViews ? *m_panelViews : m_views;
    }
    Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override { return {1, nullptr}; }

    // What GetPreset answers once the state is read.
    std::shared_ptr<Vt::Device::Models::IPreset> preset;
    bool stateRead = true;

private:
    std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> m_descriptor;
    std::vector<std::string>& m_log;
    Vt::Common::Views::IViewFactory* m_panelViews;
    mutable NoViews m_views;
};

// Opens a controller for every product except the ones listed as without module; with hold
// set, each opening waits until the test completes it.
class FakeDeviceFactory final : public Vt::Device::Controllers::IDeviceFactory
{
public:
    using ControllerPtr = std::shared_ptr<Vt::Device::Controllers::IController>;

    Vt::Lib::Task<ControllerPtr>
    CreateController(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor) override
    {
        log.push_back("create " + descriptor->FriendlyName());
        if (failing)
            throw std::runtime_error("module failed");
        auto* fake = dynamic_cast<FakeDeviceDescriptor*>(descriptor.get());
        ControllerPtr controller;
        if (!fake || fake->ProductId() != productWithoutModule)
        {
            auto made = std::make_shared<FakeController>(descriptor, log, panelViews);
            made->preset = preset;
            controller = made;
        }
        if (!hold)
            return Vt::Lib::Task<ControllerPtr>::FromResult(controller);
        pending.push_back({{}, controller});
        return pending.back().source.GetTask();
    }
    std::shared_ptr<Vt::Device::Models::IDevice>
    CreateDevice(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor) override
    {
        log.push_back("device " + descriptor->FriendlyName());
        return deviceMaker ? deviceMaker(descriptor) : nullptr;
    }

    // Completes the oldest held opening.
    void CompleteNext()
    {
        Pending next = std::move(pending.front());
        pending.pop_front();
        next.source.SetResult(next.controller);
    }

    struct Pending
    {
        Vt::Lib::TaskCompletionSource<ControllerPtr> source;
        ControllerPtr controller;
    };
    Vt::Common::Views::IViewFactory* panelViews = nullptr;
    // The preset the controllers made from now on answer GetPreset with.
    std::shared_ptr<Vt::Device::Models::IPreset> preset;
    // The bare device models CreateDevice gives (none without a maker).
    std::function<std::shared_ptr<Vt::Device::Models::IDevice>(
        std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>)>
        deviceMaker;
    bool hold = false;
    bool failing = false;
    std::uint32_t productWithoutModule = 176;
    std::deque<Pending> pending;
    std::vector<std::string> log;
};

} // namespace TestSupport
