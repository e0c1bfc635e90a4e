#pragma once
// One input's strip on the operation page: its number as the caption (in the alive or the
// dead colour), the name of the Dante channel it feeds, its input control (mode and gain knob)
// and its level meter. The display options at construction decide which parts it has and
// whether it is narrow (meter above the controls) or wide (side by side).
#include "devices/tarninputs/viewmodels/operation/IFunctionVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QGridLayout;
class QLabel;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
class InputControl;
} // namespace Vt::Controls

namespace Devices::TarnInputs::Views::Operation
{

class Channel : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // Both view models outlive the strip (the page's function view model owns them).
    Channel(ViewModels::Operation::IFunctionVm& functionVm, ViewModels::Operation::IChannelVm& channelVm,
            QWidget* parent = nullptr);
    ~Channel() override;

    // Sets the meter from this channel's entry of the page's peaks.
    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    // The parts; null for those the display options left out.
    Vt::Controls::ElidedLabel* ChannelName() const { return m_chName; }
    Vt::Controls::InputControl* Controls() const { return m_controls; }
    Vt::Controls::BarMeter* Meters() const { return m_meters; }
    ViewModels::Operation::IChannelVm& ChannelVm() const { return m_channelVm; }

private:
    void ApplyDisplayOptions(TarnCommon::ViewModels::DisplayOptions options);
    void Bind();

    ViewModels::Operation::IFunctionVm& m_functionVm;
    ViewModels::Operation::IChannelVm& m_channelVm;
    std::int32_t m_meterIndex;
    QWidget* m_frame;
    Vt::Controls::ElidedLabel* m_chName;
    QWidget* m_panel;
    QGridLayout* m_grid;
    Vt::Controls::InputControl* m_controls;
    Vt::Controls::BarMeter* m_meters;
    Vt::Lib::Subscription m_valueSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnInputs::Views::Operation
