#pragma once
// The enumerations both Halvek models share, with the largest value a report may carry (a
// greater one is taken as that value). The models' own enumerations (mixer inputs and buses,
// game and headphone sources, meters) are in their Types.
#include <algorithm>
#include <cstdint>

namespace Devices::HalvekFamily::Types
{

enum class MicInput : std::uint8_t
{
    Xlr = 0,
    Headset = 1,
};

enum class EncoderId : std::uint8_t
{
    Game = 0,
    Team = 1,
    Me = 2,
};

enum class TalkButtonId : std::uint8_t
{
    Me = 0,
    Team = 1,
};

enum class Role : std::uint8_t
{
    Player = 0,
    Coach = 1,
    Referee = 2,
};
inline constexpr std::uint8_t cMaxRole = 2;

enum class CompressorMode : std::int32_t
{
    Light = 0,
    Normal = 1,
    Heavy = 2,
};
inline constexpr std::uint8_t cMaxCompressorMode = 2;

enum class HpOutput : std::uint8_t
{
    Headphone = 0,
    Headset = 1,
};

inline constexpr std::uint8_t cMaxHpSource = 3;
inline constexpr std::uint8_t cMaxGain = 71;
inline constexpr std::uint8_t cMaxId = 7;         // a team or player id nibble
inline constexpr std::uint8_t cMaxButtonMode = 5; // ButtonMode::AlwaysOff
inline constexpr std::uint8_t cMaxVolume = 100;
inline constexpr std::int8_t cMinPan = -6;
inline constexpr std::int8_t cMaxPan = 6;
inline constexpr std::uint8_t cNumEncoders = 3;
inline constexpr std::uint8_t cNumButtons = 2;
inline constexpr std::uint8_t cNumMics = 2;
inline constexpr std::uint8_t cNumRoles = 3;

// A report value above its largest valid value becomes that value.
constexpr std::uint8_t CoerceMax(std::uint32_t value, std::uint8_t maximum)
{
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(value, maximum));
}

} // namespace Devices::HalvekFamily::Types
