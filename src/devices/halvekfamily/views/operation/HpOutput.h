#pragma once
// The headphone output panel: for each encoder (Game, Team, Me) a volume pot and a pan slider,
// the encoders' lock (one box for all three, or a box per encoder on a model that locks them
// apart), the routing caption, the headphone output's stereo meter and the header button to
// the headphone settings. What a report puts into a control is never sent back: only the
// user's turn, move or click goes out.
#include "devices/halvekfamily/viewmodels/operation/IHpOutputVm.h"
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/device/views/IMeterConsumer.h"
#include "vt/lib/Event.h"

#include <array>
#include <memory>
#include <vector>

class QToolButton;

namespace Vt::Controls
{
class Bindings;
class MicroSlider;
class PotControl;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class HpOutput : public LoadedPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model and the navigator (the page) outlive the view.
    HpOutput(ViewModels::Operation::IHpOutputVm& viewModel, ViewModels::Operation::INavigationVm& navigator,
             QWidget* parent = nullptr);
    ~HpOutput() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    Vt::Controls::PotControl& VolumePot(Types::EncoderId encoder) const;
    Vt::Controls::MicroSlider& PanSlider(Types::EncoderId encoder) const;
    // The one box of all three, or the encoder's own.
    QCheckBox& LockBox(Types::EncoderId encoder) const;
    QToolButton& SettingsButton() const { return *m_settings; }
    Vt::Controls::BarMeter& Meter() const { return *m_meter; }

private:
    ViewModels::Operation::IHpOutputVm& m_viewModel;
    const std::uint32_t m_meterIndexL;
    const std::uint32_t m_meterIndexR;
    QToolButton* m_settings;
    Vt::Controls::BarMeter* m_meter = nullptr;
    std::array<Vt::Controls::PotControl*, 3> m_pots{};
    std::array<Vt::Controls::MicroSlider*, 3> m_pans{};
    std::array<QCheckBox*, 3> m_locks{};
    std::vector<Vt::Lib::Subscription> m_subscriptions;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
