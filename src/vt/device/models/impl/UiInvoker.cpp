#include "vt/device/models/impl/UiInvoker.h"

#include "vt/common/UiContext.h"

namespace Vt::Device::Models::Impl
{

void UiInvoker::Invoke(std::function<void()> work) const
{
    std::weak_ptr<int> alive = m_alive;
    Vt::Common::UiContext::Invoke(
        [alive = std::move(alive), work = std::move(work)]
        {
            if (alive.lock())
                work();
        });
}

} // namespace Vt::Device::Models::Impl
