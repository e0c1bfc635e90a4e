/*
 * Chooses the widget for a view id and hands ids it doesn't know to the framework's factory. The
 * operation page and its strips are made in two rounds: the page gets this factory and asks it for
 * a strip per channel, passing that channel's view model. Both rounds use the one function view
 * model made in the constructor.
 */
#include "devices/tarninputs/views/ViewFactory.h"

#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarncommon/views/OptionsBox.h"
#include "devices/tarninputs/viewmodels/ViewType.h"
#include "devices/tarninputs/views/operation/Channel.h"
#include "devices/tarninputs/views/operation/Function.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnInputs::Views
{

using TarnCommon::ViewModels::DisplayOptions;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

namespace
{

// The options the input units offer: their strips have no output meters.
constexpr DisplayOptions cOfferedOptions = DisplayOptions::ChannelNames | DisplayOptions::Narrow |
                                           DisplayOptions::Controls | DisplayOptions::InputMeters;

} // namespace

// The function view model is made from the members, since the parameters have been moved from by
// then. This relies on m_functionVm being declared after the other two.
ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::IControlVm> controlVm)
    : Vt::Device::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                     Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm)),
      m_functionVm(m_viewModelFactory->CreateOperatingVm(m_controlVm->DeviceOptionsVm()))
{
}

// The function view model is declared last, so this factory's share of it is released before that
// of the control view model, whose display options it refers to.
ViewFactory::~ViewFactory() = default;

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new TarnCommon::Views::DashboardBox(*m_controlVm, {.poe = true});
    if (viewId == ToViewId(FrameworkViewType::Options))
        return new TarnCommon::Views::OptionsBox(m_controlVm->DeviceOptionsVm(), cOfferedOptions);
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        // The control view model is given the function before the page that shows it is built.
        m_controlVm->SetFunction(m_functionVm);
        return new Operation::Function(m_functionVm, *this);
    }
    if (viewId == static_cast<std::int32_t>(ViewModels::ViewType::Channel))
    {
        // The cast yields null for a missing view model as well as for one of another kind, and
        // the caller then gets no view.
        auto* channelVm = dynamic_cast<ViewModels::Operation::IChannelVm*>(viewModel);
        return channelVm ? new Operation::Channel(*m_functionVm, *channelVm) : nullptr;
    }
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::TarnInputs::Views
