/*
 * Reads and writes the display options as single bytes behind the basic settings. RestoreFrom and
 * StoreTo must go through the same fields in the same order, since the bytes carry no tags.
 */
#include "devices/tarncommon/models/impl/DeviceSettings.h"

#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

namespace Devices::TarnCommon::Models::Impl
{

DeviceSettings::DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                               std::shared_ptr<Platform::IDataProtector> protector)
    : BasicSettings(std::move(storage), std::move(protector))
{
}

void DeviceSettings::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    BasicSettings::RestoreFrom(reader);
    // A tail of just 1, 0 turns narrow channels on and channel names off; the third read then
    // fails and the last three fields stay untouched.
    for (bool* field : {&m_displayNarrowChannels, &m_displayChannelNames, &m_displayControls,
                        &m_displayInputMeters, &m_displayOutputMeters})
    {
        bool ok = false;
        const auto value = reader.ConsumeAs<std::uint8_t>(ok);
        if (!ok)
            return; // an older or shorter record: the rest keep their defaults
        *field = value != 0;
    }
}

void DeviceSettings::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    // The basic part goes first because RestoreFrom consumes it before the display bytes.
    BasicSettings::StoreTo(writer);
    for (const bool value : {m_displayNarrowChannels, m_displayChannelNames, m_displayControls,
                             m_displayInputMeters, m_displayOutputMeters})
        writer.Write(static_cast<std::uint8_t>(value ? 1 : 0));
}

} // namespace Devices::TarnCommon::Models::Impl
