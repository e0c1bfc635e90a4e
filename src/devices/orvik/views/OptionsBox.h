#pragma once
// The options box of an Orvik panel: whether the mixer strips show the Dante channel names, and
// whether the input and master strips show their meters.
#include "devices/orvik/viewmodels/IDisplayOptionsVm.h"
#include "devices/solvanecommon/views/OptionsBox.h"

namespace Vt::Common::ViewModels
{
class INavigator;
}

namespace Devices::Orvik::Views
{

class OptionsBox : public SolvaneCommon::Views::OptionsBox
{
    Q_OBJECT

public:
    // Both outlive the box.
    OptionsBox(ViewModels::IDisplayOptionsVm& viewModel, Vt::Common::ViewModels::INavigator& navigator,
               QWidget* parent = nullptr);

    QCheckBox& ChannelNamesBox() const { return Box(0); }
    QCheckBox& MixerMetersBox() const { return Box(1); }
};

} // namespace Devices::Orvik::Views
