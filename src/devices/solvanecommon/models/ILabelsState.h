#pragma once
// The control-cluster labels the device keeps. A new label is sent with the family's SendLabel;
// the device then reports it.
#include "devices/solvanecommon/models/LabelReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::SolvaneCommon::Models
{

class ILabelsState
{
public:
    virtual ~ILabelsState() = default;

    // One label changed; raised on the UI thread.
    virtual const Vt::Lib::Event<LabelReportArgs>& OnReport() const = 0;
    // UI thread: announces every label, voice after voice, on the calling thread.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::SolvaneCommon::Models
