#pragma once
// The overlay area of a device panel: a captioned box under the name plate that shows one box
// at a time (message, dashboard, configuration, options, access, password, the preset boxes),
// the one the control panel view model's ViewId names. Its header holds the way on: from the
// dashboard to configuration, options (for a module that has them) and access, Back from those
// three, Manage from the presets box, and a close button. A new box is made on every change of ViewId;
// the old one is hidden at once and deleted when control returns to the event loop (it may be
// the box whose button asked for the change).
#include "vt/common/views/IViewFactory.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/viewmodels/IControlPanelVm.h"
#include "vt/lib/Event.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class QVBoxLayout;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class NavigateButton;

class DeviceControlPanel : public Controls::ControlPanel
{
    Q_OBJECT

public:
    // The minimum height the panel takes while it shows a box that asks for room.
    static constexpr int cBoxMinimumHeight = 405;

    // The view model and the factory outlive the panel.
    DeviceControlPanel(ViewModels::IControlPanelVm& viewModel, Common::Views::IViewFactory& viewFactory,
                       QWidget* parent = nullptr);
    ~DeviceControlPanel() override;

    // A new box for the view id, made by the factory over this panel's view model (null when
    // the factory has none). Sets the panel's minimum height: cBoxMinimumHeight when the box has
    // a minimum height of its own, 0 otherwise.
    QWidget* CreateView(std::int32_t viewId);

    // The box shown now, or null.
    QWidget* Box() const { return m_box; }

private:
    void ShowBox(QWidget* box);
    // The header buttons that depend on the box shown.
    void UpdateWayButtons();

    ViewModels::IControlPanelVm& m_viewModel;
    Common::Views::IViewFactory& m_viewFactory;
    QWidget* m_host;
    QVBoxLayout* m_hostLayout;
    QPointer<QWidget> m_box;
    NavigateButton* m_buttonConfiguration;
    NavigateButton* m_buttonOptions;
    NavigateButton* m_buttonAccess;
    NavigateButton* m_buttonBack;
    NavigateButton* m_buttonManager;
    NavigateButton* m_buttonClose;
    // The panel's own visibility follows IsVisible while the panel lives: a collapsed panel
    // must still see the change that shows it again.
    Lib::Subscription m_isVisible;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
