#include "devices/solvane/Controller.h"

#include "vt/lib/NotNull.h"

namespace Devices::Solvane
{

std::shared_ptr<Models::Impl::Device>
Controller::CreateDevice(const DescriptorPtr& descriptor,
                         const Vt::Device::Controllers::ModuleContext& context)
{
    const auto& d = Vt::Lib::NotNull(descriptor, "descriptor");
    return std::make_shared<Models::Impl::Device>(MakeIdentity(d), d.ProtocolVersion(), context.hub);
}

} // namespace Devices::Solvane
