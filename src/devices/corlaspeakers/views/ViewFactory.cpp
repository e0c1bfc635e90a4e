/*
 * Maps a view id to a new widget for the speaker's panel. The ids are tried in order: dashboard,
 * configuration, the two pages, the strips' settings views, and last the framework's factory. For
 * a page, a view model is made first, set as the control view model's function and then handed to
 * the page. The settings views instead work on the view model the caller passes in.
 */
#include "devices/corlaspeakers/views/ViewFactory.h"

#include "devices/corlaspeakers/viewmodels/ViewType.h"
#include "devices/corlaspeakers/views/DashboardBox.h"
#include "devices/corlaspeakers/views/operation/Function.h"
#include "devices/corlaspeakers/views/operation/InputSettings.h"
#include "devices/corlaspeakers/views/operation/MixSettings.h"
#include "devices/corlaspeakers/views/operation/OutputSettings.h"
#include "devices/corlaspeakers/views/speakersettings/Function.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/lib/NotNull.h"

namespace Devices::CorlaSpeakers::Views
{

using ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

// Bases are initialised before members, so the base reads both pointers while they are still set,
// and only then do the members take them by move.
ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
    : Vt::Device::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                     Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
{
}

ViewFactory::~ViewFactory() = default;

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new DashboardBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Configuration))
    {
        // The ids listed here are the ones the next two branches answer, so an entry and its
        // branch must change together.
        return new Vt::Device::Views::ConfigBox(
            *m_controlVm, {{QStringLiteral("Operation"), ToViewId(FrameworkViewType::OperatingFunction)},
                           {QStringLiteral("Speaker Settings"), ViewType::SpeakerSettings}});
    }
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        auto functionVm = m_viewModelFactory->CreateOperatingVm();
        // Must come before the move below, which empties functionVm. The control view model and
        // the page then share the same object.
        m_controlVm->SetFunction(functionVm);
        // The page hands this factory on to its strips, so the factory has to outlive the page.
        return new Operation::Function(std::move(functionVm), *this);
    }
    if (viewId == ViewType::SpeakerSettings)
    {
        auto functionVm = m_viewModelFactory->CreateSpeakerSettingsVm();
        m_controlVm->SetFunction(functionVm);
        return new SpeakerSettings::Function(std::move(functionVm));
    }
    // Null means either that the id is no settings view or that the view model has the wrong type;
    // both cases go on to the framework's factory.
    if (QWidget* view = CreateSettingsView(viewId, viewModel))
        return view;
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

QWidget* ViewFactory::CreateSettingsView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    namespace Vms = ViewModels::Operation;
    switch (viewId)
    {
    case ViewType::InputSettings:
        // The cast gives null for a null view model as well as for one of another type, so the
        // view is built only on a real input strip.
        if (auto* input = dynamic_cast<Vms::IInputChannelVm*>(viewModel))
            return new Operation::InputSettings(*input);
        return nullptr;
    case ViewType::MixSettings:
        // The id picks the view, not the type: an input strip is an IChannelVm too and would pass
        // this cast.
        if (auto* mix = dynamic_cast<Vms::IChannelVm*>(viewModel))
            return new Operation::MixSettings(*mix);
        return nullptr;
    case ViewType::OutputSettings:
        if (auto* output = dynamic_cast<Vms::IOutputVm*>(viewModel))
            return new Operation::OutputSettings(*output);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace Devices::CorlaSpeakers::Views
