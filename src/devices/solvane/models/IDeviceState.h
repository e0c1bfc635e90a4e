/*
 * A pure interface that gathers the state parts behind one object, so that a view model can reach
 * each of them from a single IDeviceState. The accessors return references: a caller has no null
 * part to check for and does not own what it gets.
 */
#pragma once
// What the Solvane's view models read of its state beyond the family's.
#include "devices/solvane/models/IAlerterState.h"
#include "devices/solvane/models/IButtonLinksState.h"
#include "devices/solvane/models/IButtonModesState.h"
#include "devices/solvane/models/IDcIoState.h"
#include "devices/solvane/models/IPotSettingsState.h"
#include "devices/solvane/models/IStatusReceiver.h"

#include <cstdint>

namespace Devices::Solvane::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual std::uint32_t ProtocolVersion() const = 0;
    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IPotSettingsState& PotsSettingsState() = 0;
    virtual IButtonModesState& ButtonModesState() = 0;
    virtual IButtonLinksState& ButtonLinksState() = 0;
    virtual IDcIoState& DcIoState() = 0;
    virtual IAlerterState& AlerterState() = 0;
};

} // namespace Devices::Solvane::Models
