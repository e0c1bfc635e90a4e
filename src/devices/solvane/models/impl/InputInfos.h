#pragma once
// What the Solvane's 32 mixer inputs are, mono and as stereo pairs: AES3 1-2, Line 1-5, Aux,
// Mic/Line A-C, then Dante 12 to 32 named after the device's Dante receive channels. A pair the
// device reports as stereo is shown by its stereo entry; pairs 3 (Line 5 with Aux) and 5 (Mic C
// with the first Dante input) have none, so each of their channels stays its mono entry.
// UI thread; names follow the framework's names state.
#include "devices/solvanecommon/models/impl/ChannelInfos.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/device/models/impl/InputInfo.h"

namespace Devices::Solvane::Models::Impl
{

class InputInfos final : public SolvaneCommon::Models::Impl::ChannelInfos<Vt::Device::Models::IInputInfos,
                                                                          Vt::Device::Models::Impl::InputInfo>
{
public:
    static constexpr const char* cDante = "Dante";
    static constexpr const char* cAes3 = "AES3";
    static constexpr const char* cLine = "Line";
    static constexpr const char* cMic = "Mic";
    static constexpr const char* cMicLine = "Mic/Line";
    static constexpr const char* cAux = "Aux";

    InputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
               SolvaneCommon::Models::IPairingsState& pairingsState);

private:
    static Tables MakeTables(const Vt::Device::Models::IDanteChannelNamesState& danteNamesState);
};

} // namespace Devices::Solvane::Models::Impl
