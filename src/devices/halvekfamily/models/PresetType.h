#pragma once
// The Halvek stations' own preset parts, numbered behind the framework's two; a part's bit in a
// restore-defaults mask is 1 << its type.
#include <cstdint>

namespace Devices::HalvekFamily::Models
{

enum class PresetType : std::uint8_t
{
    System = 2, // the System report
    Mixer = 3,  // the Mixer report, then the HpOutput report
    Logic = 4,  // the Logic report, then the three encoders' VolPan and two bytes of 0
};

struct SettingsPart
{
    static constexpr std::uint32_t System = 1u << 2;
    static constexpr std::uint32_t Mixer = 1u << 3;
    static constexpr std::uint32_t Logic = 1u << 4;
};

} // namespace Devices::HalvekFamily::Models
