#pragma once
// A metered strip's box: the family's gain and mute slots (a slot's view is made again when its
// descriptor changes, so a pot assigned or removed or a pair joined swaps the gain view without
// reloading the strip) beside a level meter of the strip's meters, stereo while the strip is.
// Meters are taken only while the cluster is shown; a mono strip sets the left face alone, and
// an index outside the peaks leaves its face as it was.
#include "devices/orvik/viewmodels/mixer/IStripVm.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QWidget>

#include <memory>

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Vt::Controls
{
class BarMeter;
class Bindings;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Mixer
{
class ControlCluster;
}

namespace Devices::Orvik::Views::Mixer
{

class MeterControlCluster : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model and the factory outlive the view.
    MeterControlCluster(ViewModels::Mixer::IStripVm& viewModel, Vt::Common::Views::IViewFactory& viewFactory,
                        QWidget* parent = nullptr);
    ~MeterControlCluster() override;

    SolvaneCommon::Views::Mixer::ControlCluster& Controls() const { return *m_controls; }
    Vt::Controls::BarMeter& Meters() const { return *m_meters; }

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ViewModels::Mixer::IStripVm& m_viewModel;
    SolvaneCommon::Views::Mixer::ControlCluster* m_controls;
    Vt::Controls::BarMeter* m_meters;
    bool m_ready = false;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Mixer
