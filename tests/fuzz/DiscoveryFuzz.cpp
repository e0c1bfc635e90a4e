// Fuzz entry for what discovery reads from outside: the Info answer and the settings file its host
// name makes, the multicast DNS answer, and the static address list file "Discovery.dat".
//
// Input: a selector byte (mod 3), then the bytes of that format.
//   0: an Info datagram. Accepted only in its two sizes; the record written back gives its bytes
//      again; the entry made of it takes the same record without a change; its host name gives a
//      settings file directly in the data folder, with a name that fits NAME_MAX.
//   1: a multicast DNS datagram. An address is found only in a response that names the service.
//   2: "Discovery.dat". What was read is written and read again to the same list.
#include "FuzzCheck.h"
#include "app/core/models/impl/PresetManager.h"
#include "platform/ApplicationData.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/impl/DeviceDetector.h"
#include "vt/discovery/impl/DiscoveryInfo.h"
#include "vt/discovery/impl/InfoAnswer.h"
#include "vt/discovery/impl/Mdns.h"
#include "vt/discovery/impl/MdnsMessage.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace
{

using namespace Vt::Discovery::Impl;
using Bytes = std::span<const std::uint8_t>;

// Judges text by its shape: a lead byte sets the length of a sequence, and that many bytes less
// one must follow it as continuation bytes. For C3 A9 the lead 0xC3 gives length 2 and 0xA9 passes
// as the continuation. Empty text passes.
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // Comes before the inner loop, so text[i + k] stays inside the text when the last sequence
        // is cut short. A length of 0 must also end here, or i would never advance.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// The data folder of the settings files. Members are initialised in the order they stand: folder
// is built from root, and local from folder, so they can't be reordered.
struct Storage
{
    Platform::TempDir root;
    std::filesystem::path folder = root / "ToberController";
    Vt::Common::Models::Impl::LocalStorage local{
        std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
        std::make_shared<Platform::ApplicationData>(folder, std::make_shared<Platform::MemorySettings>())};
};

// One storage serves the whole process, made on the first input that needs it, so whatever an
// input leaves in the folder is there for the next one.
Storage& TheStorage()
{
    static Storage storage;
    return storage;
}

// Makes the settings file of a host name taken from the datagram, and checks where it landed from
// the path alone before looking at the disk.
void SettingsFileOf(const std::string& hostName)
{
    if (hostName.empty())
        return; // such a device keeps no settings
    auto& storage = TheStorage();
    auto task = storage.local.GetOrCreateFile(
        hostName, ToberController::Models::Impl::PresetManager::cSettingsExtension);
    Fuzz::Check(task.IsCompleted(), "the settings file is made at once");
    std::filesystem::path path;
    try
    {
        path = task.Result().Path();
    }
    catch (const std::exception&)
    {
        // Turns a refused name into a failed invariant. Check aborts here, so the code below runs
        // only with a path that was set.
        Fuzz::Check(false, "every host name gets its settings file");
    }
    const std::string name = path.filename().string();
    // A separator that survived from the host name would show here: "a/b" would give the parent
    // folder/a instead of the folder itself.
    Fuzz::Check(path.parent_path() == storage.folder, "the settings file lies in the data folder");
    Fuzz::Check(name.size() <= NAME_MAX, "the settings file name fits NAME_MAX");
    Fuzz::Check(name != "." && name != "..", "the settings file name is a file's");
    Fuzz::Check(std::filesystem::is_regular_file(path), "the settings file exists");
    // The storage is shared between inputs, so the file goes again: the next input with this name
    // has to create it anew, and a long run doesn't fill the folder.
    std::filesystem::remove(path);
}

void InfoAnswerEntry(Bytes bytes)
{
    using Vt::Device::Models::Protocol::Raw::Header;
    using Vt::Device::Models::Protocol::Raw::InfoPacket;
    using Vt::Device::Models::Protocol::Raw::LegacyInfoPacket;

    const auto answer = InfoAnswer::Parse(bytes);
    if (!answer)
        return;
    const std::size_t recordSize = answer->legacy ? LegacyInfoPacket::Size : InfoPacket::Size;
    // Must hold before the comparison below, which reads recordSize bytes of the datagram from
    // behind the header.
    Fuzz::Check(bytes.size() >= Header::Size + recordSize, "an answer holds its whole record");

    std::vector<std::uint8_t> written(recordSize);
    // A legacy answer carries only the info part of the record, so only that part is written back
    // and compared.
    if (answer->legacy)
        answer->record.info.Write(written);
    else
        answer->record.Write(written);
    Fuzz::Check(std::equal(written.begin(), written.end(), bytes.begin() + Header::Size),
                "the record written back gives its bytes again");

    DiscoveryInfo entry(Vt::Common::Endpoint(0x0100007Fu, 41161), answer->record, answer->legacy);
    Fuzz::Check(entry.Accepts(answer->record), "an entry accepts the record it was made of");
    // UpdateFrom tells whether anything changed. A true here would mean that the entry keeps some
    // value differently from the record it was built from.
    Fuzz::Check(!entry.UpdateFrom(answer->record, answer->legacy), "the same record changes nothing");
    Fuzz::Check(IsValidUtf8(entry.HostName()) && IsValidUtf8(entry.FriendlyName()),
                "the names are UTF-8 text");
    SettingsFileOf(entry.HostName());
}

void MdnsAnswerEntry(Bytes bytes)
{
    const auto address = MdnsMessage::FindDeviceAddress(bytes, Mdns::cVantrelDomain);
    if (!address)
        return;
    // A DNS header has 12 bytes, and byte 2 holds the upper flags: 0x84 is the response bit 0x80
    // with the authoritative bit 0x04. The size is tested first so that byte 2 can be read.
    Fuzz::Check(bytes.size() >= 12 && bytes[2] == 0x84, "an address comes only from a response");
    // Both excluded values, all bits clear and all bits set, read the same in either byte order.
    Fuzz::Check(*address != 0 && *address != 0xFFFFFFFFu, "a device address is a unicast one");
}

// Feeds the bytes to the detector and returns the list it then holds, also when reading threw
// halfway. The flag complete tells the two cases apart; an exception is an expected answer to
// malformed bytes, not a failure.
std::set<std::uint32_t> Restore(DeviceDetector& detector, Bytes bytes, bool& complete)
{
    Vt::Lib::NativeBuffer buffer(static_cast<std::uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.Bytes().begin());
    buffer.Produce(static_cast<std::uint32_t>(bytes.size()));
    auto reader = buffer.GetReader();
    complete = true;
    try
    {
        detector.RestoreFrom(reader);
    }
    catch (const std::exception&)
    {
        complete = false;
    }
    return detector.StaticIpBes();
}

void StaticListEntry(Bytes bytes)
{
    // The settings are process-wide, so the static's initialiser sets them up once, before the
    // first detector is made, and keeps them in memory.
    static const bool initialised = []
    {
        Vt::Lib::AppSettings::UseContainer(std::make_shared<Platform::MemorySettings>());
        Vt::Discovery::DiscoverySettings::Initialise(Vt::Lib::AppSettings::Initialise());
        return true;
    }();
    (void)initialised;

    DeviceDetector detector(nullptr, nullptr);
    bool complete = false;
    const auto first = Restore(detector, bytes, complete);
    // Checked before the early return, so the limit also covers a list whose reading broke off.
    Fuzz::Check(first.size() <= DeviceDetector::cMaxStaticIps, "the list holds at most 999 addresses");
    if (!complete)
        return;

    // Room for the longest list at four bytes an address: with 999 of them, 16 + 3996 + 1 = 4013
    // bytes.
    Vt::Lib::NativeBuffer buffer(16 + 4 * DeviceDetector::cMaxStaticIps + 1);
    auto writer = buffer.GetWriter();
    detector.StoreTo(writer);
    // A fresh detector, so that an address missing from the written bytes can't be hidden by one
    // left from the first reading.
    DeviceDetector again(nullptr, nullptr);
    const auto second = Restore(again, buffer.Data(), complete);
    Fuzz::Check(complete && second == first, "the list written reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Bytes bytes(data + 1, size - 1);
    // The remainder lets every selector value reach a format: 7 gives 1, the multicast DNS answer.
    // The selector itself is not part of the bytes passed on.
    switch (data[0] % 3)
    {
    case 0:
        InfoAnswerEntry(bytes);
        break;
    case 1:
        MdnsAnswerEntry(bytes);
        break;
    default:
        StaticListEntry(bytes);
        break;
    }
    return 0;
}
