/*
 * Adds one byte, the mic panel's open state, to the framework's basic settings. Storing and
 * restoring both handle the basic part first.
 */
#include "devices/halvekfamily/models/impl/DeviceSettings.h"

#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

namespace Devices::HalvekFamily::Models::Impl
{

DeviceSettings::DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                               std::shared_ptr<Platform::IDataProtector> protector)
    : BasicSettings(std::move(storage), std::move(protector))
{
}

bool DeviceSettings::SetMicPanelOpen(bool open)
{
    return SetIfDifferent(m_micPanelState, static_cast<std::uint8_t>(open ? 1 : 0));
}

// Reads in the order StoreTo writes; a new field belongs at the end of both, so that existing
// records still line up.
void DeviceSettings::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    BasicSettings::RestoreFrom(reader);
    // When the read fails, the member keeps the value it had.
    bool ok = false;
    const auto state = reader.ConsumeAs<std::uint8_t>(ok);
    if (ok)
        m_micPanelState = state; // an older record ends before it: closed
}

void DeviceSettings::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    BasicSettings::StoreTo(writer);
    writer.Write(m_micPanelState);
}

} // namespace Devices::HalvekFamily::Models::Impl
