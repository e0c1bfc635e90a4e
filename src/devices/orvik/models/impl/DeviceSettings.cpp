/*
 * Adds one byte behind the base class's record. Both directions must handle the base part first,
 * or the byte would be read from the wrong place.
 */
#include "devices/orvik/models/impl/DeviceSettings.h"

#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

namespace Devices::Orvik::Models::Impl
{

void DeviceSettings::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    SolvaneCommon::Models::Impl::DeviceSettings::RestoreFrom(reader);
    bool ok = false;
    const auto meters = reader.ConsumeAs<std::uint8_t>(ok);
    // Without a byte to read, the member keeps its value.
    if (ok)
        m_displayMixerMeters = meters != 0;
}

void DeviceSettings::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    SolvaneCommon::Models::Impl::DeviceSettings::StoreTo(writer);
    writer.Write(static_cast<std::uint8_t>(m_displayMixerMeters ? 1 : 0));
}

} // namespace Devices::Orvik::Models::Impl
