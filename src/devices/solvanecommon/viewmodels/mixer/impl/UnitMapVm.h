#pragma once
// The unit map's common part: the pot and the button that drive the highlighted strip, raised
// again whenever that strip's assignments change. Nothing here fills the usage arrays. UI
// thread.
#include "devices/solvanecommon/viewmodels/mixer/IStrip.h"
#include "devices/solvanecommon/viewmodels/mixer/IUnitMapVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class UnitMapVm : public Vt::Lib::Notifier, public virtual IUnitMapVm
{
public:
    explicit UnitMapVm(std::uint32_t numMixControls);
    UnitMapVm(const UnitMapVm&) = delete;
    UnitMapVm& operator=(const UnitMapVm&) = delete;

    const std::vector<bool>& PotUsage() const override { return m_potUsage; }
    const std::vector<bool>& ButtonUsage() const override { return m_buttonUsage; }
    IStripVm* SelectedStrip() const override;
    const Vt::Lib::Event<std::uint32_t>& OnPotSelected() const override { return m_onPotSelected; }
    const Vt::Lib::Event<std::uint32_t>& OnButtonSelected() const override { return m_onButtonSelected; }
    void OnViewUnloaded() override;

    // The strip whose assignments are shown, or none.
    void SetSelectedStrip(IStrip* strip);

private:
    void OnAssignmentChanged();

    std::vector<bool> m_potUsage;
    std::vector<bool> m_buttonUsage;
    Vt::Lib::Event<std::uint32_t> m_onPotSelected;
    Vt::Lib::Event<std::uint32_t> m_onButtonSelected;
    IStrip* m_selectedStrip = nullptr;
    Vt::Lib::Subscription m_assignments;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
