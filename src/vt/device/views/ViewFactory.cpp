/*
 * Makes widgets for view ids, and the view model passed in decides which ids count. CreateView
 * sends a control panel view model to CreateBox and anything else, null included, to
 * CreatePanelView; an id the chosen method does not know gives null. The function pages also
 * change state outside the factory: their new view model is set as the control's current function
 * before the page is built on it. Widgets are created without a parent, so the caller has to take
 * them over.
 */
#include "vt/device/views/ViewFactory.h"

#include "platform/qt/QtFilePicker.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/AccessBox.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/PasswordBox.h"
#include "vt/device/views/PresetApplyBox.h"
#include "vt/device/views/PresetImportBox.h"
#include "vt/device/views/PresetManagerBox.h"
#include "vt/device/views/PresetsBox.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/device/views/audiosettings/Function.h"
#include "vt/device/views/channelnames/Function.h"

#include <QLabel>

namespace Vt::Device::Views
{

using ViewModels::ViewType;

ViewFactory::ViewFactory(ViewModels::IFunctionVmFactory& viewModelFactory, ViewModels::IControlEx& controlEx)
    : m_viewModelFactory(viewModelFactory), m_controlEx(controlEx),
      m_filePicker(std::make_shared<Platform::QtUi::QtFilePicker>())
{
}

void ViewFactory::SetFilePicker(std::shared_ptr<Platform::IFilePicker> filePicker)
{
    // Null is ignored, so m_filePicker stays set and FilePicker can dereference it.
    if (filePicker)
        m_filePicker = std::move(filePicker);
}

QWidget* ViewFactory::CreateView(std::int32_t viewId, Lib::INotifyPropertyChanged* viewModel)
{
    // dynamic_cast of a null pointer gives null, so a call without a view model falls through to
    // the panel views.
    if (auto* controlPanelVm = dynamic_cast<ViewModels::IControlPanelVm*>(viewModel))
        return CreateBox(viewId, *controlPanelVm);
    return CreatePanelView(viewId);
}

QWidget* ViewFactory::CreateBox(std::int32_t viewId, ViewModels::IControlPanelVm& controlPanelVm)
{
    // Split in two switches because these views need no presets: they are answered even when the
    // device has none.
    switch (static_cast<ViewType>(viewId))
    {
    case ViewType::Message:
    {
        // The message is read once, here; the label is not bound to it, so a later text needs a
        // new view.
        auto* text = new QLabel(ViewUtils::ToQString(controlPanelVm.Message()));
        text->setObjectName(QStringLiteral("message"));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setContentsMargins(0, 20, 0, 0);
        return text;
    }
    case ViewType::Configuration:
        return new ConfigBox(m_controlEx);
    case ViewType::Access:
        return new AccessBox(m_controlEx);
    case ViewType::Password:
        return new PasswordBox(m_controlEx);
    default:
        break;
    }
    // The preset boxes, for a device that has presets.
    ViewModels::IPresetsVm* presetsVm = controlPanelVm.PresetsVm();
    // Without presets a preset id gives null, the same answer as an unknown id.
    if (presetsVm == nullptr)
        return nullptr;
    switch (static_cast<ViewType>(viewId))
    {
    case ViewType::Presets:
        // The control panel view model is passed a second time as the box's navigator.
        return new PresetsBox(*presetsVm, controlPanelVm);
    case ViewType::PresetManager:
        return new PresetManagerBox(*presetsVm, controlPanelVm, m_filePicker);
    case ViewType::PresetApply:
        return new PresetApplyBox(*presetsVm, controlPanelVm);
    case ViewType::PresetImport:
        return new PresetImportBox(*presetsVm, controlPanelVm);
    default:
        return nullptr;
    }
}

QWidget* ViewFactory::CreatePanelView(std::int32_t viewId)
{
    // Box ids are not listed here, so ViewType::Password without a control panel view model gives
    // null.
    switch (static_cast<ViewType>(viewId))
    {
    case ViewType::DevicePanel:
    {
        // The inner view comes first because DevicePanel takes it in its constructor. Both get
        // this factory by reference, so it must stay alive for as long as they use it.
        auto* settingsView = new DeviceControlPanel(m_controlEx.ControlPanelVm(), *this);
        return new DevicePanel(m_controlEx, *this, settingsView);
    }
    case ViewType::AudioSettingsFunction:
    {
        auto functionVm = m_viewModelFactory.CreateAudioSettingsVm();
        // The control and the page receive the same view model, so the current function is the one
        // on screen. Each request makes another and replaces the current function, even if the
        // caller then drops the widget.
        m_controlEx.SetFunction(functionVm);
        return new AudioSettings::Function(functionVm, m_controlEx.Navigator(), *this);
    }
    case ViewType::ChannelNamesFunction:
    {
        // Same order as for the audio settings, but this page takes no factory.
        auto functionVm = m_viewModelFactory.CreateDanteChannelsVm();
        m_controlEx.SetFunction(functionVm);
        return new ChannelNames::Function(functionVm, m_controlEx.Navigator());
    }
    default:
        return nullptr;
    }
}

} // namespace Vt::Device::Views
