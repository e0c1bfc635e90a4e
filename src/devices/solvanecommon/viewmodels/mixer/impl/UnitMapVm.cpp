/*
 * Follows one selected strip at a time and raises its pot and button numbers, both 0 when no strip
 * is selected.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/UnitMapVm.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

// One entry more than there are controls, so that numMixControls itself is a valid index.
UnitMapVm::UnitMapVm(std::uint32_t numMixControls)
    : m_potUsage(numMixControls + 1, false), m_buttonUsage(numMixControls + 1, false)
{
}

IStripVm* UnitMapVm::SelectedStrip() const
{
    return dynamic_cast<IStripVm*>(m_selectedStrip);
}

void UnitMapVm::SetSelectedStrip(IStrip* strip)
{
    if (strip == m_selectedStrip)
        return;
    m_assignments.Unsubscribe();
    m_selectedStrip = strip;
    if (strip != nullptr)
        m_assignments = strip->OnAssignmentChanged().Subscribe([this] { OnAssignmentChanged(); });
    OnAssignmentChanged();
}

void UnitMapVm::OnViewUnloaded()
{
    // The selection is cleared too, or selecting the same strip after a reload would return early
    // without subscribing. No event is raised.
    m_assignments.Unsubscribe();
    m_selectedStrip = nullptr;
}

void UnitMapVm::OnAssignmentChanged()
{
    const std::uint32_t pot = m_selectedStrip != nullptr ? m_selectedStrip->PotAssignment() : 0;
    const std::uint32_t button = m_selectedStrip != nullptr ? m_selectedStrip->ButtonAssignment() : 0;
    m_onPotSelected.Raise(pot);
    m_onButtonSelected.Raise(button);
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
