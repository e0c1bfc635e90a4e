/*
 * Extends the framework's settings record with the unit's own option bytes. Storing and restoring
 * go through one sequence: the base part, the narrow-channels byte if the model has one, then the
 * panel byte. The bytes carry no tags, so a change of order in one method must be made in the
 * other too.
 */
#include "devices/compactunits/models/impl/DeviceSettings.h"

#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

namespace Devices::CompactUnits::Models::Impl
{

DeviceSettings::DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage, bool hasNarrowChannels,
                               std::shared_ptr<Platform::IDataProtector> protector)
    : BasicSettings(std::move(storage), std::move(protector)), m_hasNarrowChannels(hasNarrowChannels)
{
}

void DeviceSettings::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    BasicSettings::RestoreFrom(reader);
    const auto read = [&](bool& field)
    {
        bool ok = false;
        const auto value = reader.ConsumeAs<std::uint8_t>(ok);
        // A failed read leaves the field as it was, which is how a missing byte keeps its default.
        if (ok)
            field = value != 0;
        return ok;
    };
    // An older or shorter record: what it lacks keeps its default.
    if (m_hasNarrowChannels && !read(m_displayNarrowChannels))
        return;
    read(m_micPanelState);
}

void DeviceSettings::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    BasicSettings::StoreTo(writer);
    if (m_hasNarrowChannels)
        writer.Write(static_cast<std::uint8_t>(m_displayNarrowChannels ? 1 : 0));
    writer.Write(static_cast<std::uint8_t>(m_micPanelState ? 1 : 0));
}

} // namespace Devices::CompactUnits::Models::Impl
