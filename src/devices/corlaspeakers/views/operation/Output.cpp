/*
 * Adds the volume dial to the common strip and connects it in both directions: a binding moves the
 * dial to the view model's volume, and a subscription passes the dial's new values back.
 */
#include "devices/corlaspeakers/views/operation/Output.h"

#include "devices/corlaspeakers/views/operation/StripParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/PotControl.h"

namespace Devices::CorlaSpeakers::Views::Operation
{

namespace
{

// Runs while the arguments for the Strip base are being prepared, so it is a free function that
// touches no member. The dial has no parent yet; the strip's layout gives it one.
Vt::Controls::PotControl* MakeDial()
{
    auto* dial = new Vt::Controls::PotControl;
    dial->setObjectName(QStringLiteral("volume"));
    dial->setToolTip(QStringLiteral("Volume"));
    StripParts::SetUpDial(*dial, QString());
    return dial;
}

} // namespace

// The dial is handed to Strip first and then found again by its object name, so the name set in
// MakeDial and the one searched for here must stay the same.
Output::Output(ViewModels::Operation::IFunctionVm& functionVm, Vt::Common::Views::IViewFactory& viewFactory,
               QWidget* parent)
    : Strip(functionVm, functionVm.MasterChannelVm(), viewFactory, MakeDial(), parent),
      m_outputVm(functionVm.MasterChannelVm()),
      m_volume(findChild<Vt::Controls::PotControl*>(QStringLiteral("volume")))
{
    setObjectName(QStringLiteral("output"));
    auto& vm = m_outputVm;
    // The formatter first: it gives the dial the range the volume lies in.
    GetBindings().OneTime([this, &vm] { m_volume->SetFormatter(vm.PotFormatter()); });
    GetBindings().OneWay(vm, vm.cVolumeProperty, [this, &vm] { m_volume->SetValue(vm.Volume()); });
    m_volumeSubscription = m_volume->OnValueChanged.Subscribe([&vm](std::int32_t, std::int32_t value)
                                                              { vm.OnVolumeChanged(value); });
}

Output::~Output() = default;

} // namespace Devices::CorlaSpeakers::Views::Operation
