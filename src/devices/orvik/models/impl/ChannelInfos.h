#pragma once
// What the Orvik's 48 mixer inputs, 48 buses and 46 outputs are, mono and as stereo pairs (one
// pair per even channel): the Dante channels 1 to 32 named after the device's Dante channels,
// then the local ones. Inputs follow the input pairings; buses and outputs the bus pairings.
#include "devices/solvanecommon/models/impl/ChannelInfos.h"
#include "vt/device/models/IBusInfos.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/device/models/IOutputInfos.h"
#include "vt/device/models/impl/BusInfo.h"
#include "vt/device/models/impl/InputInfo.h"
#include "vt/device/models/impl/OutputInfo.h"

namespace Devices::Orvik::Models::Impl
{

class InputInfos final : public SolvaneCommon::Models::Impl::ChannelInfos<Vt::Device::Models::IInputInfos,
                                                                          Vt::Device::Models::Impl::InputInfo>
{
public:
    InputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
               SolvaneCommon::Models::IPairingsState& pairingsState);
};

class BusInfos final : public SolvaneCommon::Models::Impl::ChannelInfos<Vt::Device::Models::IBusInfos,
                                                                        Vt::Device::Models::Impl::BusInfo>
{
public:
    BusInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
             SolvaneCommon::Models::IPairingsState& pairingsState);
};

class OutputInfos final
    : public SolvaneCommon::Models::Impl::ChannelInfos<Vt::Device::Models::IOutputInfos,
                                                       Vt::Device::Models::Impl::OutputInfo>
{
public:
    OutputInfos(Vt::Device::Models::IDanteChannelNamesState& danteNamesState,
                SolvaneCommon::Models::IPairingsState& pairingsState);
};

} // namespace Devices::Orvik::Models::Impl
