/*
 * Writes the mixer's local state into one preset block and applies such a block back, with the
 * matrices first and the headphone settings directly behind them.
 */
#include "devices/halvekfamily/models/impl/MixerState.h"

#include "devices/halvekfamily/models/PresetType.h"

#include <array>

namespace Devices::HalvekFamily::Models::Impl
{

void MixerState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, Raw::HpSettings::Size> hp{};
    m_hpSettingsState.LocalState().Write(hp);
    auto& writer = serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Mixer));
    writer.WriteBytes(m_matrixState.LocalState());
    writer.WriteBytes(hp);
    serialiser.EndBlock();
}

void MixerState::UpdateFromPreset(std::span<const std::uint8_t> data)
{
    // Checked before either half is applied, so a short part leaves both untouched.
    if (data.size() < PresetSize())
        return;
    m_matrixState.UpdateFromPreset(data);
    // The headphone settings start where the Mixer report ends.
    m_hpSettingsState.UpdateFrom(Raw::HpSettings::Read(data.subspan(m_layout.MixerReportSize())));
}

} // namespace Devices::HalvekFamily::Models::Impl
