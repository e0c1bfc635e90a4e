#pragma once
// The four DC pins as the DC report tells them; no page shows them, presets keep them.
#include "devices/orvik/models/DcIoReportArgs.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::Orvik::Models
{

class IDcIoState
{
public:
    static constexpr std::int32_t cNoPin = -1;

    virtual ~IDcIoState() = default;

    // Raised on the network receive thread for a report, on the calling thread otherwise.
    virtual const Vt::Lib::Event<DcInputOperationReportArgs>& OnOperationReport() const = 0;
    virtual const Vt::Lib::Event<DcOutputSourceReportArgs>& OnSourceReport() const = 0;
    virtual const Vt::Lib::Event<DcPinInfoReportArgs>& OnPinInfoReport() const = 0;
    // The selected input's 24 operations; the selected output's 28 sources; the pin infos.
    virtual void ForceOperationsUpdate() = 0;
    virtual void ForceSourcesUpdate() = 0;
    virtual void ForceInfoUpdate() = 0;
    // The pins whose detail is announced (cNoPin: none); a new one is announced at once.
    virtual std::int32_t MasterInputIndex() const = 0;
    virtual void SetMasterInputIndex(std::int32_t index) = 0;
    virtual std::int32_t MasterOutputIndex() const = 0;
    virtual void SetMasterOutputIndex(std::int32_t index) = 0;
};

} // namespace Devices::Orvik::Models
