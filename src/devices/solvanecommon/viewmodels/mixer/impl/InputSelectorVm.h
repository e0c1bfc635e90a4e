#pragma once
// The input selector: one entry per mono input or stereo pair, refilled unselected on every load
// (entries selected before are deselected first, so their strips are hidden), following the
// device's pairings: a pair that joins or splits keeps its selection on the left input. UI
// thread.
#include "devices/solvanecommon/viewmodels/mixer/IInputSelectorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/InputItemVm.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/lib/SortedObservableCollection.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class InputSelectorVm final : public Vt::Lib::Notifier, public virtual IInputSelectorVm
{
public:
    explicit InputSelectorVm(Vt::Device::Models::IInputInfos& infos);
    InputSelectorVm(const InputSelectorVm&) = delete;
    InputSelectorVm& operator=(const InputSelectorVm&) = delete;

    const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<IInputItemVm>>& Inputs() const override
    {
        return m_inputs;
    }
    const Vt::Lib::Event<std::shared_ptr<IInputItemVm>>& OnSelectedChanged() const override
    {
        return m_onSelectedChanged;
    }
    void Select(std::uint32_t index) override { SetSelected(index, true); }
    void Deselect(std::uint32_t index) override { SetSelected(index, false); }

    void OnViewLoaded();
    void OnViewUnloaded();

private:
    void SetSelected(std::uint32_t index, bool isSelected);
    void ClearItems();
    std::shared_ptr<IInputItemVm> AddItem(std::uint32_t index);
    // Takes the entry out; returns whether it was selected (false when there was none).
    bool RemoveItem(std::uint32_t index);
    std::shared_ptr<IInputItemVm> Find(std::uint32_t index) const;
    void OnPairingsChanged(std::uint32_t changes);
    void ChangePairing(std::uint32_t k);
    void RaiseSelected(const std::shared_ptr<IInputItemVm>& item, bool isSelected);

    Vt::Device::Models::IInputInfos& m_inputInfos;
    Vt::Lib::Event<std::shared_ptr<IInputItemVm>> m_onSelectedChanged;
    Vt::Lib::SortedObservableCollection<std::shared_ptr<IInputItemVm>> m_inputs;
    Vt::Lib::Subscription m_names;
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
