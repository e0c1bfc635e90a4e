#pragma once
// The mixer of a Halvek station: the matrices and the headphone settings, and the role whose
// matrix the panels see (the device's, Role). The Mixer preset part is the local Mixer report
// followed by the local headphone settings.
#include "devices/halvekfamily/models/impl/HpSettingsState.h"
#include "devices/halvekfamily/models/impl/MatrixState.h"
#include "vt/device/models/impl/BlockSerialiser.h"

namespace Devices::HalvekFamily::Models::Impl
{

class MixerState
{
public:
    MixerState(const FamilyLayout& layout, ICommandSender& commandSender)
        : m_layout(layout), m_matrixState(layout, commandSender), m_hpSettingsState(commandSender)
    {
    }
    MixerState(const MixerState&) = delete;
    MixerState& operator=(const MixerState&) = delete;

    Impl::MatrixState& MatrixState() { return m_matrixState; }
    Impl::HpSettingsState& HpOutputState() { return m_hpSettingsState; }

    std::uint8_t Role() const { return m_role; }
    void SetRole(std::uint8_t role)
    {
        m_role = role;
        m_matrixState.SetCurrentRole(role);
    }

    // The Mixer preset part's size: the Mixer report and the headphone settings.
    std::uint32_t PresetSize() const { return m_layout.MixerReportSize() + Raw::HpSettings::Size; }
    // UI thread.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // UI thread: a Mixer preset part applied here; a part shorter than PresetSize is ignored.
    void UpdateFromPreset(std::span<const std::uint8_t> data);

private:
    const FamilyLayout m_layout;
    std::uint8_t m_role = 0;
    Impl::MatrixState m_matrixState;
    Impl::HpSettingsState m_hpSettingsState;
};

} // namespace Devices::HalvekFamily::Models::Impl
