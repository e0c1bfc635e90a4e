#pragma once
// The settings of a line output's master strip: whether the pair carries its monitor instead of
// its bus, its stereo pairing, and its pot and button while it carries its bus.
#include "devices/orvik/views/mixer/StripSettingsView.h"

namespace Devices::Orvik::Views::Mixer
{

class LineOutSettings : public StripSettingsView
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit LineOutSettings(ViewModels::Mixer::IMasterStripVm& viewModel, QWidget* parent = nullptr)
        : StripSettingsView(viewModel, &viewModel, true, parent)
    {
    }
};

} // namespace Devices::Orvik::Views::Mixer
