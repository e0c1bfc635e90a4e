#pragma once
// What sets the two Halvek models apart on the model side: their sizes, the largest game
// source, the options only one of them has and the numbers of their logic change codes. Each
// model's DeviceDefs holds its own; everything derived from it is worked out here.
#include "devices/halvekfamily/models/LogicCodes.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

struct FamilyLayout
{
    std::uint32_t numMeters = 0;       // level bytes in the status section
    std::uint32_t numMixerInputs = 0;  // VolPan entries of a bus mix
    std::uint32_t numMixerBuses = 0;   // bus mixes per role; bus-mix report types 8 .. 8 + n - 1
    std::uint32_t busMixSize = 0;      // bytes of one bus mix (the entries and any padding)
    std::uint32_t mixerReportTail = 0; // bytes of the Mixer report behind the three matrices
    std::uint8_t maxGameSource = 0;
    bool hasUsbEther = false;  // System report bit 9 and command 28
    bool hasSoloFlags = false; // Logic report bits 2 and 3, and the solo byte of command 19
    bool splitsUiLock =
        false; // a Logic report raises UiLock once for the unit-id lock bit and once for the others
    LogicCodes logicCodes;

    static constexpr std::uint32_t cNumRoles = 3;
    static constexpr std::uint8_t cFirstBusMixReport = 8;
    static constexpr std::uint32_t cFirstModuleReport = 4;
    static constexpr std::uint32_t cStatusTail = 8; // temperature, LEDs, three VolPan

    // The module section of a status packet: the meters, then the temperature, LEDs and encoders.
    constexpr std::uint32_t StatusSize() const { return numMeters + cStatusTail; }
    // Report types 4 to the last bus-mix type.
    constexpr std::uint32_t NumModuleReportTypes() const
    {
        return cFirstBusMixReport + numMixerBuses - cFirstModuleReport;
    }
    constexpr std::uint32_t MatrixSize() const { return busMixSize * numMixerBuses; }
    constexpr std::uint32_t MatrixArraySize() const { return MatrixSize() * cNumRoles; }
    constexpr std::uint32_t MixerReportSize() const { return MatrixArraySize() + mixerReportTail; }
    // Role byte, bus byte, two carried bytes, then the bus mix.
    constexpr std::uint32_t BusMixReportSize() const { return 4 + busMixSize; }
    // The byte offset of a bus mix in the matrices.
    constexpr std::uint32_t BusMixOffset(std::uint32_t role, std::uint32_t bus) const
    {
        return (role * numMixerBuses + bus) * busMixSize;
    }
    constexpr bool IsBusMixReport(std::uint32_t type) const
    {
        return type >= cFirstBusMixReport && type < cFirstBusMixReport + numMixerBuses;
    }
};

} // namespace Devices::HalvekFamily::Models
