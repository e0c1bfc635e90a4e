#pragma once
// A named snapshot of a device's settings: a sequence of typed parts that can be applied in
// whole or in parts, stored, exported and imported.
#include "vt/lib/INamed.h"
#include "vt/lib/IPersistent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vt::Lib
{
class NativeReader;
}

namespace Vt::Device::Models
{

class IPreset : public Vt::Lib::INamed, public Vt::Lib::IPersistent
{
public:
    // Marked for export or deletion by the preset manager views; never stored.
    virtual bool IsMarked() const = 0;
    virtual void SetMarked(bool marked) = 0;

    // The parts whose bit is set in selection (bit n: the n-th part), headers included, in data
    // order. numParts other than 0 is the number of parts the data must hold. Nothing when the
    // preset has no data or nothing is selected; InvalidDataError for data whose parts do not
    // add up.
    virtual std::optional<std::vector<std::uint8_t>> GetSelectedParts(std::uint32_t selection,
                                                                      std::int32_t numParts) const = 0;
    // The data as stored, parts or not; nothing when the preset holds none.
    virtual const std::optional<std::vector<std::uint8_t>>& RawData() const = 0;
    // Whether the data reads as a sequence of parts. A legacy device's own preset data need
    // not: such data is only ever applied whole.
    virtual bool HasParts() const = 0;

    // Reads a record of another format: storageVersion of the file it comes from (0 for the
    // product's own presets file) and the preset format version found. True when it was taken.
    virtual bool ConvertFrom(std::uint32_t storageVersion, std::uint32_t presetVersion,
                             Vt::Lib::NativeReader& reader) = 0;
};

} // namespace Vt::Device::Models
