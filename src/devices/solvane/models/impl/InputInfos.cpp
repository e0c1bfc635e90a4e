#include "devices/solvane/models/impl/InputInfos.h"

#include <stdexcept>
#include <string>

namespace Devices::Solvane::Models::Impl
{

using Vt::Device::Models::Impl::InputInfo;
using Vt::Device::Types::ChannelPairing;
using Vt::Device::Types::InputType;

namespace
{

std::unique_ptr<InputInfo> MakeMono(InputType type, const char* typeName, std::string id, std::string name,
                                    std::int32_t meterIndex)
{
    return std::make_unique<InputInfo>(type, ChannelPairing::Mono, typeName, std::move(id), std::move(name),
                                       meterIndex);
}

std::unique_ptr<InputInfo> MakeStereo(InputType type, const char* typeName, std::string id, std::string name,
                                      std::int32_t meterIndex)
{
    return std::make_unique<InputInfo>(type, ChannelPairing::Stereo, typeName, std::move(id), std::move(name),
                                       meterIndex);
}

} // namespace

InputInfos::InputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                       SolvaneCommon::Models::IPairingsState& pairingsState)
    : m_danteNamesState(danteNamesState), m_pairingsState(pairingsState),
      m_names(danteNamesState.OnInputNameReport().Subscribe([this](std::int32_t c) { OnInputName(c); }))
{
    const auto dante = [&](std::int32_t index) { return danteNamesState.GetInputName(index).value_or(""); };
    for (int k = 0; k < 2; ++k)
        m_monoInputs.push_back(MakeMono(InputType::Aes3, cAes3, std::to_string(k + 1),
                                        std::string(cAes3) + " input " + std::to_string(k + 1), -1));
    for (int k = 0; k < 5; ++k)
        m_monoInputs.push_back(MakeMono(InputType::Line, cLine, std::to_string(k + 1),
                                        std::string(cLine) + " input " + std::to_string(k + 1), -1));
    m_monoInputs.push_back(MakeMono(InputType::Line, cAux, "1", "Aux input", -1));
    for (int k = 0; k < 3; ++k)
    {
        const std::string letter(1, static_cast<char>('A' + k));
        m_monoInputs.push_back(
            MakeMono(InputType::Mic, cMic, letter, std::string(cMicLine) + " input " + letter, k));
    }
    for (int k = 11; k < 32; ++k)
        m_monoInputs.push_back(MakeMono(InputType::Dante, cDante, std::to_string(k + 1), dante(k), k + 33));

    m_stereoInputs.push_back(MakeStereo(InputType::Aes3, cAes3, "1-2", "AES3 input 1-2", -1));
    m_stereoInputs.push_back(MakeStereo(InputType::Line, cLine, "1-2", "Line input 1-2", -1));
    m_stereoInputs.push_back(MakeStereo(InputType::Line, cLine, "3-4", "Line input 3-4", -1));
    m_stereoInputs.push_back(nullptr);
    m_stereoInputs.push_back(MakeStereo(InputType::Mic, cMic, "A-B", "Mic/Line input A-B", 0));
    m_stereoInputs.push_back(nullptr);
    for (int p = 6; p < 16; ++p)
        m_stereoInputs.push_back(MakeStereo(InputType::Dante, cDante,
                                            std::to_string(2 * p + 1) + "-" + std::to_string(2 * p + 2),
                                            dante(2 * p), 2 * p + 44));
}

const Vt::Device::Models::IInputInfo& InputInfos::Item(std::int32_t channelNum) const
{
    if (channelNum < 0 || channelNum >= Length())
        throw std::out_of_range("channelNum");
    const auto pair = static_cast<std::size_t>(channelNum) / 2;
    if (m_pairingsState.GetInputPairing(static_cast<std::uint32_t>(pair)) && m_stereoInputs[pair])
        return *m_stereoInputs[pair];
    return *m_monoInputs[static_cast<std::size_t>(channelNum)];
}

void InputInfos::OnInputName(std::int32_t channel)
{
    if (channel < 11 || channel >= Length())
        return;
    std::string name = m_danteNamesState.GetInputName(channel).value_or("");
    m_monoInputs[static_cast<std::size_t>(channel)]->SetName(name);
    if (channel % 2 == 0 && channel >= 12 && m_stereoInputs[static_cast<std::size_t>(channel / 2)])
        m_stereoInputs[static_cast<std::size_t>(channel / 2)]->SetName(name);
    m_onNameChanged.Raise({channel, std::move(name)});
}

} // namespace Devices::Solvane::Models::Impl
