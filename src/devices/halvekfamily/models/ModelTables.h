#pragma once
// What a Halvek model's panels show of it, beside the layout: the names and meters of its
// mixer inputs (the Halvek's depend on the unit's product id), the names of its game sources,
// which inputs are left/right pairs, where its team mix, game mix and headphone meters lie, the
// inputs its team mix and (per game source) its game mix list, and how its encoders lock.
// Each model's DeviceDefs has one; a value outside a table gives "" and meter 0.
#include <cstdint>
#include <span>
#include <string>

namespace Devices::HalvekFamily::Models
{

struct ModelTables
{
    std::string (*inputName)(std::uint8_t input, std::uint32_t productId) = nullptr;
    std::uint32_t (*inputMeter)(std::uint8_t input, std::uint32_t productId) = nullptr;
    std::string (*gameSourceName)(std::uint8_t source) = nullptr;
    std::string (*hpSourceName)(std::uint8_t source) = nullptr; // a headphone or headset source
    std::uint32_t inputPairings = 0;                            // bit n: mixer input n is a pair
    std::uint32_t teamMixMeter = 0;                             // left; the right is the next
    std::uint32_t gameMixMeter = 0;
    std::uint32_t hpMeter = 0;
    // The mixer inputs of the team mix; of the game mix for a source (nothing for a value that
    // is not one of the model's game sources).
    std::span<const std::uint8_t> (*teamMixInputs)(std::uint32_t productId) = nullptr;
    std::span<const std::uint8_t> (*gameMixInputs)(std::uint8_t source, std::uint32_t productId) = nullptr;
    bool locksEncodersApart = false; // a lock per encoder, not one for all three
};

} // namespace Devices::HalvekFamily::Models
