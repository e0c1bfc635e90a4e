#pragma once
// The main meter's source picker of the Orvik's operation page: the kind (local or Dante) and
// direction (inputs or outputs) of the sources listed, and the list with the metered source
// marked. A source the user clicks is asked for; the mark moves when the device meters it. The
// close button empties the page's selector area. Each new selector aligns to the device's index
// when it is shown.
#include "devices/orvik/viewmodels/operation/IFunctionVm.h"
#include "vt/controls/ControlPanel.h"

#include <memory>
#include <vector>

class QListWidgetItem;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Mixer
{
class SelectorList;
}

namespace Devices::Orvik::Views::Operation
{

class MeterSelector : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    // The page view model outlives the view.
    explicit MeterSelector(ViewModels::Operation::IFunctionVm& functionVm, QWidget* parent = nullptr);
    ~MeterSelector() override;

    QToolButton& CloseButton() const { return *m_close; }
    Vt::Controls::RadioGroup& KindSelector() const { return *m_kind; }
    Vt::Controls::RadioGroup& DirectionSelector() const { return *m_direction; }
    SolvaneCommon::Views::Mixer::SelectorList& List() const { return *m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refill();
    void ShowRow(std::size_t row);
    void MarkSelected();

    ViewModels::Operation::IFunctionVm& m_functionVm;
    ViewModels::Operation::IMeterSelectorVm& m_meterSelectorVm;
    QToolButton* m_close;
    Vt::Controls::RadioGroup* m_kind;
    Vt::Controls::RadioGroup* m_direction;
    SolvaneCommon::Views::Mixer::SelectorList* m_list;
    std::vector<ViewModels::Operation::IMeterSelectorVm::PointPtr> m_points;
    std::vector<Vt::Lib::Subscription> m_pointSubscriptions;
    Vt::Lib::Subscription m_pointsSubscription;
    bool m_updating = false;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Operation
