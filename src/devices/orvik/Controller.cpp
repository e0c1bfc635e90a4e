#include "devices/orvik/Controller.h"

#include "vt/lib/NotNull.h"

namespace Devices::Orvik
{

std::shared_ptr<Models::Impl::Device>
Controller::CreateDevice(const DescriptorPtr& descriptor,
                         const Vt::Device::Controllers::ModuleContext& context)
{
    return std::make_shared<Models::Impl::Device>(MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")),
                                                  context.hub);
}

} // namespace Devices::Orvik
