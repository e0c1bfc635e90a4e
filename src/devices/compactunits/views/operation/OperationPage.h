#pragma once
// The frame of a compact unit's operation page, the same on every model: the device's caption,
// the settings button in the header, the row of channel strips and, below it, the microphone
// input. On each meter tick while the page is shown it takes one capture of the peaks and
// hands it to the input, then to every strip of the row that shows meters, in row order.
#include "devices/compactunits/views/operation/InputSettings.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QHBoxLayout;
class QToolButton;

namespace Devices::CompactUnits::Views::Operation
{

class OperationPage : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    ~OperationPage() override;

    void Update() override;

    bool IsReady() const { return m_ready; }
    QToolButton& SettingsButton() const { return *m_settingsButton; }
    // The row of strips, in the model's order.
    QWidget& StripRow() const { return *m_panel; }
    InputSettings& MicInputSettings() const { return *m_inputSettings; }

protected:
    struct Actions
    {
        std::function<std::span<const std::uint8_t>()> captureMeters;
        std::function<void()> toggleSettings;
    };

    OperationPage(std::shared_ptr<Vt::Device::ViewModels::IFunctionVm> viewModel, Actions actions,
                  QWidget* parent);

    void AddStrip(QWidget* strip);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // While shown, after and before the meters flow.
    virtual void OnLoaded() {}
    virtual void OnUnloaded() {}

private:
    Actions m_actions;
    bool m_ready = false;
    QToolButton* m_settingsButton;
    QWidget* m_panel;
    QHBoxLayout* m_strips;
    InputSettings* m_inputSettings;
};

} // namespace Devices::CompactUnits::Views::Operation
