#include "devices/solvane/models/impl/BusInfos.h"

#include <stdexcept>
#include <string>

namespace Devices::Solvane::Models::Impl
{

using Vt::Device::Models::Impl::BusInfo;
using Vt::Device::Types::BusType;
using Vt::Device::Types::ChannelPairing;

namespace
{

std::unique_ptr<BusInfo> Make(ChannelPairing pairing, BusType type, const char* typeName, std::string id,
                              std::string name, std::int32_t meterIndex)
{
    return std::make_unique<BusInfo>(type, pairing, typeName, std::move(id), std::move(name), meterIndex);
}

} // namespace

BusInfos::BusInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                   SolvaneCommon::Models::IPairingsState& pairingsState)
    : m_danteNamesState(danteNamesState), m_pairingsState(pairingsState),
      m_names(danteNamesState.OnOutputNameReport().Subscribe(
          [this](std::int32_t c) { m_ui.Enqueue([this, c] { OnOutputName(c); }); }))
{
    const auto dante = [&](std::int32_t index) { return danteNamesState.GetOutputName(index).value_or(""); };
    constexpr auto mono = ChannelPairing::Mono;
    constexpr auto stereo = ChannelPairing::Stereo;
    for (int b = 0; b < 2; ++b)
        m_monoBuses.push_back(Make(mono, BusType::Aes3, cAes3, std::to_string(b + 1),
                                   std::string(cAes3) + " output " + std::to_string(b + 1), b + 3));
    for (int b = 2; b < 8; ++b)
    {
        const std::string letter(1, static_cast<char>('A' + (b - 2) / 2));
        const std::string side = b % 2 == 0 ? "L" : "R";
        m_monoBuses.push_back(Make(mono, BusType::Headphone, cHp, letter + "-" + side,
                                   "Headphone " + letter + " output " + side, -1));
    }
    for (int b = 8; b < 13; ++b)
        m_monoBuses.push_back(Make(mono, BusType::Line, cLine, std::to_string(b - 7),
                                   std::string(cLine) + " output " + std::to_string(b - 7), b - 3));
    for (int b = 13; b < 32; ++b)
        m_monoBuses.push_back(Make(mono, BusType::Dante, cDante, std::to_string(b + 1), dante(b), b - 1));

    m_stereoBuses.push_back(Make(stereo, BusType::Aes3, cAes3, "1-2", "AES3 output 1-2", 3));
    for (int p = 1; p < 4; ++p)
    {
        const std::string letter(1, static_cast<char>('A' + p - 1));
        m_stereoBuses.push_back(
            Make(stereo, BusType::Headphone, cHp, letter, "Headphone output " + letter, -1));
    }
    m_stereoBuses.push_back(Make(stereo, BusType::Line, cLine, "1-2", "Line output 1-2", 5));
    m_stereoBuses.push_back(Make(stereo, BusType::Line, cLine, "3-4", "Line output 3-4", 7));
    m_stereoBuses.push_back(nullptr);
    for (int p = 7; p < 16; ++p)
        m_stereoBuses.push_back(Make(stereo, BusType::Dante, cDante,
                                     std::to_string(2 * p + 1) + "-" + std::to_string(2 * p + 2),
                                     dante(2 * p), 2 * p));
}

const Vt::Device::Models::IBusInfo& BusInfos::Item(std::int32_t channelNum) const
{
    if (channelNum < 0 || channelNum >= Length())
        throw std::out_of_range("channelNum");
    const auto pair = static_cast<std::size_t>(channelNum) / 2;
    if (m_pairingsState.GetBusPairing(static_cast<std::uint32_t>(pair)) && m_stereoBuses[pair])
        return *m_stereoBuses[pair];
    return *m_monoBuses[static_cast<std::size_t>(channelNum)];
}

void BusInfos::OnOutputName(std::int32_t channel)
{
    if (channel < 13 || channel >= Length())
        return;
    std::string name = m_danteNamesState.GetOutputName(channel).value_or("");
    m_monoBuses[static_cast<std::size_t>(channel)]->SetName(name);
    if (channel % 2 == 0 && channel >= 14 && m_stereoBuses[static_cast<std::size_t>(channel / 2)])
        m_stereoBuses[static_cast<std::size_t>(channel / 2)]->SetName(name);
    m_onNameChanged.Raise({channel, std::move(name)});
}

} // namespace Devices::Solvane::Models::Impl
