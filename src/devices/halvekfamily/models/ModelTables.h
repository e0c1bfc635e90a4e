#pragma once
// What a Halvek model's panels show of it, beside the layout: the names and meters of its
// mixer inputs (the Halvek's depend on the unit's product id), the names of its game sources,
// which inputs are left/right pairs, and where its team mix, game mix and headphone meters lie.
// Each model's DeviceDefs has one; a value outside a table gives "" and meter 0.
#include <cstdint>
#include <string>

namespace Devices::HalvekFamily::Models
{

struct ModelTables
{
    std::string (*inputName)(std::uint8_t input, std::uint32_t productId) = nullptr;
    std::uint32_t (*inputMeter)(std::uint8_t input, std::uint32_t productId) = nullptr;
    std::string (*gameSourceName)(std::uint8_t source) = nullptr;
    std::uint32_t inputPairings = 0; // bit n: mixer input n is a pair
    std::uint32_t teamMixMeter = 0;  // left; the right is the next
    std::uint32_t gameMixMeter = 0;
    std::uint32_t hpMeter = 0;
};

} // namespace Devices::HalvekFamily::Models
