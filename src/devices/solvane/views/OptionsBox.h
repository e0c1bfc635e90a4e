#pragma once
// The options box of a Solvane panel: whether the mixer strips show the Dante channel names.
#include "devices/solvanecommon/viewmodels/IDisplayOptionsVm.h"
#include "devices/solvanecommon/views/OptionsBox.h"

namespace Vt::Common::ViewModels
{
class INavigator;
}

namespace Devices::Solvane::Views
{

class OptionsBox : public SolvaneCommon::Views::OptionsBox
{
    Q_OBJECT

public:
    // Both outlive the box.
    OptionsBox(SolvaneCommon::ViewModels::IDisplayOptionsVm& viewModel,
               Vt::Common::ViewModels::INavigator& navigator, QWidget* parent = nullptr);

    QCheckBox& ChannelNamesBox() const { return Box(0); }
};

} // namespace Devices::Solvane::Views
