/*
 * Maps a view id to a new widget. The boxes are built over the shared control view model, while
 * each page gets a fresh view model, which is registered as the current function and then handed
 * to the page. Ids that match no branch fall through to the family's factory. A page added to
 * ConfigBox::Pages() therefore also needs a branch here, unless the family already creates it.
 */
#include "devices/solvane/views/ViewFactory.h"

#include "devices/solvane/viewmodels/ViewType.h"
#include "devices/solvane/views/ConfigBox.h"
#include "devices/solvane/views/DashboardBox.h"
#include "devices/solvane/views/OptionsBox.h"
#include "devices/solvane/views/alerter/Function.h"
#include "devices/solvane/views/buttonlinks/Function.h"
#include "devices/solvane/views/buttonmodes/Function.h"
#include "devices/solvane/views/dcinputs/Function.h"
#include "devices/solvane/views/dcoutputs/Function.h"
#include "devices/solvane/views/mixer/Function.h"
#include "devices/solvane/views/mixer/GainView.h"
#include "devices/solvane/views/operation/Function.h"
#include "devices/solvanecommon/viewmodels/ViewType.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::Views
{

using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using SolvaneViewType = ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;

namespace
{

// Brings the Solvane's enum to the plain integer in which ids from the framework, the family and
// the Solvane are compared.
constexpr std::int32_t ToId(SolvaneViewType type)
{
    return static_cast<std::int32_t>(type);
}

} // namespace

// The base receives both pointers, checked, before the members are initialised, so moving the
// parameters into the members afterwards is harmless. Inside the body the parameters would be
// empty.
ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
    : SolvaneCommon::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                        Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
{
}

ViewFactory::~ViewFactory() = default;

// The branches are tried in order and the first match wins. Most ids ignore viewModel, but
// GainFixed dereferences it: the caller must pass one, despite the null default, and one that
// isn't an IGainVm throws std::bad_cast. The boxes are made without a parent, so the caller has to
// place or delete them.
QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new DashboardBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Configuration))
        return new ConfigBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Options))
        return new OptionsBox(m_controlVm->DisplayOptionsVm(), m_controlVm->ControlPanelVm());
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        // A new page each time it is shown; as the device's current function it gets the
        // device's name and alive state.
        auto functionVm = m_viewModelFactory->CreateOperatingVm(m_controlVm->DisplayOptionsVm());
        // Must precede the next line, whose move leaves functionVm empty.
        m_controlVm->SetFunction(functionVm);
        return new Operation::Function(std::move(functionVm));
    }
    if (viewId == static_cast<std::int32_t>(ViewModels::ViewType::MixerFunction))
    {
        auto functionVm = m_viewModelFactory->CreateMixerVm(m_controlVm->DisplayOptionsVm());
        m_controlVm->SetFunction(functionVm);
        // The mixer page also takes this factory, which is why it doesn't go through MakePage.
        return new Mixer::Function(std::move(functionVm), *this);
    }
    // Only a strip's gain has this view: another view model is the caller's fault. The other
    // gain views are the family's.
    if (viewId == static_cast<std::int32_t>(SolvaneCommon::ViewModels::ViewType::GainFixed))
        return new Mixer::FixedGain(dynamic_cast<SolvaneCommon::ViewModels::Mixer::IGainVm&>(*viewModel));
    // From here on each settings page differs only in its page type and view model; MakePage does
    // the registering and the handover.
    if (viewId == ToId(SolvaneViewType::ButtonModesFunction))
        return MakePage<ButtonModes::Function>(m_viewModelFactory->CreateButtonModesVm());
    if (viewId == ToId(SolvaneViewType::ButtonLinksFunction))
        return MakePage<ButtonLinks::Function>(m_viewModelFactory->CreateButtonLinksVm());
    if (viewId == ToId(SolvaneViewType::DcInputsFunction))
        return MakePage<DcInputs::Function>(m_viewModelFactory->CreateDcInputsVm());
    if (viewId == ToId(SolvaneViewType::DcOutputsFunction))
        return MakePage<DcOutputs::Function>(m_viewModelFactory->CreateDcOutputsVm());
    if (viewId == ToId(SolvaneViewType::AlerterFunction))
        return MakePage<Alerter::Function>(m_viewModelFactory->CreateAlerterVm());
    return SolvaneCommon::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::Solvane::Views
