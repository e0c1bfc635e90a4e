#pragma once
// The speaker output's strip: the volume dial (the device's volume moves it; turning it sends
// the volume) above the level meter.
#include "devices/corlaspeakers/views/operation/Strip.h"

namespace Vt::Controls
{
class PotControl;
}

namespace Devices::CorlaSpeakers::Views::Operation
{

class Output : public Strip
{
    Q_OBJECT

public:
    // Both outlive the strip; the output's view model is the page's MasterChannelVm.
    Output(ViewModels::Operation::IFunctionVm& functionVm, Vt::Common::Views::IViewFactory& viewFactory,
           QWidget* parent = nullptr);
    ~Output() override;

    Vt::Controls::PotControl& VolumeDial() const { return *m_volume; }

private:
    ViewModels::Operation::IOutputVm& m_outputVm;
    Vt::Controls::PotControl* m_volume;
    Vt::Lib::Subscription m_volumeSubscription;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
