/*
 * Picks the widget for a view model by two keys: the interface it implements, found by
 * dynamic_cast, and the numeric view id. Strips, gains and mutes are tried in that order, and a
 * pair that matches nothing here goes on to the base factory. Each match creates a new widget and
 * passes it no parent.
 */
#include "devices/solvanecommon/views/ViewFactory.h"

#include "devices/solvanecommon/viewmodels/ViewType.h"
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"
#include "devices/solvanecommon/views/mixer/Button.h"
#include "devices/solvanecommon/views/mixer/ControlCluster.h"
#include "devices/solvanecommon/views/mixer/DirectMute.h"
#include "devices/solvanecommon/views/mixer/FixedMute.h"
#include "devices/solvanecommon/views/mixer/GainView.h"
#include "devices/solvanecommon/views/mixer/Settings.h"

namespace Devices::SolvaneCommon::Views
{

ViewFactory::ViewFactory(Vt::Device::ViewModels::IFunctionVmFactory& viewModelFactory,
                         Vt::Device::ViewModels::IControlEx& controlEx)
    : Vt::Device::Views::ViewFactory(viewModelFactory, controlEx)
{
}

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    using ViewModels::ViewType;
    const auto is = [viewId](ViewType type) { return viewId == static_cast<std::int32_t>(type); };
    // The first interface that matches decides: a strip with an id meant for a gain skips the
    // later branches and goes to the base class. A null view model fails each cast and ends there
    // too.
    if (auto* strip = dynamic_cast<ViewModels::Mixer::IStripVm*>(viewModel))
    {
        // The cluster's gain and mute views come from the model's factory, the most derived.
        if (is(ViewType::Operation))
            return new Mixer::ControlCluster(*strip, *this);
        if (is(ViewType::Settings))
            return new Mixer::Settings(*strip);
    }
    else if (auto* gain = dynamic_cast<ViewModels::Mixer::IGainVm*>(viewModel))
    {
        // One gain view model can serve four views, so the id alone tells them apart. A new view
        // type belongs in the branch of the interface its widget takes.
        if (is(ViewType::PotMono))
            return new Mixer::PotMono(*gain);
        if (is(ViewType::PotStereo))
            return new Mixer::PotStereo(*gain);
        if (is(ViewType::GainMono))
            return new Mixer::DirectGainMono(*gain);
        if (is(ViewType::GainStereo))
            return new Mixer::DirectGainStereo(*gain);
    }
    else if (auto* mute = dynamic_cast<ViewModels::Mixer::IMuteVm*>(viewModel))
    {
        if (is(ViewType::Button))
            return new Mixer::Button(*mute);
        if (is(ViewType::Muter))
            return new Mixer::DirectMute(*mute);
        if (is(ViewType::MuterFixed))
            return new Mixer::FixedMute(*mute);
    }
    // Also reached from inside a branch when the interface matched but the id did not.
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::SolvaneCommon::Views
