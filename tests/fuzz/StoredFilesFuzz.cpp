// Fuzz entry for the files the program reads that other machines or older versions may have
// written: the product directory "dir.txt", "settings.json", a device's ".settings" record, a
// product's ".presets" file and an exported ".tcpreset" file.
//
// Input: a selector byte (mod 6), then the file's bytes.
//   0: "dir.txt". Reading it twice gives what reading it once gave; every firmware the catalogue
//      then asks for lies on the firmware web folder's scheme, host and port.
//   1: "settings.json". The values read are written and read again to the same values.
//   2: a device's ".settings" record, read as a Tarn record and as the compact units' records
//      (with and without Brennic's display byte). What was read is written and read again the
//      same.
//   3: ".presets", read for a product of preset version 1 and for the Solvane (version 3, whose
//      presets convert the records of other versions). What was read is written and read again
//      the same; selecting every part of a preset gives its data again; a Solvane preset read
//      from a file of another version holds 13 blocks, converted again to the same.
//   4: ".tcpreset" body: the digest is appended, so the reader behind its check is reached. What
//      was imported is exported and imported again the same.
//   5: ".tcpreset" as it stands, digest included.
#include "FuzzBuffers.h"
#include "FuzzCheck.h"
#include "app/core/models/impl/PresetCollection.h"
#include "app/core/models/impl/PresetManager.h"
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/solvane/models/impl/Preset.h"
#include "devices/solvane/models/impl/Presets.h"
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "platform/AesGcmProtector.h"
#include "platform/ApplicationData.h"
#include "platform/AtomicFile.h"
#include "platform/IHttpClient.h"
#include "platform/IKeyStore.h"
#include "platform/JsonSettingsFile.h"
#include "platform/Md5.h"
#include "support/ManualClock.h"
#include "support/ManualDispatcher.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/Defs.h"
#include "vt/common/UiContext.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/lib/ByteOrder.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriter.h"
#include "vt/products/ProductDirectory.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductManager.h"
#include "vt/products/ProductTable.h"

#include <algorithm>
#include <chrono>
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
using Vt::Device::Models::IPreset;
using Vt::Device::Models::Impl::Preset;
using Vt::Products::FirmwareType;

using Fuzz::Held;
using Fuzz::Written;

// ---- dir.txt

using Firmware = std::vector<std::tuple<std::uint32_t, std::uint32_t, std::string>>;

// Every row's version and path of each kind.
Firmware FirmwareOf(const std::vector<std::shared_ptr<Vt::Products::ProductInfo>>& rows)
{
    Firmware all;
    for (const auto& row : rows)
    {
        all.emplace_back(row->ProductId(), row->DntVersion(), row->DntPath());
        all.emplace_back(row->ProductId(), row->DfuVersion(), row->DfuPath());
        all.emplace_back(row->ProductId(), row->Dfu2Version(), row->Dfu2Path());
    }
    return all;
}

class ServingClient final : public Platform::IHttpClient
{
public:
    explicit ServingClient(std::string directory) : m_directory(std::move(directory)) {}

    void Get(std::string url, std::size_t, Completion completion) override
    {
        Platform::HttpResponse response;
        response.outcome = Platform::HttpOutcome::Ok;
        response.statusCode = 200;
        if (url.ends_with("/updater/dir.txt"))
            response.body.assign(m_directory.begin(), m_directory.end());
        else
            requested.push_back(url);
        completion(std::move(response));
    }
    void CancelPendingRequests() override {}

