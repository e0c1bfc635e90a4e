// Fuzz entry for the stored records beside the shared ones of tc_stored_files_fuzz: the module
// tails of a device's ".settings" record, the key file, the Secret Service key's text and the
// storage stamp.
//
// Input: a selector byte (mod 6), then the bytes.
//   0: a Halvek station's ".settings" record (basic settings, then the mic panel byte),
//   1: a mixer's record (basic settings, channel names byte, mic panel bits),
//   2: an Orvik's record (the mixer's, then the mixer meters byte). For 0 to 2: what was read,
//      before any damage, is written and read again the same, and read whole.
//   3: the key file's bytes. A key is taken only from a file of exactly 32 bytes, and is them.
//   4: the Secret Service key's text. A key is taken only from the text its writer gives, and
//      written again it is that text.
//   5: the storage stamp "~DataVersion". A stamp read as a version is written and read again as
//      that version; one that is not names the reason.
#include "FuzzBuffers.h"
#include "FuzzCheck.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/solvanecommon/models/impl/DeviceSettings.h"
#include "platform/AesGcmProtector.h"
#include "platform/ApplicationData.h"
#include "platform/IKeyStore.h"
#include "platform/KeyFile.h"
#include "platform/SecretServiceKeyStore.h"
#include "support/TempDir.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"
#include "vt/lib/RangeError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using Bytes = std::span<const std::uint8_t>;

using Fuzz::Held;
using Fuzz::Written;

class FixedKey final : public Platform::IKeyStore
{
public:
    Platform::KeyLookup Load(Platform::SecretKey& key) override
    {
        key.fill(0x5A);
        return Platform::KeyLookup::Found;
    }
    bool Store(const Platform::SecretKey&) override { return false; }
};

const std::shared_ptr<Platform::IDataProtector>& Protector()
{
    static const std::shared_ptr<Platform::IDataProtector> s_protector =
        std::make_shared<Platform::AesGcmProtector>(std::make_shared<FixedKey>());
    return s_protector;
}

auto StateOf(const Devices::HalvekFamily::Models::Impl::DeviceSettings& s)
{
    return std::make_tuple(s.Password(), s.DesiredExclusiveAccess(), s.FavouritePresetNames().Items(),
                           s.IsMicPanelOpen());
}

auto MixerState(const Devices::SolvaneCommon::Models::Impl::DeviceSettings& s)
{
    std::vector<bool> panels;
    for (std::uint32_t voice = 0; voice < 9; ++voice)
        panels.push_back(s.IsMicPanelOpen(voice));
    return std::make_tuple(s.Password(), s.DesiredExclusiveAccess(), s.FavouritePresetNames().Items(),
                           s.DisplayChannelNames(), panels);
}

auto StateOf(const Devices::SolvaneCommon::Models::Impl::DeviceSettings& s)
{
    return MixerState(s);
}

auto StateOf(const Devices::Orvik::Models::Impl::DeviceSettings& s)
{
    return std::make_tuple(MixerState(s), s.DisplayMixerMeters());
}

template <typename Settings> void RecordEntry(Bytes bytes, const char* what)
{
    Settings first(nullptr, Protector());
    Held held(bytes);
    auto reader = held.buffer.GetReader();
    try
    {
        first.RestoreFrom(reader);
    }
    catch (const std::exception&)
    {
        // What was read before the damage stays; it must store and read back as it is.
    }
    const auto record = Written([&](Vt::Lib::NativeWriter& writer) { first.StoreTo(writer); });
    Settings second(nullptr, Protector());
    Held written(record);
    auto again = written.buffer.GetReader();
    second.RestoreFrom(again);
    Fuzz::Check(again.UnconsumedSize() == 0, what);
    Fuzz::Check(StateOf(second) == StateOf(first), what);
}

// One folder for every input; each entry writes its file anew.
const Platform::TempDir& Folder()
{
    static const Platform::TempDir s_folder;
    return s_folder;
}

void WriteFile(const std::filesystem::path& file, Bytes bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void KeyFileEntry(Bytes bytes)
{
    const auto file = Folder() / "device-passwords.key";
    WriteFile(file, bytes);
    Platform::KeyFile keys(file);
    Platform::SecretKey key{};
    const auto found = keys.Load(key);
    Fuzz::Check(found != Platform::KeyLookup::Found ||
                    (bytes.size() == key.size() && std::equal(key.begin(), key.end(), bytes.begin())),
                "a key is taken only from a file of its size, as it stands");
}

void KeyHexEntry(Bytes bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Platform::SecretKey key{};
    key.fill(0xA5);
    const auto before = key;
    if (!Platform::SecretServiceKeyStore::FromHex(text, key))
    {
        Fuzz::Check(key == before, "a text that is no key leaves the key as it was");
        return;
    }
    Fuzz::Check(Platform::SecretServiceKeyStore::ToHex(key) == text,
                "a key read from its text writes that text");
}

void StampEntry(Bytes bytes)
{
    const auto folder = Folder() / "ToberController";
    std::filesystem::create_directories(folder);
    WriteFile(folder / std::string(Platform::ApplicationData::cVersionFileName), bytes);
    Platform::ApplicationData data(folder, nullptr);
    using State = Platform::ApplicationData::Stamp::State;
    const auto stamp = data.ReadStamp();
    Fuzz::Check(stamp.state != State::Missing, "a stamp there is not missing");
    if (stamp.state == State::Unreadable)
    {
        Fuzz::Check(!stamp.reason.empty() && stamp.reason.size() < 200,
                    "an unreadable stamp says why, briefly");
        return;
    }
    data.SetVersion(stamp.version);
    const auto again = data.ReadStamp();
    Fuzz::Check(again.state == State::Read && again.version == stamp.version,
                "a stamp written reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Bytes bytes(data + 1, size - 1);
    switch (data[0] % 6)
    {
    case 0:
        RecordEntry<Devices::HalvekFamily::Models::Impl::DeviceSettings>(
            bytes, "a Halvek record written reads back");
        break;
    case 1:
        RecordEntry<Devices::SolvaneCommon::Models::Impl::DeviceSettings>(
            bytes, "a mixer record written reads back");
        break;
    case 2:
        RecordEntry<Devices::Orvik::Models::Impl::DeviceSettings>(bytes,
                                                                  "an Orvik record written reads back");
        break;
    case 3:
        KeyFileEntry(bytes);
        break;
    case 4:
        KeyHexEntry(bytes);
        break;
    default:
        StampEntry(bytes);
        break;
    }
    return 0;
}
