// The static address list: its file byte for byte, restoring damaged files, and the pane's view
// model over a real local file.
#include "DiscoveryTestSupport.h"

#include "support/TempDir.h"
#include "vt/common/models/impl/LocalFile.h"
#include "vt/discovery/impl/DeviceDetector.h"
#include "vt/discovery/viewmodels/impl/StaticIpListVm.h"

#include <fstream>
#include <iterator>

namespace DiscoveryTests
{
namespace
{

using Bytes = std::vector<std::uint8_t>;
using Vt::Common::Models::Impl::LocalFile;
using Vt::Discovery::Impl::DeviceDetector;
using Vt::Discovery::ViewModels::Impl::StaticIpListVm;

// Runs the static address list from the view model through the detector to a real file, then
// compares that file with the bytes ListFile builds. MakeDetector opens a path and waits for the
// restore, so calling it again on the same path plays the next start of the program. Await does
// the same waiting for the view model's Add and Remove, whose results tell whether the change was
// accepted and saved. Damaged files are made with WriteFile and Cut before a detector reads them.
Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so a detector opened afterwards
// reads the complete bytes.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The file as laid out: three reserved words, the count, the addresses, a false flag.
Bytes ListFile(std::uint32_t count, const std::vector<std::array<std::uint8_t, 4>>& addresses)
{
    Bytes b(12, 0);
    // The count goes low byte first: 1000, or 0x3E8, becomes E8 03 00 00. With the flag at the
    // end, a file of n addresses is 17 + 4n bytes long.
    for (int i = 0; i < 4; ++i)
    {
        b.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
    }
    for (const auto& a : addresses)
    {
        b.insert(b.end(), a.begin(), a.end());
    }
    b.push_back(0);
    return b;
}

// Works on its own copy. A length beyond the end would pad with zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

class StaticIpListTest : public DiscoveryFixture
{
protected:
    std::filesystem::path FilePath() const { return folder / "Discovery.dat"; }

    std::shared_ptr<DeviceDetector> MakeDetector(const std::filesystem::path& path)
    {
        auto file = std::make_shared<LocalFile>(Platform::StorageFile(path));
        auto detector = std::make_shared<DeviceDetector>(pool, file);
        auto restored = detector->Initialise();
        // The list is filled by Initialise, so the detector is handed out only once that has
        // completed; a test looking earlier could see an empty list.
        EXPECT_TRUE(RunUntil([&] { return restored.IsCompleted(); }));
        restored.Result(); // never fails
        return detector;
    }

