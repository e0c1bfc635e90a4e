#pragma once
// The Solvane's "Audio Mixer" page: the bus and input selectors, the strips of the selected bus
// and its master strip, the unit map (made only while its toggle is on), the channel-names,
// map and filtered-view toggles, and the restore of default gains and assignments, whose
// confirmation sends, for each ticked box, the gains, then the button assignments, then the pot
// assignments. The page does not feed its strips' meters.
#include "devices/solvane/viewmodels/mixer/IFunctionVm.h"
#include "devices/solvane/views/mixer/UnitMap.h"
#include "vt/device/views/FunctionPage.h"

#include <QPointer>

#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{
class RestorePartsFlyout;
}

namespace Devices::SolvaneCommon::Views::Mixer
{
class BusSelector;
class InputSelector;
class StripFrame;
class StripList;
} // namespace Devices::SolvaneCommon::Views::Mixer

namespace Devices::Solvane::Views::Mixer
{

class Function : public Vt::Device::Views::FunctionPage
{
    Q_OBJECT

public:
    // The factory outlives the page.
    Function(std::shared_ptr<ViewModels::Mixer::IFunctionVm> functionVm,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    SolvaneCommon::Views::Mixer::BusSelector& Buses() const { return *m_busSelector; }
    SolvaneCommon::Views::Mixer::InputSelector& Inputs() const { return *m_inputSelector; }
    SolvaneCommon::Views::Mixer::StripList& Bus() const { return *m_bus; }
    SolvaneCommon::Views::Mixer::StripFrame& MasterStrip() const { return *m_masterStrip; }
    // Null while the map toggle is off.
    UnitMap* Map() const { return m_map; }
    QToolButton& NamesButton() const { return *m_namesButton; }
    QToolButton& MapButton() const { return *m_mapButton; }
    QToolButton& ViewButton() const { return *m_viewButton; }
    QToolButton& RestoreButton() const;
    Vt::Device::Views::RestorePartsFlyout& RestoreFlyout() const { return *m_flyout; }
    QCheckBox& CheckBoxGains() const;
    QCheckBox& CheckBoxButtons() const;
    QCheckBox& CheckBoxPots() const;
    QPushButton& OkButton() const;

private:
    void ShowMap(bool show);
    void OkButton_Click(const std::vector<bool>& ticked);

    std::shared_ptr<ViewModels::Mixer::IFunctionVm> m_functionVm;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    SolvaneCommon::Views::Mixer::BusSelector* m_busSelector;
    SolvaneCommon::Views::Mixer::InputSelector* m_inputSelector;
    SolvaneCommon::Views::Mixer::StripList* m_bus;
    SolvaneCommon::Views::Mixer::StripFrame* m_masterStrip;
    QVBoxLayout* m_mapHolder = nullptr;
    QPointer<UnitMap> m_map;
    QToolButton* m_namesButton;
    QToolButton* m_mapButton;
    QToolButton* m_viewButton;
    Vt::Device::Views::RestorePartsFlyout* m_flyout;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Mixer
