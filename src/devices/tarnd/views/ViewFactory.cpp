/*
 * Creates the widgets of the TarnD panel from view ids. A pair's view model is tried against the
 * pair views first, then the id against the dashboard, options and operation page, and what
 * remains goes to the framework's factory. The operation page gets a new view model and one host
 * per pair; those hosts call back into this factory for their own views, so it has to outlive
 * them.
 */
#include "devices/tarnd/views/ViewFactory.h"

#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarncommon/views/OptionsBox.h"
#include "devices/tarnd/viewmodels/ViewType.h"
#include "devices/tarnd/views/operation/ChannelPair.h"
#include "devices/tarnd/views/operation/ChannelPairSettings.h"
#include "devices/tarnd/views/operation/Function.h"
#include "devices/tarnd/views/operation/PairViews.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::TarnD::Views
{

using TarnCommon::ViewModels::DisplayOptions;
using ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

namespace
{

// The TarnD's strips offer every option, output meters included.
constexpr DisplayOptions cOfferedOptions = DisplayOptions::ChannelNames | DisplayOptions::Narrow |
                                           DisplayOptions::Controls | DisplayOptions::InputMeters |
                                           DisplayOptions::OutputMeters;

} // namespace

// The base is initialised before the members, so both null checks run while the parameters still
// hold their pointers; the moves come after.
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
    // The cast gives null for a null view model or one of another kind, and the id alone then
    // decides.
    if (auto* pair = dynamic_cast<ViewModels::Operation::IChannelPairVm*>(viewModel))
    {
        // An id that is not a pair view gives null here and falls through to the checks below.
        if (QWidget* view = CreatePairView(viewId, *pair))
            return view;
    }
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new TarnCommon::Views::DashboardBox(*m_controlVm, {.poe = false});
    if (viewId == ToViewId(FrameworkViewType::Options))
        return new TarnCommon::Views::OptionsBox(m_controlVm->DeviceOptionsVm(), cOfferedOptions);
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
        return CreateOperationPage();
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

QWidget* ViewFactory::CreatePairView(std::int32_t viewId, ViewModels::Operation::IChannelPairVm& pair)
{
    switch (viewId)
    {
    case ViewType::Settings:
        return new Operation::ChannelPairSettings(pair);
    case ViewType::AnalogueDual:
        return new Operation::AnalogueDual(pair);
    case ViewType::AnalogueStereo:
        return new Operation::AnalogueStereo(pair);
    case ViewType::DigitalDual:
        return new Operation::DigitalDual(pair);
    case ViewType::DigitalStereo:
        return new Operation::DigitalStereo(pair);
    default:
        // Not an error: null tells CreateView to go on looking.
        return nullptr;
    }
}

QWidget* ViewFactory::CreateOperationPage()
{
    auto functionVm = m_viewModelFactory->CreateOperatingVm(m_controlVm->DeviceOptionsVm());
    // The control view model learns of the new page before the widgets that show it exist.
    m_controlVm->SetFunction(functionVm);
    std::vector<Operation::ChannelPair*> pairs;
    // The hosts keep references to the pair view models, not shares in them, so the page view
    // model must live as long as they do.
    for (const auto& pair : functionVm->ChannelPairViewModels())
        pairs.push_back(new Operation::ChannelPair(*pair, *this));
    // The pointer is moved only now, after the loop has used it. The page widget receives the view
    // model along with the hosts that refer into it.
    return new Operation::Function(std::move(functionVm), std::move(pairs));
}

} // namespace Devices::TarnD::Views
