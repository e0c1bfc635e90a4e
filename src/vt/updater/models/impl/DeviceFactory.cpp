/*
 * Builds each updater device from a fresh DeviceInfo around the given identity, with zero counts
 * and empty lists, and hands it the shared hub.
 */
#include "vt/updater/models/impl/DeviceFactory.h"

#include "vt/lib/NotNull.h"

namespace Vt::Updater::Models::Impl
{

DeviceFactory::DeviceFactory(Vt::Device::Controllers::ModuleContext context, Device::TickSource tickSource)
    : m_context(std::move(context)), m_tickSource(std::move(tickSource))
{
}

std::shared_ptr<IDevice>
DeviceFactory::CreateDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    // Checked here because the move below leaves identity empty.
    Vt::Lib::NotNull(identity, "identity");
    auto info = std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), 0, 0, std::vector<Vt::Device::Types::AdcFilter>{},
        std::vector<Vt::Device::Types::DacFilter>{}, std::vector<Vt::Device::Types::Srate>{},
        std::vector<Vt::Device::Types::ClockSource>{}, false, false);
    // The tick source is copied, not moved, so later devices get it too.
    return std::make_shared<Device>(std::move(info), m_context.hub, m_tickSource);
}

} // namespace Vt::Updater::Models::Impl
