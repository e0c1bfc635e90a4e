#pragma once
// The whole panel of one open device: the control column (name plate and overlay box) and the
// function area, which shows a page made afresh by the module's view factory on every change
// of the control view model's FunctionViewId and is collapsed while access is not granted.
// Showing the panel starts the device; the page timer's Update reaches the page shown.
#include "vt/common/views/IViewFactory.h"
#include "vt/device/viewmodels/IControlVm.h"
#include "vt/lib/IUpdateable.h"

#include <QBrush>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QVBoxLayout;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class DeviceControlPanel;
class NamePlate;

class DevicePanel : public QWidget, public Lib::IUpdateable
{
    Q_OBJECT

public:
    // The view model and the factory outlive the panel; the panel takes settingsView.
    DevicePanel(ViewModels::IControlVm& viewModel, Common::Views::IViewFactory& viewFactory,
                DeviceControlPanel* settingsView, QWidget* parent = nullptr);
    ~DevicePanel() override;

    // A new function page for the view id (null when the factory has none).
    QWidget* CreateView(std::int32_t viewId);

    void Update() override;

    bool IsReady() const { return m_ready; }
    // The function page shown now, or null.
    QWidget* FunctionPage() const { return m_page; }
    QFrame* FunctionPanel() const { return m_functionPanel; }
    NamePlate* Plate() const { return m_namePlate; }
    DeviceControlPanel* SettingsView() const { return m_settingsView; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Panel_Loaded();
    void Panel_Unloaded();
    void ShowPage(QWidget* page);

    Common::Views::IViewFactory& m_viewFactory;
    ViewModels::IControlVm& m_viewModel;
    bool m_ready = false;
    QWidget* m_controlPanel;
    QFrame* m_functionPanel;
    QVBoxLayout* m_functionLayout = nullptr; // the page's, inside the scroller
    NamePlate* m_namePlate;
    DeviceControlPanel* m_settingsView;
    QPointer<QWidget> m_page;
    // The page's tick, found once when the page is shown (null for a page without).
    Lib::IUpdateable* m_updateablePage = nullptr;
    QBrush m_borderBrush;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
