#pragma once
// What the panels read of a Halvek station's state: its status, the states of its reports, the
// meters and the Dante names.
#include "devices/halvekfamily/models/IGameSourceState.h"
#include "devices/halvekfamily/models/IHpSettingsState.h"
#include "devices/halvekfamily/models/ILogicState.h"
#include "devices/halvekfamily/models/IMatrixState.h"
#include "devices/halvekfamily/models/IMicInputState.h"
#include "devices/halvekfamily/models/IStatusReceiver.h"
#include "devices/halvekfamily/models/ISystemState.h"
#include "vt/device/models/IDanteChannelNamesState.h"

#include <cstdint>
#include <span>

namespace Devices::HalvekFamily::Models
{

class IDeviceState
{
public:
    virtual ~IDeviceState() = default;

    virtual IStatusReceiver& StatusReceiver() = 0;
    virtual IGameSourceState& GameSourceState() = 0;
    virtual IMicInputState& MicInputState() = 0;
    virtual IMatrixState& MatrixState() = 0;
    virtual IHpSettingsState& HpSettingsState() = 0;
    virtual ILogicState& LogicState() = 0;
    // The USB-Ethernet switch; only the HalvekMx has one.
    virtual ISystemState& SystemState() = 0;
    // The level peaks (255 = full scale) since the previous call, one per meter; the same array
    // every time. Capturing clears the peaks.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    virtual Vt::Device::Models::IDanteChannelNamesState& DanteChannelNamesState() = 0;
};

} // namespace Devices::HalvekFamily::Models