    template <typename T> T Await(const Vt::Lib::Task<T>& task)
    {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    static std::vector<std::string> Texts(const StaticIpListVm& vm) { return vm.IpList().Items(); }

    // Made anew for each test but kept between detectors within one, so a second detector finds
    // what the first saved.
    Platform::TempDir folder;
};

TEST_F(StaticIpListTest, TheFileHoldsTheAddressesInAscendingOrderOfTheirValue)
{
    auto detector = MakeDetector(FilePath());
    StaticIpListVm vm(detector, *setter);
    EXPECT_TRUE(Await(vm.Add("192.168.1.10")));
    EXPECT_TRUE(Await(vm.Add("10.0.0.1")));
    // 10.0.0.1 is 0x0100000A, 192.168.1.10 is 0x0A01A8C0: written little-endian, each stands in
    // dotted order.
    EXPECT_EQ(ReadFile(FilePath()), ListFile(2, {{10, 0, 0, 1}, {192, 168, 1, 10}}));
    EXPECT_TRUE(Await(vm.Remove({"192.168.1.10"})));
    EXPECT_EQ(ReadFile(FilePath()), ListFile(1, {{10, 0, 0, 1}}))
        << "rewritten whole, nothing of the old left";
}

TEST_F(StaticIpListTest, AnAddressTypedWithLeadingZerosIsStoredByValueAndShownAsTyped)
{
    {
        auto detector = MakeDetector(FilePath());
        StaticIpListVm vm(detector, *setter);
        EXPECT_TRUE(Await(vm.Add("192.168.001.010")));
        EXPECT_EQ(Texts(vm), std::vector<std::string>{"192.168.001.010"});
        EXPECT_EQ(ReadFile(FilePath()), ListFile(1, {{192, 168, 1, 10}}));
    }
    auto detector = MakeDetector(FilePath()); // the next start
    StaticIpListVm vm(detector, *setter);
    EXPECT_EQ(Texts(vm), std::vector<std::string>{"192.168.1.10"});
    EXPECT_TRUE(Await(vm.Remove({"192.168.1.10"})));
    EXPECT_TRUE(Texts(vm).empty());
}

TEST_F(StaticIpListTest, AddRefusesWhatIsNoNewAddressAndRemoveSkipsWhatIsNone)
{
    auto detector = MakeDetector(FilePath());
    StaticIpListVm vm(detector, *setter);
    for (const char* text : {"0.0.0.0", "255.255.255.255", "10.0.0", "10.0.0.1.5", "10.0.0.256", "ten", ""})
    {
        EXPECT_FALSE(Await(vm.Add(text))) << text;
    }
    EXPECT_TRUE(Await(vm.Add("10.0.0.1")));
    // Duplicates are found by value, so another spelling of a stored address is refused as well.
    EXPECT_FALSE(Await(vm.Add("10.0.0.1"))) << "twice";
    EXPECT_FALSE(Await(vm.Add("10.0.000.001"))) << "the same address spelled otherwise";
    EXPECT_EQ(Texts(vm), std::vector<std::string>{"10.0.0.1"});

    const auto before = ReadFile(FilePath());
    // Finding nothing to remove counts as success, unlike Add, which returns false for text it
    // cannot use.
    EXPECT_TRUE(Await(vm.Remove({"nonsense", "10.9.9.9"}))) << "nothing changed";
    EXPECT_EQ(ReadFile(FilePath()), before);
    EXPECT_TRUE(Await(vm.Remove({"nonsense", "10.0.0.1"})));
    EXPECT_TRUE(Texts(vm).empty());
    // Emptying the list leaves a file of 17 bytes with a count of zero, not a missing or empty
    // file.
    EXPECT_EQ(ReadFile(FilePath()), ListFile(0, {}));
}

TEST_F(StaticIpListTest, AFullListRefusesTheNextAddressAndSaysWhy)
{
    auto detector = MakeDetector(FilePath());
    StaticIpListVm vm(detector, *setter);
    for (std::uint32_t i = 1; i < DeviceDetector::cMaxStaticIps; ++i)
    {
        ASSERT_TRUE(detector->AddStaticIp(htonl(0x0A000000u + i)));
    }
    EXPECT_EQ(vm.Refusal("10.9.9.9"), "");
    detector->AddStaticIp(Ip("10.9.9.9"));
    EXPECT_EQ(vm.Refusal("10.9.9.8"), "The list is full");
    EXPECT_FALSE(Await(vm.Add("10.9.9.8")));
    // On a full list, an address already stored is still reported as a duplicate, so that check
    // takes precedence over the one for room.
    EXPECT_EQ(vm.Refusal("10.9.9.9"), "Already in the list");
}

TEST_F(StaticIpListTest, RestoresOnlyCountsFromOneTo999AndDropsNoAddressAndBroadcast)
{
    struct Case
    {
        const char* name;
        Bytes file;
        std::set<std::uint32_t> expected;
    };
    // All thousand addresses are the same, so a restore that ignored the limit would show one
    // address instead of none.
    std::vector<std::array<std::uint8_t, 4>> thousand(1000, {10, 1, 1, 1});
    // Two addresses make 25 bytes; cut to 22, the second one is half there and the first is not
    // kept either. One address makes 21 bytes; cut to 20, only the flag is lost and the address is
    // still restored.
    const std::vector<Case> cases{
        {"empty file", {}, {}},
        {"count 0", ListFile(0, {}), {}},
        {"count 1000", ListFile(1000, thousand), {}},
        {"filtered and merged",
         ListFile(4, {{10, 0, 0, 2}, {0, 0, 0, 0}, {255, 255, 255, 255}, {10, 0, 0, 2}}),
         {Ip("10.0.0.2")}},
        {"cut in the addresses", Cut(ListFile(2, {{10, 0, 0, 2}, {10, 0, 0, 3}}), 22), {}},
        {"cut before the count", Bytes(10, 0), {}},
        {"no flag", Cut(ListFile(1, {{10, 0, 0, 4}}), 20), {Ip("10.0.0.4")}},
    };
    for (const auto& c : cases)
    {
        // The case's name becomes the file's name, and the log check for "count 1000.dat" below
        // depends on it.
        const auto path = folder / (std::string(c.name) + ".dat");
        WriteFile(path, c.file);
        const auto detector = MakeDetector(path);
        EXPECT_EQ(detector->StaticIpBes(), c.expected) << c.name;
    }
    EXPECT_EQ(log->Count("Discovery.dat: dropped 2 static address(es) that name no device (0.0.0.0 or "
                         "255.255.255.255)"),
              1u);
    EXPECT_EQ(
        log->Count("Failed to read from count 1000.dat (a static list of 1000 addresses, more than 999; "
                   "the list starts empty)"),
        1u);
    std::vector<std::array<std::uint8_t, 4>> full;
    for (std::uint32_t i = 0; i < 999; ++i)
    {
        full.push_back({10, 2, static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)});
    }
    WriteFile(folder / "full.dat", ListFile(999, full));
    EXPECT_EQ(MakeDetector(folder / "full.dat")->StaticIpBes().size(), 999u);
}

TEST_F(StaticIpListTest, AFailedSaveKeepsTheChangeAndTheNextChangeSavesItAgain)
{
    const auto missingFolder = folder / "missing";
    const auto path = missingFolder / "Discovery.dat";
    auto detector = MakeDetector(path);
    StaticIpListVm vm(detector, *setter);
    // False here means that the save failed, not that the address was refused: it stays in the
    // list.
    EXPECT_FALSE(Await(vm.Add("10.0.0.1"))) << "the folder does not exist";
    EXPECT_EQ(Texts(vm), std::vector<std::string>{"10.0.0.1"});
    EXPECT_FALSE(log->StartingWith("Failed to write to Discovery.dat").empty());

    std::filesystem::create_directory(missingFolder);
    // Each save writes the whole list, so this one also brings the earlier address to disk.
    EXPECT_TRUE(Await(vm.Add("10.0.0.2")));
    EXPECT_EQ(ReadFile(path), ListFile(2, {{10, 0, 0, 1}, {10, 0, 0, 2}}));
}

TEST_F(StaticIpListTest, TheSwitchIsTheSettingTheDetectorFollows)
{
    auto detector = MakeDetector(FilePath());
    StaticIpListVm vm(detector, *setter);
    // Needs the setting to be off when the test begins. Afterwards the view model and the settings
    // class must both report the new value.
    EXPECT_FALSE(vm.IsEnabled());
    vm.SetIsEnabled(true);
    EXPECT_TRUE(vm.IsEnabled());
    EXPECT_TRUE(Vt::Discovery::DiscoverySettings::StaticIpsEnable());
}

} // namespace
} // namespace DiscoveryTests
