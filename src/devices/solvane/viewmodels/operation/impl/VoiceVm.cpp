/*
 * Adds two compressor settings to the family's voice, each with two ways in. The Set methods carry
 * the user's choice to the device, and the Store methods take the device's report and notify the
 * views. Both write the same field, so a report that merely confirms a choice changes nothing and
 * raises nothing.
 */
#include "devices/solvane/viewmodels/operation/impl/VoiceVm.h"

#include "devices/solvane/DeviceDefs.h"

namespace Devices::Solvane::ViewModels::Operation::Impl
{

// Legacy is decided once, here: protocol 4 gives true and 5 gives false, and a version learnt
// later doesn't alter this voice.
VoiceVm::VoiceVm(std::uint32_t voiceNumber, Models::Impl::Device& device,
                 SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm,
                 std::shared_ptr<const Vt::Common::PotParams> potParams)
    : SolvaneCommon::ViewModels::Operation::Impl::VoiceVm(
          voiceNumber, device.CommandSender(), device.DeviceState().StatusReceiver(), device.DeviceState(),
          device.DeviceParams(), displayOptionsVm, std::move(potParams)),
      m_commandSender(device.CommandSender()), m_isLegacy(device.DeviceState().ProtocolVersion() <= 4)
{
}

std::span<const std::string_view> VoiceVm::CompressorTypes() const
{
    return DeviceDefs::CompressorTypes;
}

void VoiceVm::SetCompressorType(std::int32_t value)
{
    // The negative test comes first, so an empty choice such as -1 never overwrites the stored
    // type.
    if (value < 0 || !SetIfDifferent(m_compressorType, value))
        return;
    m_commandSender.SendCompressorType(static_cast<std::int32_t>(VoiceNumber()), value);
}

void VoiceVm::SetCompressorDisabledOnSwitchedOut(bool disabled)
{
    if (SetIfDifferent(m_compressorDisableOnSwitchedOut, disabled))
        m_commandSender.SendCompressorDisabledOnSwitchedOut(static_cast<std::int32_t>(VoiceNumber()),
                                                            disabled);
}

void VoiceVm::StoreCompressorType(std::int32_t value)
{
    SetAndNotify(m_compressorType, value, cCompressorTypeProperty);
}

void VoiceVm::StoreCompressorDisabledOnSwitchedOut(bool disabled)
{
    SetAndNotify(m_compressorDisableOnSwitchedOut, disabled, cCompressorDisabledOnSwitchedOutProperty);
}

} // namespace Devices::Solvane::ViewModels::Operation::Impl
