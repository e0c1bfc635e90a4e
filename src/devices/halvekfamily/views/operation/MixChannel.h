#pragma once
// One mix channel strip: the input's name as caption, its volume pot and pan slider on the
// matrix state's current bus, and an arc meter, stereo for a paired input. Values a report puts
// into the controls are never sent back; only the user's turn and move go out.
#include "devices/halvekfamily/viewmodels/operation/IMixChannelVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

namespace Vt::Controls
{
class ArcMeter;
class Bindings;
class MicroSlider;
class PotControl;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class MixChannel : public LoadedPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model outlives the view (the mix panel that lists the strips owns it).
    explicit MixChannel(ViewModels::Operation::IMixChannelVm& viewModel, QWidget* parent = nullptr);
    ~MixChannel() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    ViewModels::Operation::IMixChannelVm& ViewModel() const { return m_viewModel; }
    Vt::Controls::PotControl& VolumePot() const { return *m_volume; }
    Vt::Controls::MicroSlider& PanSlider() const { return *m_pan; }
    Vt::Controls::ArcMeter& Meter() const { return *m_meter; }

private:
    ViewModels::Operation::IMixChannelVm& m_viewModel;
    const std::uint32_t m_meterIndex;
    const bool m_isStereo;
    Vt::Controls::PotControl* m_volume;
    Vt::Controls::ArcMeter* m_meter;
    Vt::Controls::MicroSlider* m_pan;
    Vt::Lib::Subscription m_volumeSubscription;
    Vt::Lib::Subscription m_panSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