    std::vector<std::string> requested;

private:
    std::string m_directory;
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

void DirectoryEntry(Bytes bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto once = Vt::Products::ProductTable::CreateRows();
    const bool ok = Vt::Products::ProductDirectory::Parse(text, once);
    auto twice = Vt::Products::ProductTable::CreateRows();
    Vt::Products::ProductDirectory::Parse(text, twice);
    Fuzz::Check(Vt::Products::ProductDirectory::Parse(text, twice) == ok, "a directory reads alike twice");
    Fuzz::Check(FirmwareOf(once) == FirmwareOf(twice), "reading a directory twice changes nothing");
    if (!ok)
        return;

    constexpr std::string_view cOrigin = "http://updates.test:8080/";
    auto client = std::make_shared<ServingClient>(std::string(text));
    Platform::ManualClock clock;
    Vt::Products::ProductManager manager(std::string(cOrigin) + "fw", client, clock);
    manager.FetchProductInfos();
    Fuzz::Check(manager.HasInfos(), "a directory that reads is taken");
    for (const auto& info : manager.ProductInfos())
    {
        for (const auto type : {FirmwareType::Dnt, FirmwareType::Dfu, FirmwareType::Dfu2})
            manager.GetFirmware(info->ProductId(), type);
    }
    for (const auto& url : client->requested)
        Fuzz::Check(StartsWithIgnoringCase(url, cOrigin), "firmware comes only from the firmware web folder");
}

// ---- settings.json

void SettingsJsonEntry(Bytes bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto values = Platform::JsonSettingsFile::Parse(text);
    if (!values)
        return;
    const auto again = Platform::JsonSettingsFile::Parse(Platform::JsonSettingsFile::Write(*values));
    Fuzz::Check(again.has_value() && *again == *values, "settings written read back the same");
}

// ---- .settings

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

using SettingsState = std::tuple<std::string, bool, std::vector<std::string>, std::vector<bool>>;

SettingsState StateOf(const Devices::TarnCommon::Models::Impl::DeviceSettings& s)
{
    return {s.Password(),
            s.DesiredExclusiveAccess(),
            s.FavouritePresetNames().Items(),
            {s.DisplayNarrowChannels(), s.DisplayChannelNames(), s.DisplayControls(), s.DisplayInputMeters(),
             s.DisplayOutputMeters()}};
}

void DeviceSettingsEntry(Bytes bytes)
{
    using Devices::TarnCommon::Models::Impl::DeviceSettings;
    static const auto protector = std::make_shared<Platform::AesGcmProtector>(std::make_shared<FixedKey>());

    DeviceSettings first(nullptr, protector);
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
    DeviceSettings second(nullptr, protector);
    Held written(record);
    auto again = written.buffer.GetReader();
    second.RestoreFrom(again);
    Fuzz::Check(again.UnconsumedSize() == 0, "a settings record written is read whole");
    Fuzz::Check(StateOf(second) == StateOf(first), "a settings record written reads back the same");
}

using CompactState = std::tuple<std::string, bool, std::vector<std::string>, bool, bool>;

CompactState StateOf(const Devices::CompactUnits::Models::Impl::DeviceSettings& s)
{
    return {s.Password(), s.DesiredExclusiveAccess(), s.FavouritePresetNames().Items(),
            s.DisplayNarrowChannels(), s.IsMicPanelOpen()};
}

void CompactSettingsEntry(const Bytes& bytes, bool hasNarrowChannels)
{
    using Devices::CompactUnits::Models::Impl::DeviceSettings;
    static const auto protector = std::make_shared<Platform::AesGcmProtector>(std::make_shared<FixedKey>());

    DeviceSettings first(nullptr, hasNarrowChannels, protector);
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
    DeviceSettings second(nullptr, hasNarrowChannels, protector);
    Held written(record);
    auto again = written.buffer.GetReader();
    second.RestoreFrom(again);
    Fuzz::Check(again.UnconsumedSize() == 0, "a compact unit's record written is read whole");
    Fuzz::Check(StateOf(second) == StateOf(first), "a compact unit's record written reads back the same");
}

// ---- .presets and .tcpreset

class Factory final : public Vt::Device::Models::IPresetFactory
{
public:
    std::shared_ptr<IPreset> CreateEmpty() const override { return std::make_shared<Preset>(); }
    std::string ProductName() const override { return "TARNA"; }
    std::uint32_t Version() const override { return 1; }
    std::span<const Vt::Device::Models::PresetDescriptor> Descriptors() const override { return {}; }
};

using PresetRecords = std::vector<std::pair<std::string, std::optional<std::vector<std::uint8_t>>>>;

// Name and data of each preset; presets of one name (a file may hold such) in no given order.
PresetRecords RecordsOf(const std::vector<std::shared_ptr<IPreset>>& presets)
{
    PresetRecords records;
    for (const auto& preset : presets)
        records.emplace_back(preset->Name(), std::dynamic_pointer_cast<Preset>(preset)->RawData());
    std::sort(records.begin(), records.end());
    return records;
}

void SelectEveryPart(const std::shared_ptr<IPreset>& preset)
{
    const auto& data = std::dynamic_pointer_cast<Preset>(preset)->RawData();
    if (!data)
        return;
    std::int32_t parts = 0;
    try
    {
        parts = Preset::CountParts(*data);
    }
    catch (const std::exception&)
    {
        return; // such a preset is refused when it is applied
    }
    if (parts > 32)
        return;
    Fuzz::Check(preset->GetSelectedParts(0xFFFFFFFFu, parts) == data,
                "every part selected is the whole data");
}

using ToberController::Models::Impl::PresetCollection;

// A file of another version than the Solvane's gives presets of today's 13 blocks only.
void CheckConverted(const PresetCollection& collection, Bytes file)
{
    using Devices::Solvane::Models::Impl::Preset;
    if (file.size() < 4 ||
        Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(file, 0) == collection.PresetFactory()->Version())
        return;
    for (const auto& preset : collection.Presets().Items())
    {
        const auto& data = std::dynamic_pointer_cast<Preset>(preset)->RawData();
        Fuzz::Check(data && Preset::IsCurrentFormat(*data) && Preset::CountParts(*data) == 13,
                    "a converted preset holds today's 13 blocks");
        Fuzz::Check(Preset::Convert(*data) == data, "converted data converts to itself");
    }
}

std::shared_ptr<Vt::Device::Models::IPresetFactory> SolvaneFactory()
{
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == Vt::Products::ProductIds::Solvane)
            return std::make_shared<Devices::Solvane::Models::Impl::Presets>(row);
    }
    return nullptr;
}

