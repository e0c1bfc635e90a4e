#pragma once
// The team input panel of a Halvek operation page: the stereo team mix meter and the button that
// opens the team mix in the Team slot. It has no view model.
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

class QPushButton;

namespace Vt::Controls
{
class BarMeter;
}

namespace Devices::HalvekFamily::Views::Operation
{

class TeamInput : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // meterIndex: the team mix's left level (the right is the next). The navigator outlives the view.
    TeamInput(ViewModels::Operation::INavigationVm& navigator, std::uint32_t meterIndex,
              QWidget* parent = nullptr);

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    Vt::Controls::BarMeter& Meter() const { return *m_meter; }
    QPushButton& TeamMixButton() const { return *m_teamMix; }

private:
    ViewModels::Operation::INavigationVm& m_navigator;
    const std::uint32_t m_meterIndex;
    Vt::Controls::BarMeter* m_meter;
    QPushButton* m_teamMix;
};

} // namespace Devices::HalvekFamily::Views::Operation
