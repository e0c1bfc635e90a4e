/*
 * Splits a device's identity in two: the id, the product and the fake flag are const and read
 * without a lock, while the name and both end points may change and are guarded by a mutex.
 */
#pragma once
#include "vt/device/models/IDeviceIdentity.h"
#include "vt/lib/Notifier.h"

#include <mutex>

namespace Vt::Device::Models::Impl
{

class DeviceIdentity final : public Vt::Lib::Notifier, public IDeviceIdentity
{
public:
    DeviceIdentity(std::uint64_t danteId, std::string friendlyName,
                   std::shared_ptr<const Vt::Products::IProductInfo> productInfo, Vt::Common::Endpoint ep0,
                   Vt::Common::Endpoint ep1, bool isFake);

    using Vt::Lib::Notifier::PropertyChanged;

    // Returned by value: a reference would outlive the lock and could be read while
    // SetFriendlyName replaces the string.
    std::string FriendlyName() const override;
    Vt::Common::Endpoint Ep0() const override;
    Vt::Common::Endpoint Ep1() const override;
    std::uint64_t DanteId() const override { return m_danteId; }
    std::shared_ptr<const Vt::Products::IProductInfo> ProductInfo() const override { return m_productInfo; }
    bool IsFake() const override { return m_isFake; }

    // Each raises its property change when the value differs (UI thread).
    void SetFriendlyName(std::string name);
    void SetEp0(Vt::Common::Endpoint ep);
    void SetEp1(Vt::Common::Endpoint ep);

private:
    // The caller passes m_ep0 or m_ep1 by reference without holding the lock; the end point is
    // read and written only once Store has taken it.
    bool Store(Vt::Common::Endpoint& field, Vt::Common::Endpoint ep);

    mutable std::mutex m_mutex; // the end points are also read on the network thread
    std::string m_friendlyName;
    Vt::Common::Endpoint m_ep0;
    Vt::Common::Endpoint m_ep1;
    const std::uint64_t m_danteId;
    const std::shared_ptr<const Vt::Products::IProductInfo> m_productInfo;
    const bool m_isFake;
};

} // namespace Vt::Device::Models::Impl
