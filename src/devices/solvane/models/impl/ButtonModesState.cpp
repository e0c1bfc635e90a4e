/*
 * Turns the packed modes of a report or preset block into one word per voice and tells the
 * listeners which modes differ from the cached image. Reports pass through the intake and presets
 * come straight in, but both end in TakeOver, the one place that writes the cache. Saving packs
 * the cache back into the report's layout, and ForceUpdate announces the whole image without
 * comparing.
 */
#include "devices/solvane/models/impl/ButtonModesState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"

#include <algorithm>

namespace Devices::Solvane::Models::Impl
{

namespace
{

using Vt::Device::Types::ButtonMode;

constexpr std::uint32_t cFieldBits = static_cast<std::uint32_t>(ButtonMode::_Bits);
constexpr std::uint32_t cFieldMask = static_cast<std::uint32_t>(ButtonMode::_Mask);

// 6 and 7 name no mode: they are shown as AlwaysOff.
ButtonMode ModeOf(std::uint32_t field)
{
    return static_cast<ButtonMode>(
        std::min(field & cFieldMask, static_cast<std::uint32_t>(ButtonMode::_LastValid)));
}

} // namespace

ButtonModesState::Data ButtonModesState::Data::Unpack(const Raw::ButtonModesReport& report)
{
    // Ten 3-bit fields fill bits 0 to 29 of a report word, so a voice's nine modes cross words:
    // voice 1 takes its first from bits 27 to 29 of w[0], the other eight from w[1]. Bits 30 and
    // 31 are dropped and so never count as a change.
    const auto& w = report.modes;
    return {{w[0] & 0x7FFFFFFu, ((w[0] >> 27) & 7u) | ((w[1] & 0xFFFFFFu) << 3),
             ((w[1] >> 24) & 0x3Fu) | ((w[2] & 0x1FFFFFu) << 6)}};
}

Raw::ButtonModesReport ButtonModesState::Data::Pack() const
{
    Raw::ButtonModesReport r;
    r.modes[0] = (modes[0] & 0x7FFFFFFu) | ((modes[1] & 7u) << 27);
    r.modes[1] = ((modes[1] >> 3) & 0xFFFFFFu) | ((modes[2] & 0x3Fu) << 24);
    r.modes[2] = (modes[2] >> 6) & 0x1FFFFFu;
    return r;
}

ButtonModesState::ButtonModesState() : m_intake([this](const Data&, const Data& report) { TakeOver(report); })
{
}

void ButtonModesState::TakeOver(const Data& data)
{
    std::vector<ButtonModeReportArgs> events;
    for (std::uint32_t v = 0; v < DeviceDefs::NumVoices; ++v)
    {
        std::uint32_t now = data.modes[v];
        std::uint32_t changed = m_cachedData.modes[v] ^ now;
        m_cachedData.modes[v] = now;
        for (std::uint32_t m = 0; m < DeviceDefs::NumMixControlsPerVoice && changed != 0; ++m)
        {
            // Raw fields are compared: 0x10 over a cached 0 announces field 2 for m = 1, and a
            // step from 6 to 7 is announced though both show alike.
            if ((changed & cFieldMask) != 0)
                events.push_back({v, m, ModeOf(now)});
            changed >>= cFieldBits;
            now >>= cFieldBits;
        }
    }
    // Raised once all words are cached, so a listener that reads Cached gets the complete new
    // image.
    for (const auto& e : events)
        m_onReport.Raise(e);
}

bool ButtonModesState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() < cSize)
        return false;
    m_intake.TakeIn(Data::Unpack(Raw::ButtonModesReport::Read(data)));
    return true;
}

void ButtonModesState::ForceUpdate()
{
    const Data cached = m_cachedData;
    for (std::uint32_t v = 0; v < DeviceDefs::NumVoices; ++v)
        for (std::uint32_t m = 0; m < DeviceDefs::NumMixControlsPerVoice; ++m)
            m_onReport.Raise({v, m, ModeOf(cached.modes[v] >> (cFieldBits * m))});
}

void ButtonModesState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, cSize> bytes{};
    m_cachedData.Pack().Write(bytes);
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::ButtonModes)).WriteBytes(bytes);
    serialiser.EndBlock();
}

void ButtonModesState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return;
    TakeOver(Data::Unpack(Raw::ButtonModesReport::Read(data)));
}

} // namespace Devices::Solvane::Models::Impl
