/*
 * Sets up the building of a Solvane controller. The shorter Create passes default makers to the
 * longer one, which fills in the device, preset-part and empty-preset entries and hands the lot to
 * the builder. CreateDevice runs when the device maker is called.
 */
#include "devices/solvane/Controller.h"

#include "devices/solvane/models/PresetParts.h"
#include "devices/solvane/models/impl/Presets.h"
#include "devices/solvane/views/ViewFactory.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane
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
    // These three assignments replace whatever the caller put there; its other makers pass
    // through. The context is captured by value because the lambda leaves this call with the
    // makers.
    makers.device = [context](const DescriptorPtr& d) { return CreateDevice(d, context); };
    makers.presetParts = Models::cPresetParts;
    makers.emptyPreset = &Models::Impl::Presets::CreateEmptyPreset;
    return Builder::BuildController<Controller>(std::move(descriptor), std::move(presetManager),
                                                std::move(makers));
}

std::shared_ptr<Models::Impl::Device>
Controller::CreateDevice(const DescriptorPtr& descriptor,
                         const Vt::Device::Controllers::ModuleContext& context)
{
    // The check comes first because both the identity and the protocol version are read from the
    // descriptor.
    const auto& d = Vt::Lib::NotNull(descriptor, "descriptor");
    return std::make_shared<Models::Impl::Device>(MakeIdentity(d), d.ProtocolVersion(), context.hub);
}

} // namespace Devices::Solvane
