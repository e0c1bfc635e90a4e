#pragma once
// The base view factory of every device module: the shared views of a device panel by view id.
// With the control panel view model as view model it makes the overlay's boxes (message,
// configuration, access, password and the preset boxes); without one it makes the device panel
// and the audio settings and channel names pages, each page over a new view model that becomes
// the control view model's current function. Modules derive from it, answer their own ids
// first and hand every other id to this base. Every call makes new objects; the factory holds
// no views.
#include "platform/IFilePicker.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/viewmodels/IControlEx.h"
#include "vt/device/viewmodels/IFunctionVmFactory.h"

#include <memory>

namespace Vt::Device::Views
{

class ViewFactory : public Common::Views::ViewFactory
{
public:
    // Both outlive the factory (the device's controller holds them).
    ViewFactory(ViewModels::IFunctionVmFactory& viewModelFactory, ViewModels::IControlEx& controlEx);

    using Common::Views::ViewFactory::CreateView;
    // A new view, or null for an id this factory does not answer with that kind of view model.
    QWidget* CreateView(std::int32_t viewId, Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    // The pickers the preset manager box exports and imports through; the platform's dialogs
    // unless replaced.
    Platform::IFilePicker& FilePicker() const { return *m_filePicker; }
    void SetFilePicker(std::shared_ptr<Platform::IFilePicker> filePicker);

protected:
    ViewModels::IFunctionVmFactory& FunctionVmFactory() const { return m_viewModelFactory; }
    ViewModels::IControlEx& ControlEx() const { return m_controlEx; }

private:
    QWidget* CreateBox(std::int32_t viewId, ViewModels::IControlPanelVm& controlPanelVm);
    QWidget* CreatePanelView(std::int32_t viewId);

    ViewModels::IFunctionVmFactory& m_viewModelFactory;
    ViewModels::IControlEx& m_controlEx;
    std::shared_ptr<Platform::IFilePicker> m_filePicker;
};

} // namespace Vt::Device::Views
