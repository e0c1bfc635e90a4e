#pragma once
// The Orvik's operation page: the device name, the main meter (one bar, or two for a stereo
// source) with its source's name and the button that opens the source picker beside it, and the
// three voices. While shown, each tick of the page timer captures the meters once: the bars show
// the meter the device reports as its main meter, each voice its microphone's.
#include "devices/orvik/viewmodels/operation/IFunctionVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class LedBar;
} // namespace Vt::Controls

namespace Devices::Orvik::Views::Operation
{

class Voice;

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    // The view factory makes the source picker; it outlives the page.
    Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> functionVm,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    void Update() override;

    const std::vector<Voice*>& Voices() const { return m_voices; }
    Vt::Controls::LedBar& LedBarL() const { return *m_ledBarL; }
    Vt::Controls::LedBar& LedBarR() const { return *m_ledBarR; }
    QLabel& DeviceNameText() const { return *m_deviceName; }
    QLabel& SourceNameText() const { return *m_sourceName; }
    QToolButton& MeterSelectorButton() const { return *m_meterSelectorButton; }
    // The source picker while it is open, else null.
    QWidget* MeterSelectorView() const { return m_meterSelectorView; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowMeterSelector();

    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_functionVm;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    std::int32_t m_meterIndex;
    bool m_ready = false;
    QLabel* m_deviceName;
    QLabel* m_sourceName;
    QToolButton* m_meterSelectorButton;
    Vt::Controls::LedBar* m_ledBarL;
    Vt::Controls::LedBar* m_ledBarR;
    QWidget* m_meterSelectorArea;
    QWidget* m_meterSelectorView = nullptr;
    std::vector<Voice*> m_voices;
    Vt::Lib::Subscription m_indexSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Operation
