#pragma once
// The bus selector: one entry per mono bus or stereo pair, refilled on every load, following the
// device's pairings; the selection moves to the left bus when its pair joins or splits. A new
// selection raises OnBusSelection; clearing it raises nothing. UI thread.
#include "devices/solvanecommon/viewmodels/mixer/IBusSelectorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BusItemVm.h"
#include "vt/device/models/IBusInfos.h"
#include "vt/lib/SortedObservableCollection.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class BusSelectorVm final : public Vt::Lib::Notifier, public virtual IBusSelectorVm
{
public:
    explicit BusSelectorVm(Vt::Device::Models::IBusInfos& infos);
    BusSelectorVm(const BusSelectorVm&) = delete;
    BusSelectorVm& operator=(const BusSelectorVm&) = delete;

    const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<IBusItemVm>>& Buses() const override
    {
        return m_buses;
    }
    std::shared_ptr<IBusItemVm> SelectedBus() const override { return m_selectedBus; }
    void SetSelectedBus(std::shared_ptr<IBusItemVm> bus) override;
    void SelectBus(std::uint32_t busNum) override;
    const Vt::Lib::Event<std::shared_ptr<IBusItemVm>>& OnBusSelection() const { return m_onBusSelection; }

    void OnViewLoaded();
    void OnViewUnloaded();

private:
    void Select(const std::shared_ptr<IBusItemVm>& bus);
    void ClearItems();
    void AddItem(std::uint32_t busNum);
    std::shared_ptr<IBusItemVm> Find(std::uint32_t busNum) const;
    void OnPairingsChanged(std::uint32_t changes);

    Vt::Device::Models::IBusInfos& m_busInfos;
    Vt::Lib::Event<std::shared_ptr<IBusItemVm>> m_onBusSelection;
    Vt::Lib::SortedObservableCollection<std::shared_ptr<IBusItemVm>> m_buses;
    std::shared_ptr<IBusItemVm> m_selectedBus;
    Vt::Lib::Subscription m_names;
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
