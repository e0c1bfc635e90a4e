/*
 * Selects a module by the descriptor's product id and forwards the call to its entry point. Both
 * creation methods share the Find lookups and answer null when there is no descriptor, product,
 * entry or function. The module list does not change after construction, so the pointers Find
 * returns stay valid while the factory lives.
 */
#include "app/core/controllers/DeviceFactory.h"

#include "app/core/models/impl/FallbackPresetManager.h"

#include <utility>

namespace ToberController::Controllers
{

using Vt::Device::Controllers::IController;
using Vt::Device::ViewModels::IDeviceDescriptorVm;

// A null preset manager stays null and reaches the modules that way, because FallbackPresetManager
// throws on a null store.
DeviceFactory::DeviceFactory(std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                             std::vector<ModuleEntry> modules, Vt::Device::Controllers::ModuleContext context)
    : m_presetManager(presetManager
                          ? std::make_shared<Models::Impl::FallbackPresetManager>(std::move(presetManager))
                          : nullptr),
      m_modules(std::move(modules)), m_context(std::move(context))
{
}

Vt::Lib::Task<std::shared_ptr<IController>>
DeviceFactory::CreateController(std::shared_ptr<IDeviceDescriptorVm> descriptor)
{
    // The lookup has to finish before descriptor is moved into the call below.
    const ModuleEntry* entry = descriptor ? Find(*descriptor) : nullptr;
    if (!entry || !entry->create)
        co_return nullptr;
    co_return co_await entry->create(std::move(descriptor), m_presetManager, m_context);
}

std::shared_ptr<Vt::Device::Models::IDevice>
DeviceFactory::CreateDevice(std::shared_ptr<IDeviceDescriptorVm> descriptor)
{
    const ModuleEntry* entry = descriptor ? Find(*descriptor) : nullptr;
    if (!entry || !entry->createDevice)
        return nullptr;
    return entry->createDevice(std::move(descriptor), m_context);
}

const ModuleEntry* DeviceFactory::Find(std::uint32_t productId) const
{
    for (const ModuleEntry& entry : m_modules)
    {
        if (entry.productId == productId)
            return &entry;
    }
    return nullptr;
}

const ModuleEntry* DeviceFactory::Find(const IDeviceDescriptorVm& descriptor) const
{
    const auto product = descriptor.ProductInfo();
    // A descriptor without product information is treated like a product without a module.
    return product ? Find(product->ProductId()) : nullptr;
}

} // namespace ToberController::Controllers
