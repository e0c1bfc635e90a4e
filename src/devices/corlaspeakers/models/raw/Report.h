#pragma once
// The speakers' one report (type 4), 36 bytes, little-endian; also the payload of their preset
// part. Offsets and flag bits:
//   0  u32 flags: bit 0 LfCut, 1 PotEnable, 2 MixSelectionEnable, 3 DarkMode, 4 MenuEnable (the
//      rear buttons), 5 PasswordEnable, 6 PhaseInvert; CorlaB 7 SoloMuteable, 8 SoloMuted;
//      the other bits reserved, kept as received
//   4  u32 EQ types, slot n in bits 4n to 4n + 3 (the speaker's is slot 0)
//   8  u16 priorities, P1 bits 0-2, P2 3-5, P3 6-8, each a ChannelNumber; bits 9-15 reserved
//   10 solo dim, 11 minimum solo, 12 4 x i8 trims (-64 to 63), 16 4 x delay in ms (0-40),
//   20 front-panel password byte, 21 meter mode, 22 volume boost, 23 volume limit,
//   24 minimum volume, 25 line-up, 26 power save, 27 selected mix, 28 mix enables (bit n =
//   MixType n), 29 speech filters (bit n = input n), 30 brightness percent, 31 speaker group,
//   32 4 reserved bytes, kept as received
#include <array>
#include <cstdint>

namespace Devices::CorlaSpeakers::Models::Raw
{

struct Report
{
    static constexpr std::uint32_t Size = 36;

    static constexpr std::size_t FlagsOffset = 0;
    static constexpr std::size_t EqTypesOffset = 4;
    static constexpr std::size_t PrioritiesOffset = 8;
    static constexpr std::size_t SoloDimOffset = 10;
    static constexpr std::size_t MinSoloOffset = 11;
    static constexpr std::size_t TrimsOffset = 12;
    static constexpr std::size_t DelaysOffset = 16;
    static constexpr std::size_t PasswordOffset = 20;
    static constexpr std::size_t MeterModeOffset = 21;
    static constexpr std::size_t VolumeBoostOffset = 22;
    static constexpr std::size_t VolumeLimitOffset = 23;
    static constexpr std::size_t MinVolumeOffset = 24;
    static constexpr std::size_t LineupOffset = 25;
    static constexpr std::size_t PowerSaveOffset = 26;
    static constexpr std::size_t SelectedMixOffset = 27;
    static constexpr std::size_t MixEnablesOffset = 28;
    static constexpr std::size_t SpeechFilterEnablesOffset = 29;
    static constexpr std::size_t BrightnessOffset = 30;
    static constexpr std::size_t SpeakerGroupOffset = 31;
    static constexpr std::size_t ReservedOffset = 32;

    static constexpr std::uint32_t LfCutPos = 0;
    static constexpr std::uint32_t PotEnablePos = 1;
    static constexpr std::uint32_t MixSelectionEnablePos = 2;
    static constexpr std::uint32_t DarkModePos = 3;
    static constexpr std::uint32_t MenuEnablePos = 4;
    static constexpr std::uint32_t PasswordEnablePos = 5;
    static constexpr std::uint32_t PhaseInvertPos = 6;
    static constexpr std::uint32_t SoloMuteablePos = 7;
    static constexpr std::uint32_t SoloMutedPos = 8;
    static constexpr std::uint32_t LfCutMask = 1u << LfCutPos;
    static constexpr std::uint32_t PotEnableMask = 1u << PotEnablePos;
    static constexpr std::uint32_t MixSelectionEnableMask = 1u << MixSelectionEnablePos;
    static constexpr std::uint32_t DarkModeMask = 1u << DarkModePos;
    static constexpr std::uint32_t MenuEnableMask = 1u << MenuEnablePos;
    static constexpr std::uint32_t PasswordEnableMask = 1u << PasswordEnablePos;
    static constexpr std::uint32_t PhaseInvertMask = 1u << PhaseInvertPos;
    static constexpr std::uint32_t SoloMuteableMask = 1u << SoloMuteablePos;
    static constexpr std::uint32_t SoloMutedMask = 1u << SoloMutedPos;

    std::array<std::uint8_t, Size> bytes{};

    bool operator==(const Report&) const = default;
};

} // namespace Devices::CorlaSpeakers::Models::Raw
