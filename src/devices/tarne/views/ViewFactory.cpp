/*
 * Maps a view id to a new widget and gives it the view model it needs. Page-level views get theirs
 * from the control view model or the view model factory held here, while strips, channels and pair
 * settings use the one passed by the caller. The operation page and the pair strips also receive
 * this factory, through which they can create their nested views. Ids not handled here go to the
 * framework's factory.
 */
#include "devices/tarne/views/ViewFactory.h"

#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarncommon/views/OptionsBox.h"
#include "devices/tarne/viewmodels/ViewType.h"
#include "devices/tarne/views/AudioSettingsBox.h"
#include "devices/tarne/views/operation/Channel.h"
#include "devices/tarne/views/operation/ChannelPair.h"
#include "devices/tarne/views/operation/ChannelPairSettings.h"
#include "devices/tarne/views/operation/Function.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnE::Views
{

using TarnCommon::ViewModels::DisplayOptions;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using ViewModels::ViewType;

namespace
{

// The TarnE's strips have no controls and one width.
constexpr DisplayOptions cOfferedOptions =
    DisplayOptions::ChannelNames | DisplayOptions::InputMeters | DisplayOptions::OutputMeters;

} // namespace

// The base class is initialised before the members, so both parameters are read for it before the
// member initialisers move from them.
ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::IControlVm> controlVm)
    : Vt::Device::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                     Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
{
}

ViewFactory::~ViewFactory() = default;

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
    {
        // The lambda holds a plain reference, not a shared pointer, so the control view model must
        // outlive the dashboard box that calls it.
        ViewModels::IControlVm& vm = *m_controlVm;
        return new TarnCommon::Views::DashboardBox(
            vm, {.poe = false, .txClockLock = [&vm] { return vm.IsTxClockLocked(); }});
    }
    if (viewId == ToViewId(FrameworkViewType::Options))
        return new TarnCommon::Views::OptionsBox(m_controlVm->DeviceOptionsVm(), cOfferedOptions);
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        auto functionVm = m_viewModelFactory->CreateOperatingVm(m_controlVm->DeviceOptionsVm());
        // The control view model is given the function before the pointer is moved into the page;
        // after the move functionVm is empty.
        m_controlVm->SetFunction(functionVm);
        return new Operation::Function(std::move(functionVm), *this);
    }
    if (viewId == ViewType::AudioSettings)
        return new AudioSettingsBox(m_viewModelFactory->CreateAudioSettingsBoxVm());
    if (viewId == ViewType::Settings || viewId == ViewType::ChannelPair)
    {
        // The cast gives null both for a missing view model and for one of another type. In either
        // case no TarnE widget is made and the request falls through to the framework's factory at
        // the end.
        if (auto* pairVm = dynamic_cast<ViewModels::Operation::IChannelPairVm*>(viewModel))
        {
            if (viewId == ViewType::Settings)
                return new Operation::ChannelPairSettings(*pairVm);
            return new Operation::ChannelPair(*pairVm, *this);
        }
    }
    if (viewId == ViewType::Channel)
    {
        if (auto* channelVm = dynamic_cast<ViewModels::Operation::IChannelVm*>(viewModel))
            return new Operation::Channel(*channelVm);
    }
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::TarnE::Views
