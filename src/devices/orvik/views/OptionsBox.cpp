/*
 * Describes the panel's two options to the family's box, each as a caption, a name, the property
 * that announces it and two callbacks that read and write it.
 */
#include "devices/orvik/views/OptionsBox.h"

namespace Devices::Orvik::Views
{

// The order matters: ChannelNamesBox takes box 0 and MixerMetersBox box 1.
OptionsBox::OptionsBox(ViewModels::IDisplayOptionsVm& viewModel, Vt::Common::ViewModels::INavigator&,
                       QWidget* parent)
    : SolvaneCommon::Views::OptionsBox(
          viewModel,
          {{QStringLiteral("Show channel names"), QStringLiteral("channelNamesBox"),
            viewModel.cDisplayChannelNamesProperty, [&viewModel] { return viewModel.DisplayChannelNames(); },
            [&viewModel](bool value) { return viewModel.SetDisplayChannelNames(value); }},
           {QStringLiteral("Show mixer meters"), QStringLiteral("mixerMetersBox"),
            viewModel.cDisplayMixerMetersProperty, [&viewModel] { return viewModel.DisplayMixerMeters(); },
            [&viewModel](bool value) { return viewModel.SetDisplayMixerMeters(value); }}},
          parent)
{
}

} // namespace Devices::Orvik::Views
