/*
 * Builds the list of bus entries on load, then keeps it in step with name and pairing changes
 * until unload. Every change of selection to another entry passes through Select, which keeps the
 * entries' flags and SelectedBus in agreement. Unloading only stops the subscriptions; the entries
 * and the selection remain until the next load clears them.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/BusSelectorVm.h"

#include "devices/solvanecommon/viewmodels/mixer/impl/PairedChannels.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

namespace
{

BusItemVm& Item(const std::shared_ptr<IBusItemVm>& bus)
{
    // The cast holds because AddItem is the only place that creates entries and makes each one a
    // BusItemVm. The pointer must not be null.
    return static_cast<BusItemVm&>(*bus);
}

} // namespace

BusSelectorVm::BusSelectorVm(Vt::Device::Models::IBusInfos& infos) : m_busInfos(infos)
{
}

void BusSelectorVm::SetSelectedBus(std::shared_ptr<IBusItemVm> bus)
{
    // Only an entry of this list (or none) can be chosen.
    if (bus && !m_buses.Contains(bus))
        return;
    Select(bus);
}

void BusSelectorVm::SelectBus(std::uint32_t busNum)
{
    // With buses 4 and 5 paired, the only entry is 4, so SelectBus(5) finds none and clears the
    // selection.
    Select(Find(busNum));
}

void BusSelectorVm::Select(const std::shared_ptr<IBusItemVm>& bus)
{
    if (bus == m_selectedBus)
        return;
    if (m_selectedBus)
        Item(m_selectedBus).SetIsSelected(false);
    // Stored before notifying, so a listener that reads SelectedBus gets the new entry. The
    // entry's own flag is set afterwards, but before OnBusSelection is raised.
    m_selectedBus = bus;
    NotifyChanged(cSelectedBusProperty);
    if (bus)
    {
        Item(bus).SetIsSelected(true);
        m_onBusSelection.Raise(bus);
    }
}

void BusSelectorVm::OnViewLoaded()
{
    m_names = m_busInfos.OnNameChanged().Subscribe(
        [this](const Vt::Device::Models::NameChangeArgs& e)
        {
            // A negative number would become a huge bus number in the unsigned cast below.
            if (e.channelNum < 0)
                return;
            if (auto bus = Find(static_cast<std::uint32_t>(e.channelNum)))
                Item(bus).OnNameChanged();
        });
    m_pairings = m_busInfos.OnPairingsChanged().Subscribe([this](std::uint32_t changes)
                                                          { OnPairingsChanged(changes); });
    ClearItems();
    PairedChannels::ForAll(m_busInfos, [this](std::uint32_t busNum) { AddItem(busNum); });
    // The selection was cleared above, so each load with at least one bus raises OnBusSelection,
    // even if the same bus number was selected before.
    if (!m_buses.Empty())
        Select(m_buses[0]);
}

void BusSelectorVm::OnViewUnloaded()
{
    m_names.Unsubscribe();
    m_pairings.Unsubscribe();
}

// A second load starts from an empty list and no selection.
void BusSelectorVm::ClearItems()
{
    if (m_selectedBus)
    {
        Item(m_selectedBus).SetIsSelected(false);
        m_selectedBus.reset();
        NotifyChanged(cSelectedBusProperty);
    }
    m_buses.Clear();
}

void BusSelectorVm::AddItem(std::uint32_t busNum)
{
    m_buses.Add(std::make_shared<BusItemVm>(busNum, m_busInfos));
}

std::shared_ptr<IBusItemVm> BusSelectorVm::Find(std::uint32_t busNum) const
{
    return m_buses.Find([busNum](const std::shared_ptr<IBusItemVm>& bus) { return bus->BusNum() == busNum; });
}

void BusSelectorVm::OnPairingsChanged(std::uint32_t changes)
{
    PairedChannels::ForChanged(
        m_busInfos, changes,
        [this](std::uint32_t k)
        {
            // Pair k covers buses 2k and 2k + 1: k = 3 gives 6 and 7. If 7 is selected when they
            // join, both entries go, a new entry 6 is added and the selection moves to it.
            const std::uint32_t left = 2 * k;
            bool wasSelected = false;
            m_buses.RemoveAll(
                [&](const std::shared_ptr<IBusItemVm>& bus)
                {
                    const bool inPair = bus->BusNum() == left || bus->BusNum() == left + 1;
                    // Once true it stays true, so removing the pair's other entry cannot reset it.
                    // m_selectedBus keeps the removed entry alive until Select replaces it.
                    wasSelected = wasSelected || (inPair && bus == m_selectedBus);
                    return inPair;
                });
            PairedChannels::ForPair(m_busInfos, k, [this](std::uint32_t busNum) { AddItem(busNum); });
            if (wasSelected)
                Select(Find(left));
        });
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
