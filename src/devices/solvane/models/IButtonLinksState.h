#pragma once
// The links between the front-panel buttons as the button-links report tells them: whether each
// button has links, and the links of the one master button the page has selected.
#include "devices/solvane/models/ButtonLinkInfoArgs.h"
#include "devices/solvane/models/ButtonLinkReportArgs.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

class IButtonLinksState
{
public:
    // No master selected; so is any index of 27 or more.
    static constexpr std::uint32_t cNoMaster = 0xFFFFFFFFu;

    virtual ~IButtonLinksState() = default;

    // Raised on the UI thread.
    virtual const Vt::Lib::Event<ButtonLinkReportArgs>& OnReport() const = 0;
    virtual const Vt::Lib::Event<ButtonLinkInfoArgs>& OnInfo() const = 0;
    // UI thread, on the calling thread: the selected master's links to the 26 other buttons in
    // button order (nothing without a master); every button's has-links flag in button order.
    virtual void ForceUpdateReport() = 0;
    virtual void ForceUpdateInfo() = 0;
    virtual std::uint32_t MasterButtonIndex() const = 0;
    // UI thread: a new selection is stored and its links are announced (ForceUpdateReport).
    virtual void SetMasterButtonIndex(std::uint32_t index) = 0;
};

} // namespace Devices::Solvane::Models
