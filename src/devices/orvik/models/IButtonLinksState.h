#pragma once
// The links between the buttons as the button-links report tells them. The page that edits
// them names a master button (-1: none), whose every change is announced; of the other buttons
// only the first link gained and the last one lost are.
#include "devices/orvik/models/ButtonLinksReportArgs.h"
#include "vt/lib/Event.h"

namespace Devices::Orvik::Models
{

class IButtonLinksState
{
public:
    virtual ~IButtonLinksState() = default;

    // Raised on the network receive thread for a report, on the calling thread otherwise.
    virtual const Vt::Lib::Event<ButtonLinksReportArgs>& OnReport() const = 0;
    virtual void ForceUpdate() = 0;
    virtual std::int32_t MasterButtonNum() const = 0;
    virtual void SetMasterButtonNum(std::int32_t button) = 0;
};

} // namespace Devices::Orvik::Models
