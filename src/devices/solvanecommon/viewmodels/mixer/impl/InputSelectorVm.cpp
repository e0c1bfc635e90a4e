/*
 * Keeps the list of selectable inputs and announces selection changes with the entry concerned.
 * Select and Deselect look an entry up by input index, set its flag and raise one event, from
 * which the page shows or hides the strip. Loading subscribes to the device and refills the list;
 * a pairing change replaces the entries of the pair and carries the selection over.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/InputSelectorVm.h"

#include "devices/solvanecommon/viewmodels/mixer/impl/PairedChannels.h"

#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

namespace
{

InputItemVm& Item(const std::shared_ptr<IInputItemVm>& input)
{
    // The cast holds because AddItem is the one place that puts entries into the list, and it
    // creates InputItemVm objects.
    return static_cast<InputItemVm&>(*input);
}

} // namespace

InputSelectorVm::InputSelectorVm(Vt::Device::Models::IInputInfos& infos) : m_inputInfos(infos)
{
}

void InputSelectorVm::SetSelected(std::uint32_t index, bool isSelected)
{
    // An index without an entry is ignored, such as the right input of a joined pair.
    if (auto input = Find(index))
        RaiseSelected(input, isSelected);
}

void InputSelectorVm::RaiseSelected(const std::shared_ptr<IInputItemVm>& item, bool isSelected)
{
    // The flag is set before the event, because handlers read IsSelected to choose between showing
    // and hiding.
    Item(item).SetIsSelected(isSelected);
    m_onSelectedChanged.Raise(item);
}

void InputSelectorVm::OnViewLoaded()
{
    m_names = m_inputInfos.OnNameChanged().Subscribe(
        [this](const Vt::Device::Models::NameChangeArgs& e)
        {
            // Checked before the cast, which would turn -1 into 4294967295.
            if (e.channelNum < 0)
                return;
            if (auto input = Find(static_cast<std::uint32_t>(e.channelNum)))
                Item(input).OnNameChanged();
        });
    m_pairings = m_inputInfos.OnPairingsChanged().Subscribe([this](std::uint32_t changes)
                                                            { OnPairingsChanged(changes); });
    ClearItems();
    PairedChannels::ForAll(m_inputInfos, [this](std::uint32_t index) { AddItem(index); });
}

void InputSelectorVm::OnViewUnloaded()
{
    m_names.Unsubscribe();
    m_pairings.Unsubscribe();
}

void InputSelectorVm::ClearItems()
{
    // These copies keep the selected entries alive past Clear, so they can still be announced as
    // deselected. Handlers then see the list already empty and have to work from the entry they
    // are given.
    std::vector<std::shared_ptr<IInputItemVm>> selected;
    for (const auto& input : m_inputs)
    {
        if (input->IsSelected())
            selected.push_back(input);
    }
    m_inputs.Clear();
    for (const auto& input : selected)
        RaiseSelected(input, false);
}

std::shared_ptr<IInputItemVm> InputSelectorVm::AddItem(std::uint32_t index)
{
    auto input = std::make_shared<InputItemVm>(index, m_inputInfos);
    m_inputs.Add(input);
    return input;
}

bool InputSelectorVm::RemoveItem(std::uint32_t index)
{
    const auto input = Find(index);
    if (!input)
        return false;
    m_inputs.Remove(input);
    // The local pointer keeps the removed entry alive for this read.
    return input->IsSelected();
}

std::shared_ptr<IInputItemVm> InputSelectorVm::Find(std::uint32_t index) const
{
    return m_inputs.Find([index](const std::shared_ptr<IInputItemVm>& input)
                         { return input->Index() == index; });
}

void InputSelectorVm::OnPairingsChanged(std::uint32_t changes)
{
    PairedChannels::ForChanged(m_inputInfos, changes, [this](std::uint32_t k) { ChangePairing(k); });
}

void InputSelectorVm::ChangePairing(std::uint32_t k)
{
    // Pair k covers inputs 2k and 2k + 1: k = 3 means 6 and 7.
    const std::uint32_t left = 2 * k;
    const std::uint32_t right = left + 1;
    if (PairedChannels::IsStereo(m_inputInfos, k))
    {
        // The right input's strip is hidden; its selection moves to the joined entry.
        bool rightSelected = false;
        // Fetched before the removal, since RemoveItem returns only a flag and the event needs the
        // entry. With 7 selected and 6 not, strip 7 is hidden here and the joined entry 6 is
        // selected below.
        if (const auto old = Find(right))
        {
            rightSelected = RemoveItem(right);
            if (rightSelected)
                RaiseSelected(old, false);
        }
        // No deselection is raised for the old left entry: the joined one has the same index, so
        // its strip stays.
        const bool leftSelected = RemoveItem(left);
        const auto joined = AddItem(left);
        if (leftSelected || rightSelected)
            RaiseSelected(joined, true);
        return;
    }
    // Split (or a pair listed as two already): each input keeps its own selection.
    const bool leftSelected = RemoveItem(left);
    // False after a split, as a joined pair has no right entry: a selected pair 2 and 3 becomes 2
    // selected and 3 unselected.
    const bool rightSelected = RemoveItem(right);
    const auto newLeft = AddItem(left);
    const auto newRight = AddItem(right);
    if (leftSelected)
        RaiseSelected(newLeft, true);
    if (rightSelected)
        RaiseSelected(newRight, true);
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
