#pragma once
// What tells one speaker model from the other: CorlaB has the solo-mute flags and their two
// commands; the Corla's minimum-solo list depends on its firmware, and it announces the
// minimum solo after every report. A model's DeviceDefs holds its one constant of this type.
#include "devices/corlaspeakers/DeviceDefs.h"

#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

struct SpeakerModel
{
    // The solo-muteable and solo-muted flags (report bits 7 and 8), their commands and codes.
    bool hasSoloMute = false;
    // MinSolo is raised after every report, changed or not.
    bool raisesMinSoloAlways = false;
    // The minimum-solo list of current firmware.
    Labels minSolos;
    // The list of firmware up to and including legacyThreshold (a short version); empty when the
    // model has one list only.
    Labels legacyMinSolos;
    std::uint32_t legacyThreshold = 0;

    // The list in force for the firmware the speaker runs; the device byte is an index into it.
    constexpr Labels MinSolosFor(std::uint32_t dfuVersion) const
    {
        return !legacyMinSolos.empty() && dfuVersion <= legacyThreshold ? legacyMinSolos : minSolos;
    }
    // The highest minimum-solo index of that list.
    constexpr std::uint8_t MaxMinSoloFor(std::uint32_t dfuVersion) const
    {
        return static_cast<std::uint8_t>(MinSolosFor(dfuVersion).size() - 1);
    }
};

} // namespace Devices::CorlaSpeakers::Models
