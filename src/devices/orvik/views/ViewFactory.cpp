/*
 * Turns a view id into a new widget over the matching view model. The page table returned by Pages
 * serves two users: the configuration box lists its captions and ids, and CreateView calls the
 * make function of the entry with the requested id. CreateView tries the panel's own boxes first,
 * then the pages, then the views that need the view model handed in, and leaves the remaining ids
 * to the family's factory. Adding a page to the table therefore makes it both listed and
 * creatable.
 */
#include "devices/orvik/views/ViewFactory.h"

#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/views/ConfigBox.h"
#include "devices/orvik/views/DashboardBox.h"
#include "devices/orvik/views/OptionsBox.h"
#include "devices/orvik/views/buttonlinks/Function.h"
#include "devices/orvik/views/buttonmodes/Function.h"
#include "devices/orvik/views/mixer/BusMasterSettings.h"
#include "devices/orvik/views/mixer/Function.h"
#include "devices/orvik/views/mixer/LineOutSettings.h"
#include "devices/orvik/views/mixer/MeterControlCluster.h"
#include "devices/orvik/views/mixer/MonitorMeter.h"
#include "devices/orvik/views/mixer/Settings.h"
#include "devices/orvik/views/operation/Function.h"
#include "devices/orvik/views/operation/MeterSelector.h"
#include "devices/solvanecommon/views/mixer/ControlCluster.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::Orvik::Views
{

using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using OrvikViewType = ViewModels::ViewType;

// The make functions capture nothing and receive the factory as an argument, so the table can be
// built without one, as the configuration box does for its labels.
std::vector<ViewFactory::Page> ViewFactory::Pages()
{
    // One line a page, in the configuration box's order (operation, mixer, pot ranges and
    // button modes, button relations), each making its view over a new page view model:
    //   {QStringLiteral("Caption"), ToViewId(...),
    //    [](ViewFactory& f) { return f.MakePage<Page>(f.FunctionVms().Create...Vm()); }},
    return {
        {QStringLiteral("Operation"), Vt::Device::ViewModels::ToViewId(FrameworkViewType::OperatingFunction),
         [](ViewFactory& f)
         {
             // The operation and mixer pages get the same display options view model that the
             // options box edits, so a change made there reaches the object these pages work with.
             return f.MakePage<Operation::Function>(
                 f.FunctionVms().CreateOperatingVm(f.ControlVm().DisplayOptionsVm()), f);
         }},
        {QStringLiteral("Audio Mixer"), ViewModels::ToViewId(OrvikViewType::MixerFunction),
         [](ViewFactory& f) {
             return f.MakePage<Mixer::Function>(
                 f.FunctionVms().CreateMixerVm(f.ControlVm().DisplayOptionsVm()), f);
         }},
        {QStringLiteral("Pot Ranges and Button Modes"),
         ViewModels::ToViewId(OrvikViewType::ButtonModesFunction),
         [](ViewFactory& f)
         { return f.MakePage<ButtonModes::Function>(f.FunctionVms().CreateButtonModesVm()); }},
        {QStringLiteral("Button Relations"), ViewModels::ToViewId(OrvikViewType::ButtonLinksFunction),
         [](ViewFactory& f)
         { return f.MakePage<ButtonLinks::Function>(f.FunctionVms().CreateButtonLinksVm()); }},
    };
}

// The base is initialised before the members, so the null checks see both pointers while the
// parameters still hold them. The moves into the members come afterwards.
ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
    : SolvaneCommon::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                        Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
{
}

ViewFactory::~ViewFactory() = default;

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    using Vt::Device::ViewModels::ToViewId;
    // The dashboard, configuration and options boxes work on the control view model and ignore the
    // one passed in. They are created without a parent, so owning them falls to the caller.
    // Testing them before the family's factory gives the Orvik's boxes precedence.
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new DashboardBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Configuration))
        return new ConfigBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Options))
        return new OptionsBox(m_controlVm->DisplayOptionsVm(), m_controlVm->ControlPanelVm());
    // The handed in view model is not used for a page either, since the entry creates its own.
    // Asking for the same id twice gives two views over separate page view models.
    for (const Page& page : Pages())
    {
        if (page.viewId == viewId)
            return page.make(*this);
    }
    // The operation page puts itself into its view descriptor, so the selector's view is given the
    // page's interface rather than that of the selector. From here on the caller must pass a view
    // model that fits the id.
    if (viewId == ViewModels::ToViewId(OrvikViewType::MeterSelector))
        return new Operation::MeterSelector(
            ViewModelOf<ViewModels::Operation::IFunctionVm>(viewId, viewModel));
    if (viewId == ViewModels::ToViewId(OrvikViewType::MonitorBus))
        return new Mixer::MonitorMeter(ViewModelOf<ViewModels::Mixer::IMonitorBusVm>(viewId, viewModel));
    // A strip's settings box, by the strip's kind.
    if (viewId == ViewModels::ToViewId(OrvikViewType::MasterOutputSettings) ||
        viewId == ViewModels::ToViewId(OrvikViewType::InputSettings))
        return new Mixer::Settings(ViewModelOf<ViewModels::Mixer::IStripVm>(viewId, viewModel));
    if (viewId == ViewModels::ToViewId(OrvikViewType::MasterBusSettings))
        return new Mixer::BusMasterSettings(ViewModelOf<ViewModels::Mixer::IStripVm>(viewId, viewModel));
    // Line out settings need the master strip's interface, while the other settings boxes make do
    // with the general strip's.
    if (viewId == ViewModels::ToViewId(OrvikViewType::MasterLineOutSettings))
        return new Mixer::LineOutSettings(ViewModelOf<ViewModels::Mixer::IMasterStripVm>(viewId, viewModel));
    // A bus chosen on the master strip shows nothing in its frame.
    if (viewId == ViewModels::ToViewId(OrvikViewType::MasterBus))
        return nullptr;
    // The boxes of the mixer page's input and master strips, with meters or without.
    if (viewId == ViewModels::ToViewId(OrvikViewType::MasterOutput) ||
        viewId == ViewModels::ToViewId(OrvikViewType::Input))
        return new SolvaneCommon::Views::Mixer::ControlCluster(
            ViewModelOf<SolvaneCommon::ViewModels::Mixer::IStripVm>(viewId, viewModel), *this);
    // The metered boxes need the Orvik's own strip interface; the plain ones above use the
    // family's.
    if (viewId == ViewModels::ToViewId(OrvikViewType::MeteredMasterOutput) ||
        viewId == ViewModels::ToViewId(OrvikViewType::MeteredInput))
        return new Mixer::MeterControlCluster(ViewModelOf<ViewModels::Mixer::IStripVm>(viewId, viewModel),
                                              *this);
    // Ids not matched above go to the family's factory. MasterBus must be answered before this
    // point, as its empty result is intended.
    return SolvaneCommon::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::Orvik::Views
