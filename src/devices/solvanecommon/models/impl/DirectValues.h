#pragma once
// How the gain and mute states read their stored bytes: a volume byte brought to the model's
// range, a pan as a signed byte brought to -7 .. 7, and the walk over the input pairs (a
// paired pair shown by its left input, an unpaired or last odd input on its own).
#include "devices/solvanecommon/DeviceDefs.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl::DirectValues
{

inline std::int32_t ToVolume(std::uint8_t b, std::int32_t maxVolume)
{
    return std::min<std::int32_t>(b, maxVolume);
}

inline std::int32_t ToPan(std::uint8_t b)
{
    return std::clamp<std::int32_t>(static_cast<std::int8_t>(b), DeviceDefs::MinPan, DeviceDefs::MaxPan);
}

// Takes the device's bytes into a table, from the last one down to byte 0 (at most the
// table's); true when one differed.
inline bool StoreLastFirst(std::vector<std::uint8_t>& table, std::span<const std::uint8_t> data)
{
    bool changed = false;
    for (std::size_t i = std::min(data.size(), table.size()); i-- > 0;)
    {
        if (table[i] != data[i])
        {
            table[i] = data[i];
            changed = true;
        }
    }
    return changed;
}

template <typename Paired, typename Single>
void ForEachInputPair(std::int32_t numInputs, std::uint32_t inputPairs, Paired paired, Single single)
{
    std::int32_t i = 0;
    for (; i + 1 < numInputs; i += 2)
    {
        if (((inputPairs >> ((i / 2) % 32)) & 1u) != 0)
            paired(i);
        else
        {
            single(i);
            single(i + 1);
        }
    }
    if (i < numInputs)
        single(i);
}

} // namespace Devices::SolvaneCommon::Models::Impl::DirectValues
