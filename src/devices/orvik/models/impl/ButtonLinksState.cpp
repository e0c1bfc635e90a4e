/*
 * Unpacks a square table of button-to-button links from nibbles, counts each button's links, and
 * tells listeners about the rows that matter to them. A report is decoded in full before it goes
 * to the intake, whose callback, TakeOver, merges it into the cached copy. Events are gathered as
 * copies under m_locker and raised after it is released, so a handler may call back in. The chosen
 * master button decides which row is announced in detail.
 */
#include "devices/orvik/models/impl/ButtonLinksState.h"

#include "devices/orvik/models/PresetType.h"

#include <algorithm>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

using Vt::Device::Types::ButtonLinkEx;

namespace
{

// Clamps before the cast, so a nibble beyond the last valid link cannot become an undefined enum
// value.
ButtonLinkEx ToLink(std::uint8_t nibble)
{
    return static_cast<ButtonLinkEx>(
        std::min<std::int32_t>(nibble, static_cast<std::int32_t>(ButtonLinkEx::_LastValid)));
}

} // namespace

ButtonLinksState::ButtonLinksState() : m_intake([this](const Data&, const Data& report) { TakeOver(report); })
{
}

// The caller must hold m_locker. The result copies the row, so it stays valid once the lock is
// gone.
ButtonLinksReportArgs ButtonLinksState::ArgsLocked(std::size_t button) const
{
    return {static_cast<std::uint8_t>(button), static_cast<std::uint8_t>(m_cachedData.numLinks[button]),
            m_cachedData.links[button]};
}

bool ButtonLinksState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return false;
    Data report;
    for (std::size_t b = 0; b < cNumButtons; ++b)
    {
        std::int32_t count = 0;
        for (std::size_t j = 0; j < cBlockSize; ++j)
        {
            // For button 2 and j = 3 this is byte 27; a value of 0x21 gives link 1 to button 6 and
            // link 2 to button 7.
            const std::uint8_t byte = data[b * cBlockSize + j];
            report.links[b][2 * j] = ToLink(byte & 0x0F);
            report.links[b][2 * j + 1] = ToLink(byte >> 4);
        }
        for (const auto link : report.links[b])
            count += link != ButtonLinkEx::None ? 1 : 0;
        report.numLinks[b] = count;
    }
    m_intake.TakeIn(report, Vt::Device::Models::Impl::ReportIntake<Data>::When::Changed);
    return true;
}

void ButtonLinksState::TakeOver(const Data& report)
{
    std::vector<ButtonLinksReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        for (std::size_t b = 0; b < cNumButtons; ++b)
        {
            // The comparison and hadNone must be read before the cached row and count are
            // overwritten.
            const bool changed = m_cachedData.links[b] != report.links[b];
            m_cachedData.links[b] = report.links[b];
            const bool hadNone = m_cachedData.numLinks[b] == 0;
            const bool hasNone = report.numLinks[b] == 0;
            m_cachedData.numLinks[b] = report.numLinks[b];
            // A button that is not the master and goes from 2 links to 3 stays silent, while 0 to
            // 1 or 1 to 0 is announced.
            if ((changed && static_cast<std::int32_t>(b) == m_masterButtonNum) || hadNone != hasNone)
                events.push_back(ArgsLocked(b));
        }
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

std::int32_t ButtonLinksState::MasterButtonNum() const
{
    std::lock_guard lock(m_locker);
    return m_masterButtonNum;
}

void ButtonLinksState::SetMasterButtonNum(std::int32_t button)
{
    ButtonLinksReportArgs args{};
    {
        std::lock_guard lock(m_locker);
        if (button == m_masterButtonNum)
            return;
        // A number outside 0 to 23 is stored but raises nothing; it matches no row in TakeOver, so
        // no button then gets the master's detailed events.
        m_masterButtonNum = button;
        if (button < 0 || button >= static_cast<std::int32_t>(cNumButtons))
            return;
        args = ArgsLocked(static_cast<std::size_t>(button));
    }
    m_onReport.Raise(args);
}

// Announces all 24 buttons, whichever is master, from one consistent state of the table.
void ButtonLinksState::ForceUpdate()
{
    std::vector<ButtonLinksReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        for (std::size_t b = 0; b < cNumButtons; ++b)
            events.push_back(ArgsLocked(b));
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

ButtonLinksState::Data ButtonLinksState::Cached() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

// Reverses the report's packing, so links 1 and 2 become 0x21 again. Each link fits its nibble,
// because ToLink never returns more than the nibble it was given.
void ButtonLinksState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    const Data data = Cached();
    auto& writer = serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::ButtonLinks));
    for (std::size_t b = 0; b < cNumButtons; ++b)
        for (std::size_t j = 0; j < cBlockSize; ++j)
            writer.WriteU8(
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(data.links[b][2 * j]) |
                                          (static_cast<std::uint32_t>(data.links[b][2 * j + 1]) << 4)));
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
