/*
 * Keeps a device's name and its two end points under one mutex: getters copy a value out, setters
 * store a new one and raise a property change only if it differed. The lock is released before
 * each change is raised, so a handler can read the identity back without deadlocking.
 */
#include "vt/device/models/impl/DeviceIdentity.h"

namespace Vt::Device::Models::Impl
{

using Vt::Common::Endpoint;

DeviceIdentity::DeviceIdentity(std::uint64_t danteId, std::string friendlyName,
                               std::shared_ptr<const Vt::Products::IProductInfo> productInfo, Endpoint ep0,
                               Endpoint ep1, bool isFake)
    : m_friendlyName(std::move(friendlyName)), m_ep0(ep0), m_ep1(ep1), m_danteId(danteId),
      m_productInfo(std::move(productInfo)), m_isFake(isFake)
{
}

std::string DeviceIdentity::FriendlyName() const
{
    std::lock_guard lock(m_mutex);
    return m_friendlyName;
}

Endpoint DeviceIdentity::Ep0() const
{
    std::lock_guard lock(m_mutex);
    return m_ep0;
}

Endpoint DeviceIdentity::Ep1() const
{
    std::lock_guard lock(m_mutex);
    return m_ep1;
}

void DeviceIdentity::SetFriendlyName(std::string name)
{
    {
        std::lock_guard lock(m_mutex);
        // An equal name leaves before the notification, so setting the same name twice raises one
        // change at most.
        if (m_friendlyName == name)
            return;
        m_friendlyName = std::move(name);
    }
    NotifyChanged("FriendlyName");
}

// Hands back the result of SetFrom; the lock ends with the return, so SetEp0 and SetEp1 notify
// outside it.
bool DeviceIdentity::Store(Endpoint& field, Endpoint ep)
{
    std::lock_guard lock(m_mutex);
    return field.SetFrom(ep);
}

void DeviceIdentity::SetEp0(Endpoint ep)
{
    if (Store(m_ep0, ep))
        NotifyChanged("Ep0");
}

void DeviceIdentity::SetEp1(Endpoint ep)
{
    if (Store(m_ep1, ep))
        NotifyChanged("Ep1");
}

} // namespace Vt::Device::Models::Impl
