/*
 * Keeps the inputs and mixes of the local copy in step with two sources, the user and the speaker.
 * A user's change runs through a sender, which passes SendChange the setter's result, the command
 * to send and the event code to raise. A report runs through UpdateFrom, which uses setters on the
 * same copy and raises the same codes but sends no command, so the speaker's own values are not
 * echoed back to it.
 */
#include "devices/corlaspeakers/models/impl/ChannelsState.h"

#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/models/impl/LocalFirst.h"

#include <algorithm>

namespace Devices::CorlaSpeakers::Models::Impl
{

namespace
{

constexpr std::uint32_t cNumInputs = DeviceDefs::NumDanteInputs;
constexpr std::uint8_t cLastMix = static_cast<std::uint8_t>(MixType::_LastValid);

} // namespace

void ChannelsState::SendSelectedMix(std::uint8_t mixType)
{
    SendChange(
        m_localState.SetSelectedMix(mixType), m_localState,
        [&] { m_commandSender.SendMixSelection(mixType); }, m_onMixReport, MixChannelReportType::Selection);
}

std::int32_t ChannelsState::GetTrim(std::uint32_t ch) const
{
    // Subtracting the minimum of -64 shifts the trim to start at 0: a trim of -64 reads as 0, and
    // a trim of 0 as 64.
    return m_localState.GetTrim(ch) - DeviceDefs::MinChannelTrim;
}

void ChannelsState::SendTrim(std::uint32_t ch, std::int32_t index)
{
    // The index is limited before the shift, so the result fits a signed byte: 200 becomes 127 and
    // is stored as 63.
    const auto trim = static_cast<std::int8_t>(std::clamp(index, 0, DeviceDefs::NumChannelTrimSteps - 1) +
                                               DeviceDefs::MinChannelTrim);
    SendChange(
        m_localState.SetTrim(ch, trim), m_localState,
        [&] { m_commandSender.SendTrim(static_cast<std::uint8_t>(ch), trim); }, m_onInputReport,
        InputChannelReportType::Trims);
}

void ChannelsState::SendDelay(std::uint32_t ch, std::int32_t ms)
{
    const auto value = static_cast<std::uint8_t>(ms);
    SendChange(
        m_localState.SetDelay(ch, value), m_localState,
        [&] { m_commandSender.SendDelay(static_cast<std::uint8_t>(ch), value); }, m_onInputReport,
        InputChannelReportType::Delays);
}

void ChannelsState::SendMixEnable(std::uint8_t mixType, bool on)
{
    SendChange(
        m_localState.SetMixEnable(mixType, on), m_localState,
        [&] { m_commandSender.SendMixEnable(mixType, on); }, m_onMixReport, MixChannelReportType::Enables);
}

void ChannelsState::SendFilter(std::uint32_t ch, bool on)
{
    SendChange(
        m_localState.SetFilter(ch, on), m_localState,
        [&] { m_commandSender.SendFilter(static_cast<std::uint8_t>(ch), on); }, m_onInputReport,
        InputChannelReportType::Filters);
}

void ChannelsState::ForceUpdate()
{
    m_onMixReport.Raise(MixChannelReportType::Enables);
    m_onMixReport.Raise(MixChannelReportType::Selection);
    m_onInputReport.Raise(InputChannelReportType::Delays);
    m_onInputReport.Raise(InputChannelReportType::Filters);
    m_onInputReport.Raise(InputChannelReportType::Trims);
}

void ChannelsState::UpdateFrom(const Raw::State& report)
{
    // A mix above the last valid one is stored as the last, so the selection cannot name a mix
    // that does not exist.
    if (m_localState.SetSelectedMix(std::min(report.SelectedMix(), cLastMix)))
        m_onMixReport.Raise(MixChannelReportType::Selection);

    // Gathers the result over the inputs, so handlers are called once and find every trim already
    // stored.
    bool trims = false;
    for (std::uint32_t ch = 0; ch < cNumInputs; ++ch)
    {
        const auto trim = std::clamp<std::int32_t>(report.GetTrim(ch), DeviceDefs::MinChannelTrim,
                                                   DeviceDefs::MaxChannelTrim);
        // The |= still runs the setter once trims is true; a short-circuiting || would leave the
        // later channels unstored.
        trims |= m_localState.SetTrim(ch, static_cast<std::int8_t>(trim));
    }
    if (trims)
        m_onInputReport.Raise(InputChannelReportType::Trims);

    bool delays = false;
    for (std::uint32_t ch = 0; ch < cNumInputs; ++ch)
    {
        const auto ms = std::min<std::uint32_t>(report.GetDelay(ch), DeviceDefs::MaxDelayMs);
        delays |= m_localState.SetDelay(ch, static_cast<std::uint8_t>(ms));
    }
    if (delays)
        m_onInputReport.Raise(InputChannelReportType::Delays);

    // The enables are compared and stored as one group, so this needs no loop.
    if (m_localState.SetMixEnables(report.MixEnables()))
        m_onMixReport.Raise(MixChannelReportType::Enables);
    if (m_localState.SetFilters(report.Filters()))
        m_onInputReport.Raise(InputChannelReportType::Filters);
}

} // namespace Devices::CorlaSpeakers::Models::Impl
