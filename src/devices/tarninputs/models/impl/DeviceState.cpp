/*
 * Hands out the level peaks through one buffer, sized once for the channel count.
 */
#include "devices/tarninputs/models/impl/DeviceState.h"

namespace Devices::TarnInputs::Models::Impl
{

DeviceState::DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                         const Vt::Device::Models::DeviceInfo& info, std::uint32_t numChannels)
    : DeviceStateOf(std::move(statusReceiver), info), m_capturedMeters(numChannels, 0)
{
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    // This overwrites what an earlier span shows, so a caller that needs the old levels copies
    // them first.
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

} // namespace Devices::TarnInputs::Models::Impl
