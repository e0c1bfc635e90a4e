#pragma once
// The Orvik's "Button Relations" page: the family's page, its three voices one below the other,
// each a row of eight buttons.
#include "devices/orvik/views/VoiceShape.h"
#include "devices/solvanecommon/views/buttonlinks/ControlCluster.h"
#include "devices/solvanecommon/views/buttonlinks/Function.h"

namespace Devices::Orvik::Views::ButtonLinks
{

using ControlCluster = SolvaneCommon::Views::ButtonLinks::ControlCluster;
using Voice = SolvaneCommon::Views::Settings::ClusterVoice<
    ControlCluster, SolvaneCommon::ViewModels::ButtonLinks::IVoiceVm, cVoiceShape>;

class Function : public SolvaneCommon::Views::Settings::PageOf<SolvaneCommon::Views::ButtonLinks::Function,
                                                               Voice, Qt::Vertical>
{
    Q_OBJECT

public:
    using PageOf::PageOf;
};

} // namespace Devices::Orvik::Views::ButtonLinks
