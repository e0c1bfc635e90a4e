#pragma once
// The texts the settings pages show for a voice, a control cluster and a DC pin: "Commentator
// A", "A1" to "C9", "I/O 1 (pin 1)". Numbers in the invariant format.
#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Impl
{

struct VoiceNames
{
    VoiceNames() = delete;

    static std::string VoiceLabel(std::uint32_t voiceNum);
    static std::string ControlClusterId(std::uint32_t voiceNum, std::uint32_t mixControlNum);
    // Pin 0 to 3 with its connector pin.
    static std::string DcPinLabel(std::uint32_t pinIndex);
};

} // namespace Devices::SolvaneCommon::ViewModels::Impl
