#pragma once
// The HalvekMx's numbers: 32 Dante channels each way, 84 meters, 29 mixer inputs on 15 buses
// (bus-mix reports 8 to 22), four game sources, the USB-Ethernet switch; its mixer-input names
// and meter indexes, and the layout the family's design reads.
#include "devices/halvekfamily/FamilyDefs.h"
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "devices/halvekmx/Types.h"
#include "vt/device/types/ChannelPairing.h"

#include <cstdint>
#include <string>

namespace Devices::HalvekMx
{

namespace Models::Impl
{
class Device;
}

struct DeviceDefs : HalvekFamily::FamilyDefs
{
    DeviceDefs() = delete;

    using Device = Models::Impl::Device;

    static constexpr std::uint32_t NumDanteInputs = 32;
    static constexpr std::uint32_t NumDanteOutputs = 32;
    static constexpr std::uint32_t NumMeters = 84;
    // Bit n: mixer input n is a left/right pair (inputs 4 to 16, 27 and 28).
    static constexpr std::uint32_t InputPairings = 402784240;

    static constexpr HalvekFamily::Models::FamilyLayout Layout{
        .numMeters = NumMeters,
        .numMixerInputs = 29,
        .numMixerBuses = 15,
        .busMixSize = 60, // 29 VolPan and two reserved bytes
        .mixerReportTail = 4,
        .maxGameSource = Types::cMaxGameSource,
        .hasUsbEther = true,
        .hasSoloFlags = false,
        .splitsUiLock = true,
        .logicCodes = {.volume = 0,
                       .pan = 1,
                       .led = 2,
                       .role = 3,
                       .buttonMode = 4,
                       .buttonSolo = HalvekFamily::Models::LogicCodes::cNone,
                       .uiLock = 5,
                       .unitId = 6},
    };

    // An input outside the table gives "" and meter 0.
    static std::string GetName(Types::MixerInput input);
    static std::uint32_t GetMeterIndex(Types::MixerInput input);
    static Vt::Device::Types::ChannelPairing GetPairing(Types::MixerInput input);
    // "" for a value that is not a game source.
    static std::string GetName(Types::GameSource source);

    // The tables above and the mix meters, as the family's panels read them.
    static const HalvekFamily::Models::ModelTables Tables;
};

} // namespace Devices::HalvekMx
