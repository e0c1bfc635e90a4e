/*
 * Builds the Solvane device and applies presets to it. Construction runs through three
 * constructors, because the device info must exist before the sender and state, and these before
 * the base class that takes them over. ApplyPreset first tries to fill in the unit's own choices
 * and then leaves the sending to the base class, with either the filled copy or the preset it was
 * given.
 */
#include "devices/solvane/models/impl/Device.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/impl/Preset.h"
#include "vt/device/models/InvalidDataError.h"

namespace Devices::Solvane::Models::Impl
{

namespace
{

// The preset applied stays alive until the application has ended.
Vt::Lib::Task<bool> KeepWhileApplying(std::shared_ptr<const Vt::Device::Models::IPreset> preset,
                                      Vt::Lib::Task<bool> applying)
{
    (void)preset;
    // The coroutine's frame owns the preset, which the running application knows only by
    // reference; without it the copy would be gone when ApplyPreset returns.
    co_return co_await applying;
}

} // namespace

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::uint32_t protocolVersion, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity), protocolVersion), protocolVersion, std::move(hub))
{
}

Device::Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info,
               std::uint32_t protocolVersion, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(info, MakeParts(*info, protocolVersion), std::move(hub))
{
}

Device::Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info, Parts parts,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::move(parts.sender), std::move(parts.state), info, std::move(hub)),
      m_deviceParams(info, DeviceDefs::NumVoices, DeviceDefs::NumMixControlsPerVoice,
                     DeviceDefs::NumMixerInputs, DeviceDefs::NumMixerBuses,
                     DeviceDefs::MixControlIndexToLabel())
{
}

Device::Parts Device::MakeParts(const Vt::Device::Models::DeviceInfo& info, std::uint32_t protocolVersion)
{
    Parts parts;
    // The sender comes first, as the state is built with a reference to it.
    parts.sender = std::make_unique<Impl::CommandSender>();
    parts.state = std::make_unique<Impl::DeviceState>(info, protocolVersion, *parts.sender);
    return parts;
}

std::shared_ptr<const Vt::Device::Models::DeviceInfo>
Device::MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                 std::uint32_t protocolVersion)
{
    // Protocol 3 is still legacy, 4 is not; the one flag sets both transport and presets.
    const bool isLegacy = protocolVersion <= 3;
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), DeviceDefs::NumDanteInputs, DeviceDefs::NumDanteOutputs,
        std::vector<Vt::Device::Types::AdcFilter>(DeviceDefs::AdcFilters.begin(),
                                                  DeviceDefs::AdcFilters.end()),
        std::vector<Vt::Device::Types::DacFilter>(DeviceDefs::DacFilters.begin(),
                                                  DeviceDefs::DacFilters.end()),
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, isLegacy,
        isLegacy);
}

Vt::Lib::Task<bool> Device::ApplyPreset(const Vt::Device::Models::IPreset& preset, std::uint32_t selection,
                                        std::int32_t numParts)
{
    std::optional<std::vector<std::uint8_t>> data;
    try
    {
        data = preset.GetSelectedParts(0xFFFFFFFFu, 0);
    }
    catch (const Vt::Device::Models::InvalidDataError&)
    {
        // Refused below, as any preset whose parts do not add up.
    }
    if (data)
    {
        // The choices are read from the cached unit state at the moment of applying.
        const auto unit = DeviceState().UnitState().Cache();
        auto filled = Impl::Preset::WithUnitChoices(*data, static_cast<std::uint8_t>(unit.srateChoice),
                                                    static_cast<std::uint8_t>(unit.clockSourceChoice));
        // Without a filled result the preset goes out unchanged at the end.
        if (filled)
        {
            auto copy =
                std::make_shared<const Vt::Device::Models::Impl::Preset>(preset.Name(), std::move(filled));
            // Must be started before the next line moves the pointer away, since it dereferences
            // copy.
            auto applying = DeviceOf::ApplyPreset(*copy, selection, numParts);
            return KeepWhileApplying(std::move(copy), std::move(applying));
        }
    }
    return DeviceOf::ApplyPreset(preset, selection, numParts);
}

} // namespace Devices::Solvane::Models::Impl
