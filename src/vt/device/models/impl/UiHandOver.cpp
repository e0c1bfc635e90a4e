#include "vt/device/models/impl/UiHandOver.h"

#include <utility>

namespace Vt::Device::Models::Impl
{

UiHandOver::UiHandOver(std::function<void()> deliver) : m_deliver(std::move(deliver))
{
}

void UiHandOver::Request()
{
    if (m_queued.exchange(true))
        return;
    m_ui.Invoke(
        [this]
        {
            // Cleared before the state is taken: a change stored from now on queues the next.
            m_queued.store(false);
            m_deliver();
        });
}

} // namespace Vt::Device::Models::Impl
