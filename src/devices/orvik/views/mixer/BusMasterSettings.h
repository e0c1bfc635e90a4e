#pragma once
// The settings of a mix bus's master strip: its stereo pairing only.
#include "devices/orvik/views/mixer/StripSettingsView.h"

namespace Devices::Orvik::Views::Mixer
{

class BusMasterSettings : public StripSettingsView
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit BusMasterSettings(ViewModels::Mixer::IStripVm& viewModel, QWidget* parent = nullptr)
        : StripSettingsView(viewModel, nullptr, false, parent)
    {
    }
};

} // namespace Devices::Orvik::Views::Mixer
