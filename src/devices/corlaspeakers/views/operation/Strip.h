#pragma once
// Base of the operation page's strips: the label as the caption, in the alive or the dead colour;
// the level meter, fed from the strip's own entry of the page's peaks; the settings button and
// the settings frame, which holds a new settings view (made by the view factory for the strip's
// SettingsViewType) each time the strip's settings open, and nothing while they are closed.
// The strip follows its view model's "ShowSettings" for its whole life; the bindings load and
// unload with the strip.
#include "devices/corlaspeakers/viewmodels/operation/IFunctionVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"
#include "vt/lib/Event.h"

#include <memory>

class QToolButton;
class QVBoxLayout;

namespace Vt::Controls
{
class BarMeter;
class Bindings;
} // namespace Vt::Controls

namespace Devices::CorlaSpeakers::Views::Operation
{

class Strip : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    ~Strip() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    ViewModels::Operation::IStripVm& StripVm() const { return m_stripVm; }
    Vt::Controls::BarMeter& Meter() const { return *m_meter; }
    QToolButton& SettingsButton() const { return *m_settingsButton; }
    // The settings view shown now, or null.
    QWidget* SettingsView() const { return m_settingsView; }

protected:
    // All three outlive the strip. controls: what the strip shows between caption and meter.
    Strip(ViewModels::Operation::IFunctionVm& functionVm, ViewModels::Operation::IStripVm& stripVm,
          Vt::Common::Views::IViewFactory& viewFactory, QWidget* controls, QWidget* parent);

    Vt::Controls::Bindings& GetBindings() const { return *m_bindings; }
    // The strip's own property changes besides "ShowSettings".
    virtual void OnStripPropertyChanged(std::string_view name);

private:
    void ShowSettings(bool show);

    ViewModels::Operation::IFunctionVm& m_functionVm;
    ViewModels::Operation::IStripVm& m_stripVm;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    std::int32_t m_meterIndex;
    QToolButton* m_settingsButton;
    Vt::Controls::BarMeter* m_meter;
    QWidget* m_settingsFrame;
    QVBoxLayout* m_settingsLayout;
    QWidget* m_settingsView = nullptr;
    Vt::Lib::Subscription m_stripSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
