/*
 * Keeps the mixer's own settings behind the framework's in one record. The fields added here carry
 * no tags, so RestoreFrom and StoreTo must go through them in the same order, and a new field
 * belongs at the end, where older records simply stop.
 */
#include "devices/solvanecommon/models/impl/DeviceSettings.h"

#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

namespace Devices::SolvaneCommon::Models::Impl
{

DeviceSettings::DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                               std::shared_ptr<Platform::IDataProtector> protector)
    : BasicSettings(std::move(storage), std::move(protector))
{
}

bool DeviceSettings::IsMicPanelOpen(std::uint32_t voiceNum) const
{
    // The range test must come first, as a shift by the width of the integer or more is undefined;
    // voices from 8 up read as closed.
    return voiceNum < cVoiceBits && (m_micPanelStates >> voiceNum & 1u) != 0;
}

bool DeviceSettings::SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen)
{
    if (voiceNum >= cVoiceBits)
        return false;
    // Voice 2 is bit 0x04: closing it turns 0x05 into 0x01.
    const auto bit = static_cast<std::uint8_t>(1u << voiceNum);
    return SetIfDifferent(m_micPanelStates, static_cast<std::uint8_t>(isOpen ? (m_micPanelStates | bit)
                                                                             : (m_micPanelStates & ~bit)));
}

void DeviceSettings::RestoreFrom(Vt::Lib::NativeReader& reader)
{
    // The base part is read first to leave the reader at this class's first byte.
    BasicSettings::RestoreFrom(reader);
    bool ok = false;
    const auto names = reader.ConsumeAs<std::uint8_t>(ok);
    if (!ok)
        return; // a record of the framework's part alone
    m_displayChannelNames = names != 0;
    const auto panels = reader.ConsumeAs<std::uint8_t>(ok);
    if (ok)
        m_micPanelStates = panels; // an older record ends before it: every panel closed
}

void DeviceSettings::StoreTo(Vt::Lib::NativeWriter& writer) const
{
    BasicSettings::StoreTo(writer);
    writer.Write(static_cast<std::uint8_t>(m_displayChannelNames ? 1 : 0));
    writer.Write(m_micPanelStates);
}

} // namespace Devices::SolvaneCommon::Models::Impl
