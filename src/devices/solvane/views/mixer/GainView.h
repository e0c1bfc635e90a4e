#pragma once
// The Solvane's gain views of a mixer strip: the family's four, and a fixed level shown as its
// value in dB on the Solvane's output table.
#include "devices/solvanecommon/views/mixer/GainView.h"

namespace Devices::Solvane::Views::Mixer
{

using SolvaneCommon::Views::Mixer::DirectGainMono;
using SolvaneCommon::Views::Mixer::DirectGainStereo;
using SolvaneCommon::Views::Mixer::GainView;
using SolvaneCommon::Views::Mixer::PotMono;
using SolvaneCommon::Views::Mixer::PotStereo;

// A level nothing changes: its value in dB on the output table ("– ꝏ" for off).
class FixedGain : public GainView
{
    Q_OBJECT
public:
    explicit FixedGain(SolvaneCommon::ViewModels::Mixer::IGainVm& viewModel, QWidget* parent = nullptr);
};

} // namespace Devices::Solvane::Views::Mixer
