/*
 * Holds values set at construction and hands them out through const getters, with no setters. The
 * lists and transport sizes are returned as references into this object, so they must not be used
 * after it is gone.
 */
#pragma once
// The read-only description of one device model, built by its module: the identity of the
// device, its transport sizes, its Dante channel counts and the audio settings it offers.
#include "vt/device/models/IDeviceIdentity.h"
#include "vt/device/models/protocol/TransportParams.h"
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/ClockSource.h"
#include "vt/device/types/DacFilter.h"
#include "vt/device/types/Srate.h"

#include <memory>
#include <vector>

namespace Vt::Device::Models
{

class DeviceInfo
{
public:
    DeviceInfo(std::shared_ptr<const IDeviceIdentity> deviceIdentity, std::uint32_t numDanteRxChannels,
               std::uint32_t numDanteTxChannels, std::vector<Types::AdcFilter> adcFilters,
               std::vector<Types::DacFilter> dacFilters, std::vector<Types::Srate> srateChoices,
               std::vector<Types::ClockSource> clockSourceChoices, bool isLegacyTransport,
               bool isLegacyPresets);

    // Dereferences without a check, relying on the constructor to have refused a null identity.
    const IDeviceIdentity& DeviceIdentity() const { return *m_deviceIdentity; }
    // Copy the pointer to keep the identity alive beyond this object.
    const std::shared_ptr<const IDeviceIdentity>& DeviceIdentityPtr() const { return m_deviceIdentity; }
    const Protocol::TransportParams& TransportParams() const { return m_transportParams; }
    std::uint32_t NumDanteRxChannels() const { return m_numDanteRxChannels; }
    std::uint32_t NumDanteTxChannels() const { return m_numDanteTxChannels; }
    const std::vector<Types::AdcFilter>& AdcFilters() const { return m_adcFilters; }
    const std::vector<Types::DacFilter>& DacFilters() const { return m_dacFilters; }
    const std::vector<Types::Srate>& SrateChoices() const { return m_srateChoices; }
    const std::vector<Types::ClockSource>& ClockSourceChoices() const { return m_clockSourceChoices; }
    bool IsLegacyPresets() const { return m_isLegacyPresets; }

private:
    // Must stay declared before m_transportParams: members are initialised in declaration order,
    // and the constructor reads this pointer to find the HipType for the transport sizes.
    std::shared_ptr<const IDeviceIdentity> m_deviceIdentity;
    // Takes in the constructor's isLegacyTransport flag, which is not kept as a member of its own.
    Protocol::TransportParams m_transportParams;
    std::uint32_t m_numDanteRxChannels;
    std::uint32_t m_numDanteTxChannels;
    std::vector<Types::AdcFilter> m_adcFilters;
    std::vector<Types::DacFilter> m_dacFilters;
    std::vector<Types::Srate> m_srateChoices;
    std::vector<Types::ClockSource> m_clockSourceChoices;
    // Comes from a separate constructor argument to isLegacyTransport, so the two may differ.
    bool m_isLegacyPresets;
};

} // namespace Vt::Device::Models
