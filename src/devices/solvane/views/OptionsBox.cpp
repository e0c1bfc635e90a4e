/*
 * Describes the panel's single option to the family's box: label, object name, property, getter
 * and setter. The lambdas hold the view model by reference. ChannelNamesBox() asks for box 0, so
 * this option must stay first.
 */
#include "devices/solvane/views/OptionsBox.h"

namespace Devices::Solvane::Views
{

OptionsBox::OptionsBox(SolvaneCommon::ViewModels::IDisplayOptionsVm& viewModel,
                       Vt::Common::ViewModels::INavigator&, QWidget* parent)
    : SolvaneCommon::Views::OptionsBox(
          viewModel,
          {{QStringLiteral("Show channel names"), QStringLiteral("channelNamesBox"),
            viewModel.cDisplayChannelNamesProperty, [&viewModel] { return viewModel.DisplayChannelNames(); },
            [&viewModel](bool value) { return viewModel.SetDisplayChannelNames(value); }}},
          parent)
{
}

} // namespace Devices::Solvane::Views
