#pragma once
// The three microphone inputs' gains, modes, compressor and locks as the mic inputs report
// tells them. Changing them is the operation page's, through the family's commands.
#include "devices/orvik/models/MicInputReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Orvik::Models
{

class IMicInputsState
{
public:
    virtual ~IMicInputsState() = default;

    // One event per changed field; raised on the network receive thread.
    virtual const Vt::Lib::Event<MicInputReportArgs>& OnReport() const = 0;
    // Every input's gains and five flag fields on the calling thread; a mode 0 reads as Line.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::Orvik::Models
