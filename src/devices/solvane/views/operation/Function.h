#pragma once
// The Solvane's operation page: the device name, the on-air lamp and the main level meter, and
// the three voices side by side. While shown, each tick of the page timer captures the meters
// once: the level bar shows the main meter, each voice its microphone's.
#include "devices/solvane/viewmodels/operation/IFunctionVm.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <memory>
#include <vector>

class QLabel;

namespace Vt::Controls
{
class Bindings;
class LedBar;
class OnOffIndicator;
} // namespace Vt::Controls

namespace Devices::Solvane::Views::Operation
{

class Voice;

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    void Update() override;

    const std::vector<Voice*>& Voices() const { return m_voices; }
    Vt::Controls::LedBar& LevelBar() const { return *m_ledBar; }
    Vt::Controls::OnOffIndicator& OnAirLamp() const { return *m_onAir; }
    QLabel& DeviceNameText() const { return *m_deviceName; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_functionVm;
    std::uint32_t m_mainMeterIndex;
    bool m_ready = false;
    QLabel* m_deviceName;
    QLabel* m_onAirText;
    Vt::Controls::OnOffIndicator* m_onAir;
    Vt::Controls::LedBar* m_ledBar;
    std::vector<Voice*> m_voices;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Operation
