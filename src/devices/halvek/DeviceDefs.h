#pragma once
// The Halvek's numbers: 16 Dante channels each way for product 111 (8 for any other id), 56
// meters, 22 mixer inputs on 8 buses (bus-mix reports 8 to 15), five game sources, talk-button
// solo flags; the mixer-input names and meter indexes of the 16- and 8-channel units, and the
// layout the family's design reads.
#include "devices/halvek/Types.h"
#include "devices/halvekfamily/FamilyDefs.h"
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "vt/device/types/ChannelPairing.h"

#include <cstdint>
#include <string>

namespace Devices::Halvek
{

namespace Models::Impl
{
class Device;
}

struct DeviceDefs : HalvekFamily::FamilyDefs
{
    DeviceDefs() = delete;

    using Device = Models::Impl::Device;

    static constexpr std::uint32_t NumDanteInputsHalvek16 = 16;
    static constexpr std::uint32_t NumDanteOutputsHalvek16 = 16;
    static constexpr std::uint32_t NumDanteInputsHalvek8 = 8;
    static constexpr std::uint32_t NumDanteOutputsHalvek8 = 8;
    static constexpr std::uint32_t NumMeters = 56;
    // Bit n: mixer input n is a left/right pair (inputs 2 to 9, 20 and 21).
    static constexpr std::uint32_t InputPairings = 3146748;

    static constexpr HalvekFamily::Models::FamilyLayout Layout{
        .numMeters = NumMeters,
        .numMixerInputs = 22,
        .numMixerBuses = 8,
        .busMixSize = 44,
        .mixerReportTail = 8, // the three carried VolPan and two reserved bytes
        .maxGameSource = Types::cMaxGameSource,
        .hasUsbEther = false,
        .hasSoloFlags = true,
        .splitsUiLock = false,
        .logicCodes = {.volume = 0,
                       .pan = 1,
                       .led = 2,
                       .role = 3,
                       .buttonMode = 4,
                       .buttonSolo = 5,
                       .uiLock = 6,
                       .unitId = 7},
    };

    // The 16-channel tables for product 111, the 8-channel ones for any other id; an input
    // outside the table gives "" and meter 0.
    static std::string GetName(Types::MixerInput input, std::uint32_t productId);
    static std::uint32_t GetMeterIndex(Types::MixerInput input, std::uint32_t productId);
    static Vt::Device::Types::ChannelPairing GetPairing(Types::MixerInput input);
    // "" for a value that is not a game source.
    static std::string GetName(Types::GameSource source);

    // The tables above and the mix meters, as the family's panels read them.
    static const HalvekFamily::Models::ModelTables Tables;
};

} // namespace Devices::Halvek
