#pragma once
// The inputs that have a strip: a list of several selections. The user's selections and
// deselections go to the view model; the view model's own (a strip closed, the filtered view, a
// pairing change) are mirrored into the list without going back.
#include "devices/solvanecommon/viewmodels/mixer/IInputSelectorVm.h"
#include "devices/solvanecommon/views/mixer/SelectorList.h"

#include <QWidget>

#include <memory>

class QItemSelection;

namespace Devices::SolvaneCommon::Views::Mixer
{

class InputSelector : public QWidget
{
    Q_OBJECT

public:
    explicit InputSelector(QWidget* parent = nullptr);
    ~InputSelector() override;

    ViewModels::Mixer::IInputSelectorVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the view; giving the same one again changes nothing.
    void SetViewModel(ViewModels::Mixer::IInputSelectorVm* viewModel);

    SelectorList& List() const { return *m_list; }

private:
    void Refill();
    void OnListSelectionChanged(const QItemSelection& added, const QItemSelection& removed);
    void OnSelectedChanged(const std::shared_ptr<ViewModels::Mixer::IInputItemVm>& item);

    ViewModels::Mixer::IInputSelectorVm* m_viewModel = nullptr;
    SelectorList* m_list;
    SelectorRows<ViewModels::Mixer::IInputItemVm> m_rows;
    bool m_updating = false;
    Vt::Lib::Subscription m_inputsSubscription;
    Vt::Lib::Subscription m_selectedSubscription;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
