#pragma once
// The box of the monitor section's source-bus strip: the selected monitor's output meter (two
// bars for a stereo source, one for a mono source) and the align button, which makes the
// monitor listen to the bus the page shows, pinned or not. Meter entries outside the levels
// handed in are not read.
#include "devices/orvik/viewmodels/mixer/IMonitorBusVm.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QWidget>

#include <memory>

class QToolButton;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
} // namespace Vt::Controls

namespace Devices::Orvik::Views::Mixer
{

class MonitorMeter : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit MonitorMeter(ViewModels::Mixer::IMonitorBusVm& viewModel, QWidget* parent = nullptr);
    ~MonitorMeter() override;

    Vt::Controls::BarMeter& Meter() const { return *m_meters; }
    QToolButton& AlignButton() const { return *m_alignButton; }

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

private:
    ViewModels::Mixer::IMonitorBusVm& m_viewModel;
    Vt::Controls::BarMeter* m_meters;
    QToolButton* m_alignButton;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Mixer
