#pragma once
// The settings of one input strip: the trim knob, the delay list, the speech filter and the mix
// enable switches. The delay list's items are the delays themselves (read once per load).
#include "devices/corlaspeakers/viewmodels/operation/IInputChannelVm.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;

namespace Vt::Controls
{
class Bindings;
class PotControl;
} // namespace Vt::Controls

namespace Devices::CorlaSpeakers::Views::Operation
{

class InputSettings : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the view (the page's view model owns it).
    explicit InputSettings(ViewModels::Operation::IInputChannelVm& viewModel, QWidget* parent = nullptr);
    ~InputSettings() override;

    Vt::Controls::PotControl& TrimDial() const { return *m_trim; }
    QComboBox& DelayList() const { return *m_delay; }
    QCheckBox& FilterSwitch() const { return *m_filter; }
    QCheckBox& EnableSwitch() const { return *m_enable; }

private:
    ViewModels::Operation::IInputChannelVm& m_viewModel;
    Vt::Controls::PotControl* m_trim;
    QComboBox* m_delay;
    QCheckBox* m_filter;
    QCheckBox* m_enable;
    Vt::Lib::Subscription m_trimSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
