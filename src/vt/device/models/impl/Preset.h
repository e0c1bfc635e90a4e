#pragma once
// A named preset holding raw preset data: a sequence of parts {type, 0, length in words,
// payload padded to words}. Stored record (little-endian):
//   u32 name length in bytes, the name in UTF-8, u32 data length in bytes, the data.
// A preset without data is stored with data length 0, so a file's count and its records agree.
#include "vt/device/models/IPreset.h"

#include <span>
#include <string>

namespace Vt::Device::Models::Impl
{

class Preset : public IPreset
{
public:
    // Larger data is never read: such a preset is listed but cannot be applied.
    static constexpr std::uint32_t cMaxDataSize = 16384;
    // Room for the longest name the application makes (250 characters) in any UTF-8 form.
    static constexpr std::uint32_t cMaxNameBytes = 4 * 250;

    Preset() = default;
    Preset(std::string name, std::optional<std::vector<std::uint8_t>> data);

    std::string Name() const override { return m_name; }
    bool IsMarked() const override { return m_isMarked; }
    void SetMarked(bool marked) override { m_isMarked = marked; }
    const std::optional<std::vector<std::uint8_t>>& RawData() const override { return m_rawData; }
    bool HasParts() const override;

    std::optional<std::vector<std::uint8_t>> GetSelectedParts(std::uint32_t selection,
                                                              std::int32_t numParts) const override;
    // The framework reads no other format: logs "Preset could not be converted" and answers false.
    bool ConvertFrom(std::uint32_t storageVersion, std::uint32_t presetVersion,
                     Vt::Lib::NativeReader& reader) override;

    // Throws InvalidDataError when a length runs past the bytes left, leaving this preset as it
    // was. Data above cMaxDataSize is skipped by exactly its length and the preset keeps none.
    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

    // The bytes StoreTo writes.
    std::uint32_t RecordSize() const;

    // The number of parts of data; InvalidDataError unless it is a whole sequence of parts, each
    // with a payload of at least one word.
    static std::int32_t CountParts(std::span<const std::uint8_t> data);
    // Whether data is a whole sequence of parts as CountParts takes it (and not empty).
    static bool ReadsAsParts(std::span<const std::uint8_t> data);

protected:
    // A stored record's name and data (the data still in the reader's buffer).
    struct Record
    {
        std::string name;
        std::span<const std::uint8_t> data;
    };
    // Reads one record, each length checked against the bytes left (and the name against
    // cMaxNameBytes) before anything is read: InvalidDataError otherwise. A module's conversion
    // of older records reads them with it too.
    static Record ReadRecord(Vt::Lib::NativeReader& reader);

    void SetName(std::string name) { m_name = std::move(name); }
    void SetRawData(std::optional<std::vector<std::uint8_t>> data) { m_rawData = std::move(data); }

private:
    std::optional<std::vector<std::uint8_t>> m_rawData;
    std::string m_name;
    bool m_isMarked = false;
};

} // namespace Vt::Device::Models::Impl