void PresetsEntry(Bytes bytes, const std::shared_ptr<Vt::Device::Models::IPresetFactory>& factory,
                  bool converts)
{
    PresetCollection first(nullptr, factory);
    Held held(bytes);
    auto reader = held.buffer.GetReader();
    try
    {
        first.RestoreFrom(reader);
    }
    catch (const std::exception&)
    {
        // Past its header, the file is known to hold more than was read.
        Fuzz::Check(bytes.size() < 8 || first.LeftRecordsUnread(),
                    "a damaged presets file is known to be read in part");
    }
    for (const auto& preset : first.Presets().Items())
        SelectEveryPart(preset);
    if (converts)
        CheckConverted(first, bytes);

    const auto file = Written([&](Vt::Lib::NativeWriter& writer) { first.StoreTo(writer); });
    PresetCollection second(nullptr, factory);
    Held written(file);
    auto again = written.buffer.GetReader();
    second.RestoreFrom(again);
    Fuzz::Check(again.UnconsumedSize() == 0 && !second.LeftRecordsUnread(),
                "a presets file written is read whole");
    Fuzz::Check(RecordsOf(second.Presets().Items()) == RecordsOf(first.Presets().Items()),
                "a presets file written reads back the same");
}

// One installation with the product's collection open, so that imports compare names with it.
struct Installation
{
    Installation()
    {
        auto dispatcher = std::make_shared<Platform::ManualDispatcher>();
        Vt::Common::UiContext::Initialise(dispatcher);
        auto task = manager.GetProductPresets(factory);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            dispatcher->WaitForPending(1, std::chrono::milliseconds(10));
            dispatcher->RunAll();
        }
        Fuzz::Check(task.IsCompleted() && task.Result() != nullptr, "the product's presets open");
        collection = task.Result();
        Vt::Common::UiContext::Initialise(nullptr);
    }

    Platform::TempDir root;
    std::shared_ptr<Vt::Common::Models::Impl::LocalStorage> storage =
        std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
            std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
            std::make_shared<Platform::ApplicationData>(root / "ToberController",
                                                        std::make_shared<Platform::MemorySettings>()));
    ToberController::Models::Impl::PresetManager manager{storage};
    std::shared_ptr<Factory> factory = std::make_shared<Factory>();
    std::shared_ptr<Vt::Device::Models::IPresetCollection> collection;
    std::filesystem::path file = root / "import.tcpreset";
};

Installation& TheInstallation()
{
    static Installation installation;
    return installation;
}

// The presets imported from the file, or nothing when the import failed.
std::optional<std::vector<std::shared_ptr<IPreset>>> Import(Installation& at, Bytes file)
{
    {
        std::ofstream out(at.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    std::vector<std::shared_ptr<IPreset>> presets;
    auto task = at.manager.Import(presets, Platform::StorageFile(at.file), at.factory);
    Fuzz::Check(task.IsCompleted(), "an import runs to its end at once");
    try
    {
        task.Result();
    }
    catch (const std::exception&)
    {
        Fuzz::Check(presets.empty(), "a failed import hands back no presets");
        return std::nullopt;
    }
    return presets;
}

void ExportEntry(Bytes bytes, bool appendDigest)
{
    auto& at = TheInstallation();
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    if (appendDigest)
    {
        const auto digest = Platform::Md5::Compute(file);
        file.insert(file.end(), digest.begin(), digest.end());
    }
    auto imported = Import(at, file);
    if (!imported)
        return;
    for (const auto& preset : *imported)
        SelectEveryPart(preset);

    // Exported from a collection (one preset per name) and imported again.
    auto collection = std::make_shared<ToberController::Models::Impl::PresetCollection>(nullptr, at.factory);
    for (const auto& preset : *imported)
        preset->SetMarked(true);
    collection->AddMarked(*imported);
    if (collection->Presets().Count() == 0)
        return;
    const auto exported = at.root / "export.tcpreset";
    auto task = at.manager.ExportMarked(collection, Platform::StorageFile(exported));
    Fuzz::Check(task.IsCompleted(), "an export runs to its end at once");
    task.Result();
    const auto again = Import(at, Platform::AtomicFile::ReadAll(exported));
    Fuzz::Check(again.has_value(), "an exported file imports");
    Fuzz::Check(RecordsOf(*again) == RecordsOf(collection->Presets().Items()),
                "an exported file imports the same");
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
        DirectoryEntry(bytes);
        break;
    case 1:
        SettingsJsonEntry(bytes);
        break;
    case 2:
        DeviceSettingsEntry(bytes);
        CompactSettingsEntry(bytes, false);
        CompactSettingsEntry(bytes, true);
        break;
    case 3:
        PresetsEntry(bytes, std::make_shared<Factory>(), false);
        PresetsEntry(bytes, SolvaneFactory(), true);
        break;
    case 4:
        ExportEntry(bytes, true);
        break;
    default:
        ExportEntry(bytes, false);
        break;
    }
    return 0;
}
