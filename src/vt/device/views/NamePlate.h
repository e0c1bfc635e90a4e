#pragma once
// The name plate at the top of a device's control column: the friendly name as caption, the
// maker's logo and the product name, or in their place the information text (host name,
// model, variant, version and end points) that the information button flips to; a close
// button, the dashboard button (the way into the overlay's boxes), and a presets button for
// devices that support presets.
#include "vt/controls/ControlPanel.h"
#include "vt/device/viewmodels/IControlVm.h"

#include <memory>
#include <string>

class QLabel;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class NavigateButton;

class NamePlate : public Controls::ControlPanel
{
    Q_OBJECT

public:
    // The view model outlives the name plate.
    explicit NamePlate(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
    ~NamePlate() override;

    // Seven lines joined by "\r\n": host name, "Model: " product id, "Variant: " variant,
    // "Version: " firmware version, then the two unicast and the multicast end point
    // ("10.0.0.5:41161", an empty line for an end point without address).
    static std::string GetInfoText(const ViewModels::IDeviceDescriptorVm& descriptor);

    bool IsInfoShown() const { return m_infoShown; }

private:
    void ButtonInfo_Click();

    ViewModels::IControlVm& m_viewModel;
    bool m_infoShown = false;
    QLabel* m_logo;
    QLabel* m_infoText;
    QLabel* m_productName;
    QToolButton* m_buttonInfo;
    NavigateButton* m_buttonDashboard;
    NavigateButton* m_buttonPresets;
    QToolButton* m_buttonClose;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
