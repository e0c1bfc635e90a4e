#pragma once
// What the Solvane's 32 buses are, mono and as stereo pairs: AES3 1-2, headphones A-C (left and
// right), Line 1-5, then Dante 14 to 32 named after the device's Dante transmit channels. Pair 6
// (Line 5 with the first Dante output) has no stereo entry, so each of its buses stays its mono
// entry. UI thread; names follow the framework's names state.
#include "devices/solvanecommon/models/impl/ChannelInfos.h"
#include "vt/device/models/IBusInfos.h"
#include "vt/device/models/impl/BusInfo.h"

namespace Devices::Solvane::Models::Impl
{

class BusInfos final : public SolvaneCommon::Models::Impl::ChannelInfos<Vt::Device::Models::IBusInfos,
                                                                        Vt::Device::Models::Impl::BusInfo>
{
public:
    static constexpr const char* cDante = "Dante";
    static constexpr const char* cAes3 = "AES3";
    static constexpr const char* cLine = "Line";
    static constexpr const char* cHp = "HP";

    BusInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
             SolvaneCommon::Models::IPairingsState& pairingsState);

private:
    static Tables MakeTables(const Vt::Device::Models::IDanteChannelNamesState& danteNamesState);
};

} // namespace Devices::Solvane::Models::Impl
