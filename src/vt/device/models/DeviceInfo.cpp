/*
 * Builds the device description by moving the identity and the choice lists into members and
 * deriving the transport sizes from the product's HipType and the legacy flag. A null identity
 * makes construction fail with std::invalid_argument.
 */
#include "vt/device/models/DeviceInfo.h"

#include <stdexcept>

namespace Vt::Device::Models
{

namespace
{

// Called from the constructor's initialiser list with the member, not the parameter, which has
// been moved from by then and is null. The null check therefore runs before the remaining members
// are set up.
Vt::Products::HipType HipTypeOf(const std::shared_ptr<const IDeviceIdentity>& identity)
{
    if (!identity)
        throw std::invalid_argument("deviceIdentity");
    const auto product = identity->ProductInfo();
    // A product the table does not know gets no packet sizes (nothing can be sent).
    return product ? product->HipType() : static_cast<Vt::Products::HipType>(-1);
}

} // namespace

DeviceInfo::DeviceInfo(std::shared_ptr<const IDeviceIdentity> deviceIdentity,
                       std::uint32_t numDanteRxChannels, std::uint32_t numDanteTxChannels,
                       std::vector<Types::AdcFilter> adcFilters, std::vector<Types::DacFilter> dacFilters,
                       std::vector<Types::Srate> srateChoices,
                       std::vector<Types::ClockSource> clockSourceChoices, bool isLegacyTransport,
                       bool isLegacyPresets)
    : m_deviceIdentity(std::move(deviceIdentity)),
      m_transportParams(HipTypeOf(m_deviceIdentity), isLegacyTransport),
      m_numDanteRxChannels(numDanteRxChannels), m_numDanteTxChannels(numDanteTxChannels),
      m_adcFilters(std::move(adcFilters)), m_dacFilters(std::move(dacFilters)),
      m_srateChoices(std::move(srateChoices)), m_clockSourceChoices(std::move(clockSourceChoices)),
      m_isLegacyPresets(isLegacyPresets)
{
}

} // namespace Vt::Device::Models
