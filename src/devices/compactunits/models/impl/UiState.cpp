/*
 * Keeps a unit's button and pot settings as the raw bytes of its Ui report, found through the
 * model's layout. The Send methods for settings write the local bytes first, and go on to the
 * command and the event only if that write changed something. Reports and preset images are loaded
 * into a temporary State and end in UpdateFrom, which copies the groups that differ and raises
 * their codes without sending commands.
 */
#include "devices/compactunits/models/impl/UiState.h"

#include "devices/compactunits/models/PresetType.h"

#include <utility>

namespace Devices::CompactUnits::Models::Impl
{

UiState::UiState(const UiLayout& layout, Models::ICommandSender& commandSender)
    : m_layout(layout), m_commandSender(commandSender), m_localState(layout.size),
      m_intake([this](const State&, const State& report) { UpdateFrom(report); }, State(layout.size))
{
}

void UiState::SendDimAmount(std::uint8_t amount)
{
    if (m_localState.SetByteAt(m_layout.dimOffset, amount))
    {
        m_commandSender.SendDim(amount);
        Raise(m_layout.dimCode);
    }
}

void UiState::SendVolume(std::uint32_t pot, std::uint8_t volume)
{
    if (m_localState.SetByte(m_layout.volumes, pot, volume))
    {
        m_commandSender.SendPotVolume(static_cast<std::uint8_t>(pot), volume);
        Raise(m_layout.volumes.code);
    }
}

void UiState::SendPan(std::uint32_t pot, std::int8_t pan)
{
    // The byte holds the pan in two's complement: -1 is stored as 0xFF, and GetPan casts it back.
    // The command takes the signed value.
    if (m_localState.SetByte(m_layout.pans, pot, static_cast<std::uint8_t>(pan)))
    {
        m_commandSender.SendPotPan(static_cast<std::uint8_t>(pot), pan);
        Raise(m_layout.pans.code);
    }
}

void UiState::SendPotMode(std::uint32_t pot, std::uint32_t mode)
{
    if (m_localState.SetBits(m_layout.potModes, pot, mode))
    {
        m_commandSender.SendPotMode(static_cast<std::uint8_t>(pot), static_cast<std::uint8_t>(mode));
        Raise(m_layout.potModes.code);
    }
}

void UiState::SendButtonMode(std::uint32_t button, std::uint32_t mode)
{
    if (m_localState.SetBits(m_layout.buttonModes, button, mode))
    {
        m_commandSender.SendButtonMode(static_cast<std::uint8_t>(button), static_cast<std::uint8_t>(mode));
        Raise(m_layout.buttonModes.code);
    }
}

void UiState::SendPgmMuteEnable(std::uint32_t button, bool enable)
{
    // The kind is tested before the write because buttonBits holds mute enables on one layout and
    // links on another; without the test this call would change links.
    if (m_layout.buttonBitsKind == ButtonBits::PgmMuteEnables &&
        m_localState.SetBits(m_layout.buttonBits, button, enable ? 1 : 0))
    {
        m_commandSender.SendPgmMuteEnable(static_cast<std::uint8_t>(button), enable);
        Raise(m_layout.buttonBits.code);
    }
}

void UiState::SendButtonLink(std::uint32_t button, bool link)
{
    if (m_layout.buttonBitsKind == ButtonBits::ButtonLinks &&
        m_localState.SetBits(m_layout.buttonBits, button, link ? 1 : 0))
    {
        m_commandSender.SendButtonLink(static_cast<std::uint8_t>(button), link);
        Raise(m_layout.buttonBits.code);
    }
}

void UiState::SendButton(std::uint32_t button, bool pressed)
{
    // A press is not a setting: it leaves the local copy alone, raises nothing here and is sent
    // even when repeated.
    m_commandSender.SendButton(static_cast<std::uint8_t>(button), pressed);
}

void UiState::ForceUpdate()
{
    for (std::size_t i = 0; i < m_layout.numForceCodes && i < m_layout.forceCodes.size(); ++i)
        Raise(m_layout.forceCodes[i]);
}

bool UiState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    State report(m_layout.size);
    // A short report ends here, before the intake has seen it, so the device copy stays as it was.
    if (!report.LoadFrom(data))
        return false;
    m_intake.TakeIn(std::move(report), Intake::When::Always);
    return true;
}

void UiState::UpdateFromPreset(std::span<const std::uint8_t> data)
{
    State source(m_layout.size);
    if (source.LoadFrom(data))
        UpdateFrom(source);
}

void UiState::UpdateFrom(const State& source)
{
    for (std::size_t i = 0; i < m_layout.numGroups && i < m_layout.groups.size(); ++i)
    {
        const auto& group = m_layout.groups[i];
        if (!m_localState.GroupDiffers(group, source))
            continue;
        // Copied before its codes are raised, so a listener called from Raise reads this group's
        // new bytes, while groups later in the order may still hold old ones.
        m_localState.CopyGroup(group, source);
        Raise(group.code);
        Raise(group.secondCode);
    }
}

void UiState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Ui)).WriteBytes(m_localState.Bytes());
    serialiser.EndBlock();
}

void UiState::Raise(std::int32_t code) const
{
    // A negative code means there is nothing to announce, so a group with a single code can leave
    // its second one negative.
    if (code >= 0)
        m_onReport.Raise(code);
}

} // namespace Devices::CompactUnits::Models::Impl
