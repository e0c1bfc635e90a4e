#pragma once
// The one place where a discovered device meets the module that knows its product: the
// product id of the descriptor selects the module's entry points. A product without a module
// gives nothing, and no module code runs.
#include "vt/device/controllers/IDeviceFactory.h"
#include "vt/device/controllers/ModuleContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Vt::Device::Models
{
class IPresetManager;
}

namespace ToberController::Controllers
{

// The entry points of one model module.
struct ModuleEntry
{
    using Create = Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>> (*)(
        std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
        std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
        Vt::Device::Controllers::ModuleContext context);
    using CreateDevice = std::shared_ptr<Vt::Device::Models::IDevice> (*)(
        std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
        const Vt::Device::Controllers::ModuleContext& context);

    std::uint32_t productId;
    std::string_view module;
    Create create;
    CreateDevice createDevice;
};

class DeviceFactory final : public Vt::Device::Controllers::IDeviceFactory
{
public:
    // The modules get the preset store through a stand-in that gives a device an in-memory
    // settings record and an empty preset collection where the store cannot give the files.
    // modules: the entry points by product id (the shell lists the modules it is built with).
    // context: what every entry point is handed (the hub); devices made without a hub have no
    // network.
    DeviceFactory(std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                  std::vector<ModuleEntry> modules, Vt::Device::Controllers::ModuleContext context = {});

    // The module's full entry with the preset manager; a failure inside the module reaches
    // the caller.
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    CreateController(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor) override;
    // The module's device model alone.
    std::shared_ptr<Vt::Device::Models::IDevice>
    CreateDevice(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor) override;

    // Whether a device of the product can be opened.
    bool HasModule(std::uint32_t productId) const { return Find(productId) != nullptr; }

private:
    const ModuleEntry* Find(std::uint32_t productId) const;
    const ModuleEntry* Find(const Vt::Device::ViewModels::IDeviceDescriptorVm& descriptor) const;

    std::shared_ptr<Vt::Device::Models::IPresetManager> m_presetManager;
    std::vector<ModuleEntry> m_modules;
    Vt::Device::Controllers::ModuleContext m_context;
};

} // namespace ToberController::Controllers
