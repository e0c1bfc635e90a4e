#include "devices/orvik/models/impl/ButtonModesState.h"

#include "devices/orvik/models/PresetType.h"

#include <algorithm>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

bool ButtonModesState::OnReportReceived(std::span<const std::uint8_t> data)
{
    if (data.size() != cNumButtonPairs)
        return false;
    std::vector<ButtonModeReportArgs> events;
    {
        std::lock_guard lock(m_locker);
        std::copy_n(data.begin(), cNumButtonPairs, m_deviceData.begin());
        for (std::size_t i = 0; i < cNumButtonPairs; ++i)
        {
            const std::uint8_t diff = m_deviceData[i] ^ m_cachedData[i];
            if (diff == 0)
                continue;
            m_cachedData[i] = m_deviceData[i];
            if ((diff & 0x0F) != 0)
                events.push_back({static_cast<std::uint8_t>(2 * i), m_deviceData[i] & 0x0F});
            if ((diff & 0xF0) != 0)
                events.push_back({static_cast<std::uint8_t>(2 * i + 1), m_deviceData[i] >> 4});
        }
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
    return true;
}

void ButtonModesState::ForceUpdate()
{
    const auto modes = Modes();
    for (std::size_t i = 0; i < cNumButtonPairs; ++i)
    {
        m_onReport.Raise({static_cast<std::uint8_t>(2 * i), modes[i] & 0x0F});
        m_onReport.Raise({static_cast<std::uint8_t>(2 * i + 1), modes[i] >> 4});
    }
}

std::array<std::uint8_t, ButtonModesState::cNumButtonPairs> ButtonModesState::Modes() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

void ButtonModesState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::ButtonModes)).WriteBytes(Modes());
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
