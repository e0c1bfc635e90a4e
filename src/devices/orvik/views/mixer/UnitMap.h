#pragma once
// A drawing of the Orvik's front panel: its three voices of eight pots, each with its button
// below, tagged P0 to P23 and B0 to B23. The pot and the button that drive the highlighted
// strip's level and mute are drawn selected; the Orvik reports no use, so the others are drawn
// unfilled. The first view model given stays for the map's life; once hidden the map no longer
// follows the selections until it is shown again.
#include "devices/orvik/viewmodels/mixer/IUnitMapVm.h"
#include "devices/solvanecommon/views/mixer/MixControlMap.h"

namespace Devices::Orvik::Views::Mixer
{

class UnitMap : public SolvaneCommon::Views::Mixer::MixControlMap
{
    Q_OBJECT

public:
    explicit UnitMap(QWidget* parent = nullptr);
    ~UnitMap() override;

    ViewModels::Mixer::IUnitMapVm* ViewModel() const { return BaseViewModel(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Devices::Orvik::Views::Mixer
