/*
 * Sends gain moves to the microphone state and turns the state's report codes back into property
 * notifications. A notification carries no value: whoever hears it reads the getter, which asks
 * the state.
 */
#include "devices/compactunits/viewmodels/operation/impl/MicInputVm.h"

#include "devices/compactunits/DeviceDefs.h"
#include "devices/compactunits/models/MicInputReportType.h"
#include "devices/compactunits/models/ProtocolDefs.h"
#include "vt/common/LinearFormatter.h"

namespace Devices::CompactUnits::ViewModels::Operation::Impl
{

using Code = Models::MicInputReportType;

MicInputVm::MicInputVm(Models::IMicInputState& state, ViewModels::IDisplayOptionsVm& displayOptionsVm)
    : m_state(state), m_displayOptionsVm(displayOptionsVm),
      m_potFormatter(std::make_shared<Vt::Common::LinearFormatter>(
          0, static_cast<std::int32_t>(DeviceDefs::MaxMicGainIndex), DeviceDefs::MicGainStepDb,
          DeviceDefs::MinMicGainDb, false, "F1"))
{
}

std::int32_t MicInputVm::MeterIndex() const
{
    return static_cast<std::int32_t>(Models::ProtocolDefs::MicMeterIndex);
}

void MicInputVm::OnGainChanged(std::int32_t, std::int32_t value)
{
    // The cast keeps the low eight bits, so value has to lie within 0 to 255; 256 would go out as
    // 0.
    m_state.SendGain(static_cast<std::uint8_t>(value));
}

void MicInputVm::OnViewLoaded()
{
    m_subscription = m_state.OnReport().Subscribe([this](std::int32_t code) { OnReport(code); });
    // Subscribing comes first, so that the codes this call brings reach OnReport and a newly shown
    // view catches up with changes made while it was hidden.
    m_state.ForceUpdate();
}

void MicInputVm::OnReport(std::int32_t code)
{
    switch (static_cast<Code>(code))
    {
    case Code::Gain:
        NotifyChanged(cGainIndexProperty);
        break;
    case Code::Phantom:
        NotifyChanged(cPhantomProperty);
        break;
    case Code::Compressor:
        NotifyChanged(cCompressorSlowProperty);
        break;
    case Code::GainLock:
        NotifyChanged(cGainLockProperty);
        break;
    case Code::PhantomLock:
        NotifyChanged(cPhantomLockProperty);
        break;
    default:
        // A code without a property here is dropped.
        break;
    }
}

} // namespace Devices::CompactUnits::ViewModels::Operation::Impl
