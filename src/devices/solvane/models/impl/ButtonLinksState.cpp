/*
 * Keeps one 64-bit word per button, in which each other button has a small field giving its link
 * to that button. Reports arrive through the intake and presets directly; TakeOver updates the
 * cached words and collects events, and Raise sends them out. Whether a button has links is
 * announced for each button, but the links themselves only for the selected master, so
 * SetMasterButtonIndex replays them on a change.
 */
#include "devices/solvane/models/impl/ButtonLinksState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"

#include <array>

namespace Devices::Solvane::Models::Impl
{

namespace
{

using Vt::Device::Types::ButtonLink;

constexpr std::uint32_t cNumButtons = Raw::ButtonLinksReport::NumButtons;
constexpr std::uint32_t cFieldBits = static_cast<std::uint32_t>(ButtonLink::_Bits);
constexpr std::uint64_t cFieldMask = static_cast<std::uint64_t>(ButtonLink::_Mask);

// Masks the field itself, so callers may pass a shifted word with higher fields still in it.
ButtonLinkReportArgs LinkArgs(std::uint32_t master, std::uint32_t slave, std::uint64_t field)
{
    return {DeviceDefs::ToVoiceNum(master), DeviceDefs::ToMixControlNum(master),
            DeviceDefs::ToVoiceNum(slave), DeviceDefs::ToMixControlNum(slave),
            static_cast<ButtonLink>(field & cFieldMask)};
}

ButtonLinkInfoArgs InfoArgs(std::uint32_t button, bool hasLinks)
{
    return {ButtonLinkInfoArgs::Opcode::HasLinks, DeviceDefs::ToVoiceNum(button),
            DeviceDefs::ToMixControlNum(button), hasLinks ? 1u : 0u};
}

} // namespace

ButtonLinksState::ButtonLinksState()
    : m_intake([this](const Data&, const Data& report) { Raise(TakeOver(report)); })
{
}

// Events are collected instead of raised here, so that listeners find the cache complete rather
// than half updated.
std::vector<ButtonLinksState::Event> ButtonLinksState::TakeOver(const Data& data)
{
    std::vector<Event> events;
    for (std::uint32_t i = 0; i < cNumButtons; ++i)
    {
        std::uint64_t now = data.links[i];
        const std::uint64_t was = m_cachedData.links[i];
        if (now == was)
            continue;
        m_cachedData.links[i] = now;
        // Only a step between no links and some links counts; a word going from one nonzero value
        // to another adds no info event.
        if (was == 0)
            events.emplace_back(InfoArgs(i, true));
        else if (now == 0)
            events.emplace_back(InfoArgs(i, false));
        if (i != m_masterButtonIndex)
            continue;
        // Both words shift together, so field j is always in the lowest bits. If only field 3
        // differs, the loop passes 0 to 2, adds an event for 3, and stops once `changed` has
        // become 0. A button's field for itself is skipped.
        std::uint64_t changed = was ^ now;
        for (std::uint32_t j = 0; j < cNumButtons && changed != 0; ++j)
        {
            if (j != i && (changed & cFieldMask) != 0)
                events.emplace_back(LinkArgs(i, j, now));
            changed >>= cFieldBits;
            now >>= cFieldBits;
        }
    }
    return events;
}

void ButtonLinksState::Raise(const std::vector<Event>& events) const
{
    for (const auto& e : events)
    {
        if (const auto* info = std::get_if<ButtonLinkInfoArgs>(&e))
            m_onInfo.Raise(*info);
        else
            m_onReport.Raise(std::get<ButtonLinkReportArgs>(e));
    }
}

bool ButtonLinksState::OnReportReceived(std::span<const std::uint8_t> data)
{
    // A longer body is accepted here, whereas a preset block must match the size exactly.
    if (data.size() < cSize)
        return false;
    m_intake.TakeIn(Raw::ButtonLinksReport::Read(data));
    return true;
}

void ButtonLinksState::ForceUpdateReport()
{
    const std::uint32_t master = m_masterButtonIndex;
    if (master >= cNumButtons)
        return;
    // The word and the master are local copies, so a listener that selects another button cannot
    // mix two masters in one replay.
    const std::uint64_t word = m_cachedData.links[master];
    for (std::uint32_t j = 0; j < cNumButtons; ++j)
        if (j != master)
            m_onReport.Raise(LinkArgs(master, j, word >> (cFieldBits * j)));
}

void ButtonLinksState::ForceUpdateInfo()
{
    const Data cached = m_cachedData;
    for (std::uint32_t i = 0; i < cNumButtons; ++i)
        m_onInfo.Raise(InfoArgs(i, cached.links[i] != 0));
}

void ButtonLinksState::SetMasterButtonIndex(std::uint32_t index)
{
    // An index beyond the last button is stored too and acts as no selection: ForceUpdateReport
    // returns at once and TakeOver finds no matching button. The index is stored before the replay
    // because the replay reads it.
    if (m_masterButtonIndex == index)
        return;
    m_masterButtonIndex = index;
    ForceUpdateReport();
}

void ButtonLinksState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, cSize> bytes{};
    m_cachedData.Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::ButtonLinks)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void ButtonLinksState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return;
    Raise(TakeOver(Raw::ButtonLinksReport::Read(data)));
}

} // namespace Devices::Solvane::Models::Impl
