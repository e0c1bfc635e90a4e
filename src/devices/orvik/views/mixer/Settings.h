#pragma once
// The settings of an input strip and of an AES3, headphone or Dante output's master strip:
// stereo pairing, the pot of its level and the button of its mute.
#include "devices/orvik/views/mixer/StripSettingsView.h"

namespace Devices::Orvik::Views::Mixer
{

class Settings : public StripSettingsView
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit Settings(ViewModels::Mixer::IStripVm& viewModel, QWidget* parent = nullptr)
        : StripSettingsView(viewModel, nullptr, true, parent)
    {
    }
};

} // namespace Devices::Orvik::Views::Mixer
