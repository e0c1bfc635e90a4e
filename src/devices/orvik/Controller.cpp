/*
 * Builds an Orvik controller from a descriptor, a preset manager and a module context. The short
 * Create forwards to the long one with empty makers. The long one sets the device maker and the
 * preset parts, then hands everything to the builder, and the device maker leads back to
 * CreateDevice.
 */
#include "devices/orvik/Controller.h"

#include "devices/orvik/models/PresetParts.h"
#include "devices/orvik/views/ViewFactory.h"
#include "vt/lib/NotNull.h"

namespace Devices::Orvik
{

Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller::Create(DescriptorPtr descriptor,
                   std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                   Vt::Device::Controllers::ModuleContext context)
{
    return Create(std::move(descriptor), std::move(presetManager), std::move(context), Builder::Makers{});
}

Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller::Create(DescriptorPtr descriptor,
                   std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                   Vt::Device::Controllers::ModuleContext context, Builder::Makers makers)
{
    // Captures the context by copy, so the maker stays usable after Create returns. It replaces a
    // device maker the caller passed.
    makers.device = [context](const DescriptorPtr& d) { return CreateDevice(d, context); };
    makers.presetParts = Models::cPresetParts;
    return Builder::BuildController<Controller>(std::move(descriptor), std::move(presetManager),
                                                std::move(makers));
}

std::shared_ptr<Models::Impl::Device>
Controller::CreateDevice(const DescriptorPtr& descriptor,
                         const Vt::Device::Controllers::ModuleContext& context)
{
    // The descriptor goes through NotNull before MakeIdentity uses it.
    return std::make_shared<Models::Impl::Device>(MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")),
                                                  context.hub);
}

} // namespace Devices::Orvik
