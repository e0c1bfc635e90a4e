/*
 * Picks the selected parts of a preset, adding the Audio block whenever the device settings are
 * chosen.
 */
#include "devices/tarne/models/impl/PresetSet.h"

#include "devices/tarne/models/ProtocolDefs.h"
#include "vt/device/models/protocol/SettingsParts.h"

namespace Devices::TarnE::Models::Impl
{

std::optional<std::vector<std::uint8_t>> PresetSet::GetSelectedParts(std::uint32_t selection,
                                                                     std::int32_t numParts) const
{
    if ((selection & Vt::Device::Models::Protocol::SettingsParts::Device) != 0)
        selection |= PresetSelections::Audio;
    // Three offered parts count as 4 blocks; 0 must stay 0, since 1 would be taken as a real
    // count.
    return Preset::GetSelectedParts(selection, numParts == 0 ? 0 : numParts + 1);
}

} // namespace Devices::TarnE::Models::Impl
