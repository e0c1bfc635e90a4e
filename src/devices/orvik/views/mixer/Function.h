#pragma once
// The Orvik's "Audio Mixer" page: the bus and input selectors, the strips of the selected bus,
// its master strip and the monitor section; the input strips below, shown or hidden by a header
// button; the unit map (made only while its toggle is on); the channel-names, meters, map and
// filtered-view toggles; and the restore of defaults, whose confirmation sends, for each ticked
// box, the button assignments, the pot assignments, the mutes and last the gains. Each update
// captures the meters once and hands them to the master strip, the monitor section and the
// input strips while shown; the bus strips get none.
#include "devices/orvik/viewmodels/mixer/IFunctionVm.h"
#include "devices/orvik/views/mixer/UnitMap.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QGridLayout;
class QPushButton;
class QScrollArea;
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

namespace Devices::Orvik::Views::Mixer
{

class Monitor;

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    // The factory outlives the page.
    Function(std::shared_ptr<ViewModels::Mixer::IFunctionVm> functionVm,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    void Update() override;

    // The glyphs of the show-inputs button: the list shown (a press hides it), or hidden.
    static const QString& InputsShownGlyph();
    static const QString& InputsHiddenGlyph();

    SolvaneCommon::Views::Mixer::BusSelector& Buses() const { return *m_busSelector; }
    SolvaneCommon::Views::Mixer::InputSelector& Inputs() const { return *m_inputSelector; }
    SolvaneCommon::Views::Mixer::StripList& Bus() const { return *m_bus; }
    SolvaneCommon::Views::Mixer::StripFrame& MasterStrip() const { return *m_masterStrip; }
    Mixer::Monitor& Monitor() const { return *m_monitor; }
    // Null while hidden.
    SolvaneCommon::Views::Mixer::StripList* InputList() const { return m_inputs; }
    // Null while the map toggle is off.
    UnitMap* Map() const { return m_map; }
    QToolButton& NamesButton() const { return *m_namesButton; }
    QToolButton& MetersButton() const { return *m_metersButton; }
    QToolButton& MapButton() const { return *m_mapButton; }
    QToolButton& ViewButton() const { return *m_viewButton; }
    QToolButton& InputsButton() const { return *m_inputsButton; }
    QToolButton& RestoreButton() const;
    Vt::Device::Views::RestorePartsFlyout& RestoreFlyout() const { return *m_flyout; }
    QCheckBox& CheckBoxGains() const;
    QCheckBox& CheckBoxMutes() const;
    QCheckBox& CheckBoxButtons() const;
    QCheckBox& CheckBoxPots() const;
    QPushButton& OkButton() const;

private:
    void ShowMap(bool show);
    void ButtonShowInputs_Click();
    void OkButton_Click(const std::vector<bool>& ticked);

    std::shared_ptr<ViewModels::Mixer::IFunctionVm> m_functionVm;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    int m_stripHeight;
    SolvaneCommon::Views::Mixer::BusSelector* m_busSelector;
    SolvaneCommon::Views::Mixer::InputSelector* m_inputSelector;
    SolvaneCommon::Views::Mixer::StripList* m_bus;
    SolvaneCommon::Views::Mixer::StripFrame* m_masterStrip;
    Mixer::Monitor* m_monitor;
    QGridLayout* m_grid = nullptr;
    QScrollArea* m_inputsScroll = nullptr;
    SolvaneCommon::Views::Mixer::StripList* m_inputs = nullptr;
    QVBoxLayout* m_mapHolder = nullptr;
    QPointer<UnitMap> m_map;
    QToolButton* m_namesButton;
    QToolButton* m_metersButton;
    QToolButton* m_mapButton;
    QToolButton* m_viewButton;
    QToolButton* m_inputsButton;
    Vt::Device::Views::RestorePartsFlyout* m_flyout;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Mixer
