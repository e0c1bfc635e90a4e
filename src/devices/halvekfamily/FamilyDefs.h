#pragma once
// The definitions both Halvek models share: ranges, converter filter choices and the
// formatters of the mic gain, noise reduction, volume and pan controls (made once, on first
// use). Each model's DeviceDefs names them beside its own tables.
#include "vt/common/IndexFormatter.h"
#include "vt/common/LinearFormatter.h"
#include "vt/common/PercentFormatter.h"
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/ChannelPairing.h"
#include "vt/device/types/DacFilter.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Devices::HalvekFamily
{

struct FamilyDefs
{
    FamilyDefs() = delete;

    static constexpr std::uint32_t NumEncoders = 3;
    static constexpr std::uint32_t NumButtons = 2;
    static constexpr std::uint32_t NumMics = 2;
    static constexpr std::uint32_t MaxTeams = 7;
    static constexpr std::uint32_t MaxTeamPlayers = 7;
    static constexpr std::uint32_t MaxGamePhases = 7;
    static constexpr double VolumeStepDb = 0.5;
    static constexpr std::int32_t NumVolumeSteps = 101;
    static constexpr std::int32_t MinVolume = 0;
    static constexpr std::int32_t MaxVolume = 100;
    static constexpr std::int32_t MinPan = -6;
    static constexpr std::int32_t MaxPan = 6;
    static constexpr double MicGainStepDb = 1.0;
    static constexpr std::int32_t NumMicGainSteps = 72;
    static constexpr std::int32_t MaxMicGain = 71;
    static constexpr double MinMicGainDb = -8.0;
    static constexpr std::int32_t MinNoiseReductionDb = -70;
    static constexpr std::int32_t MaxNoiseReductionDb = -20;

    static constexpr std::array<Vt::Device::Types::AdcFilter, 2> AdcFilters{
        Vt::Device::Types::AdcFilter::Normal, Vt::Device::Types::AdcFilter::Short};
    static constexpr std::array<Vt::Device::Types::DacFilter, 3> DacFilters{
        Vt::Device::Types::DacFilter::Normal, Vt::Device::Types::DacFilter::Short,
        Vt::Device::Types::DacFilter::Slow};

    // Stereo when bit (input mod 32) of a model's pairing mask is set.
    static Vt::Device::Types::ChannelPairing PairingOf(std::uint32_t pairings, std::uint32_t input)
    {
        return (pairings >> (input % 32) & 1u) != 0 ? Vt::Device::Types::ChannelPairing::Stereo
                                                    : Vt::Device::Types::ChannelPairing::Mono;
    }
    // The text of a table row; "" beyond the table.
    static std::string TextOf(std::span<const char* const> texts, std::size_t row)
    {
        return row < texts.size() ? texts[row] : "";
    }

    // Index 0 to 71 as -8.0 to 63.0.
    static const Vt::Common::LinearFormatter& MicGainPotFormatter()
    {
        static const Vt::Common::LinearFormatter formatter(0, MaxMicGain, MicGainStepDb, MinMicGainDb, false,
                                                           "F1");
        return formatter;
    }
    // Index -70 to -20 as "Off" and 1 dB to 50 dB.
    static const Vt::Common::IndexFormatter& NoiseReductionFormatter()
    {
        static const Vt::Common::IndexFormatter formatter(MinNoiseReductionDb, MaxNoiseReductionDb, 70,
                                                          "### dB;Off;Off");
        return formatter;
    }
    // Index 0 to 100 as 0 % to 100 %.
    static const Vt::Common::PercentFormatter& VolumePotFormatter()
    {
        static const Vt::Common::PercentFormatter formatter(MinVolume, MaxVolume, "0 %");
        return formatter;
    }
    // Index -6 to 6 as "-6" to "6".
    static const Vt::Common::IndexFormatter& PanFormatter()
    {
        static const Vt::Common::IndexFormatter formatter(MinPan, MaxPan, 0, "D");
        return formatter;
    }
};

} // namespace Devices::HalvekFamily
