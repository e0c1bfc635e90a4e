#pragma once
// The four DC pins as the DC I/O report tells them: each pin's direction, mode and whether it has
// operations or sources; the operations of the selected input pin and the sources of the
// selected output pin.
#include "devices/solvane/models/DcInputOperationReportArgs.h"
#include "devices/solvane/models/DcOutputSourceReportArgs.h"
#include "devices/solvane/models/DcPinInfoReportArgs.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

class IDcIoState
{
public:
    // No pin selected; so is any index of 4 or more.
    static constexpr std::uint32_t cNoPin = 0xFFFFFFFFu;

    virtual ~IDcIoState() = default;

    // Raised on the UI thread.
    virtual const Vt::Lib::Event<DcInputOperationReportArgs>& OnOperationReport() const = 0;
    virtual const Vt::Lib::Event<DcOutputSourceReportArgs>& OnSourceReport() const = 0;
    virtual const Vt::Lib::Event<DcPinInfoReportArgs>& OnPinInfoReport() const = 0;
    // UI thread, on the calling thread: the selected input's 27 operations voice after voice;
    // the selected output's 31 sources; the 16 pin infos (directions, then each pin's mode and
    // has-operations flag, then the has-sources flags).
    virtual void ForceOperationsUpdate() = 0;
    virtual void ForceSourcesUpdate() = 0;
    virtual void ForceInfoUpdate() = 0;
    // UI thread: a new selection is stored and its detail announced.
    virtual std::uint32_t MasterInputIndex() const = 0;
    virtual void SetMasterInputIndex(std::uint32_t index) = 0;
    virtual std::uint32_t MasterOutputIndex() const = 0;
    virtual void SetMasterOutputIndex(std::uint32_t index) = 0;
};

} // namespace Devices::Solvane::Models
