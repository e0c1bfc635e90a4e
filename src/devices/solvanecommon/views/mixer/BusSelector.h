#pragma once
// The buses to mix for, one at a time: the list's selection and the view model's current bus
// follow each other. Only the user's pick is written back; the list refilled or moved by the
// view model writes nothing.
#include "devices/solvanecommon/viewmodels/mixer/IBusSelectorVm.h"
#include "devices/solvanecommon/views/mixer/SelectorList.h"

#include <QWidget>

#include <memory>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class BusSelector : public QWidget
{
    Q_OBJECT

public:
    explicit BusSelector(QWidget* parent = nullptr);
    ~BusSelector() override;

    ViewModels::Mixer::IBusSelectorVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the view; giving the same one again changes nothing.
    void SetViewModel(ViewModels::Mixer::IBusSelectorVm* viewModel);

    SelectorList& List() const { return *m_list; }

private:
    void Refill();
    void ShowSelected();

    ViewModels::Mixer::IBusSelectorVm* m_viewModel = nullptr;
    SelectorList* m_list;
    SelectorRows<ViewModels::Mixer::IBusItemVm> m_rows;
    bool m_updating = false;
    Vt::Lib::Subscription m_busesSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
