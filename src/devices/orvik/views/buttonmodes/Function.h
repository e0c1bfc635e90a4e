#pragma once
// The Orvik's "Pot Ranges and Button Modes" page: the family's page, its three voices one below
// the other, each a row of eight controls with their range switch and mode list.
#include "devices/orvik/views/VoiceShape.h"
#include "devices/solvanecommon/views/buttonmodes/ControlCluster.h"
#include "devices/solvanecommon/views/buttonmodes/Function.h"

namespace Devices::Orvik::Views::ButtonModes
{

using ControlCluster = SolvaneCommon::Views::ButtonModes::ControlCluster;
using Voice = SolvaneCommon::Views::Settings::ClusterVoice<
    ControlCluster, SolvaneCommon::ViewModels::ButtonModes::IVoiceVm, cVoiceShape>;

class Function : public SolvaneCommon::Views::Settings::PageOf<SolvaneCommon::Views::ButtonModes::Function,
                                                               Voice, Qt::Vertical>
{
    Q_OBJECT

public:
    using PageOf::PageOf;
};

} // namespace Devices::Orvik::Views::ButtonModes
