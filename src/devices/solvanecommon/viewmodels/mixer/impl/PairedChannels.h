#pragma once
// How the selectors list paired channels: pair k (channels 2k and 2k + 1) is one entry numbered
// 2k when its left channel's info is stereo, two entries otherwise. A pair the device reports
// as stereo but whose infos give mono entries is listed as two.
#include "vt/device/types/ChannelPairing.h"

#include <cstdint>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

struct PairedChannels
{
    PairedChannels() = delete;

    // Calls add(channel) for the entries of pair k, left first.
    template <typename Infos, typename Add> static void ForPair(const Infos& infos, std::uint32_t k, Add add)
    {
        const std::uint32_t left = 2 * k;
        add(left);
        if (infos.Item(static_cast<std::int32_t>(left)).Pairing() == Vt::Device::Types::ChannelPairing::Mono)
            add(left + 1);
    }

    template <typename Infos, typename Add> static void ForAll(const Infos& infos, Add add)
    {
        const auto pairs = static_cast<std::uint32_t>(infos.Length() / 2);
        for (std::uint32_t k = 0; k < pairs; ++k)
            ForPair(infos, k, add);
    }

    template <typename Infos> static bool IsStereo(const Infos& infos, std::uint32_t k)
    {
        return infos.Item(static_cast<std::int32_t>(2 * k)).Pairing() ==
               Vt::Device::Types::ChannelPairing::Stereo;
    }

    // The pairs whose bit is set, ascending, within the infos' pairs.
    template <typename Infos, typename Change>
    static void ForChanged(const Infos& infos, std::uint32_t changes, Change change)
    {
        const auto pairs = static_cast<std::uint32_t>(infos.Length() / 2);
        for (std::uint32_t k = 0; k < pairs && k < 32; ++k)
        {
            if ((changes >> k) & 1u)
                change(k);
        }
    }
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
