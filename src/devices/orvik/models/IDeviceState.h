/*
 * Gathers the parts of the Orvik's state behind one interface, each handed out as a mutable
 * reference because callers subscribe, set and send through it. The parts differ in the thread
 * their events come on, so a subscriber must check each one.
 */
#pragma once
// What the Orvik's view models read of its state beyond the family's.
#include "devices/orvik/models/IAssignmentsState.h"
#include "devices/orvik/models/IButtonLinksState.h"
#include "devices/orvik/models/IButtonModesState.h"
#include "devices/orvik/models/IDcIoState.h"
#include "devices/orvik/models/IMicInputsState.h"
#include "devices/orvik/models/IMonitorState.h"
#include "devices/orvik/models/IPotSettingsState.h"
#include "devices/orvik/models/IStatusReceiver.h"
#include "vt/device/models/IOutputInfos.h"

namespace Devices::Orvik::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual Vt::Device::Models::IOutputInfos& OutputInfos() = 0;
    // The same type as the button assignments, so the compiler can't catch a mix-up.
    virtual IAssignmentsState& PotAssignmentsState() = 0;
    virtual IAssignmentsState& ButtonAssignmentsState() = 0;
    virtual IPotSettingsState& PotSettingsState() = 0;
    virtual IButtonModesState& ButtonModesState() = 0;
    virtual IButtonLinksState& ButtonLinksState() = 0;
    // Its events come on the UI thread, unlike reports of the button modes.
    virtual IMonitorState& MonitorState() = 0;
    virtual IMicInputsState& MicInputsState() = 0;
    virtual IDcIoState& DcIoState() = 0;
};

} // namespace Devices::Orvik::Models
