#pragma once
// Brennic's strips: Channel (one talk channel: volume pot, limit switch, pan slider, talk
// button, mode selector, presence and call lamps) and HpMaster (the sidetone, chime and
// headphone pots, each with limit switch and pan slider). Each takes everything from its own
// view model, which the page sets before the strip is first shown; the limit switches and the
// mode selector follow the view model's ShowSettings.
#include "devices/brennic/viewmodels/operation/IChannelVm.h"
#include "devices/brennic/viewmodels/operation/IHpMasterVm.h"
#include "devices/compactunits/views/operation/StripParts.h"
#include "vt/controls/ControlPanel.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
class OnOffIndicator;
} // namespace Vt::Controls

namespace Devices::Brennic::Views::Operation
{

class Channel : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    explicit Channel(QWidget* parent = nullptr);
    ~Channel() override;

    ViewModels::Operation::IChannelVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the strip.
    void SetViewModel(ViewModels::Operation::IChannelVm* viewModel);

    CompactUnits::Views::Operation::PotGroup& Pot() const { return *m_pot; }
    Vt::Controls::MultimodeButton& Button() const { return *m_button; }
    QComboBox& ModeSelector() const { return *m_mode; }
    Vt::Controls::OnOffIndicator& PresenceLamp() const { return *m_presence; }
    Vt::Controls::OnOffIndicator& CallLamp() const { return *m_call; }

private:
    void Bind();

    ViewModels::Operation::IChannelVm* m_viewModel = nullptr;
    CompactUnits::Views::Operation::PotGroup* m_pot;
    Vt::Controls::MultimodeButton* m_button;
    QComboBox* m_mode;
    Vt::Controls::OnOffIndicator* m_presence;
    Vt::Controls::OnOffIndicator* m_call;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

class HpMaster : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    enum Pot : std::size_t
    {
        Sidetone = 0,
        Chime = 1,
        Headphone = 2,
    };

    explicit HpMaster(QWidget* parent = nullptr);
    ~HpMaster() override;

    ViewModels::Operation::IHpMasterVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the strip.
    void SetViewModel(ViewModels::Operation::IHpMasterVm* viewModel);

    CompactUnits::Views::Operation::PotGroup& PotOf(Pot pot) const { return *m_pots.at(pot); }

private:
    void Bind();

    ViewModels::Operation::IHpMasterVm* m_viewModel = nullptr;
    std::array<CompactUnits::Views::Operation::PotGroup*, 3> m_pots{};
    std::vector<Vt::Lib::Subscription> m_subscriptions;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Brennic::Views::Operation
