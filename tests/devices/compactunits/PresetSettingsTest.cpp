// The compact units' preset parts (the Ui image, then the Mic image, behind the framework's
// two), what a demonstration unit and a real unit do with them, the parts the product offers,
// and the settings records of each model, old and new.
#include "CompactTestSupport.h"
#include "devices/brennic/DeviceDefs.h"
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/ostrel/DeviceDefs.h"
#include "devices/vennic/DeviceDefs.h"
#include "support/FakeProductInfo.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/device/models/impl/PresetFactory.h"

#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;
using namespace TestSupport;
using Codes = std::vector<std::int32_t>;
using Devices::CompactUnits::Models::Impl::DeviceSettings;

// Only the framework's own Preset class exposes its bytes, hence the cast. A null preset, another
// implementation or a preset without data gives an empty result, which the callers' size checks
// then report.
Bytes DataOf(const std::shared_ptr<Vt::Device::Models::IPreset>& preset)
{
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : Bytes{};
}

// The parts of preset data: {type, 0, u16 length in words} and the payload.
std::vector<std::pair<std::uint8_t, Bytes>> Parts(const Bytes& data)
{
    std::vector<std::pair<std::uint8_t, Bytes>> parts;
    // Goes on only while a whole four-byte header is left, so empty data gives no parts.
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        // The length counts words of the payload alone. A Ui part of 24 bytes says 6, and the next
        // header is 4 + 24 = 28 bytes further on.
        const std::size_t end = at + 4 + 4u * Le16(data, at + 2);
        parts.emplace_back(
            data[at], Bytes(data.begin() + static_cast<long>(at) + 4, data.begin() + static_cast<long>(end)));
        at = end;
    }
    return parts;
}

TEST(CompactPresetTest, APresetHoldsTheUiImageThenTheMicImage)
{
    // Ostrel's image is two words long, the others' six.
    const std::vector<std::pair<const Model*, std::size_t>> cases{
        {&cVennic, 24}, {&cOstrel, 8}, {&cBrennic, 24}};
    for (const auto& [model, uiSize] : cases)
    {
        Unit unit(*model);
        auto& ui = unit.device->DeviceState().UiState();
        // Each button mode takes four bits, so mode 3 on button 1 becomes 3 << 4 = 0x30 in the
        // first byte.
        ui.SendButtonMode(1, 3);
        ui.SendVolume(0, 77);
        unit.device->DeviceState().MicInputState().SendGain(12);
        unit.device->DeviceState().MicInputState().SendPhantom(true);
        const Bytes data = DataOf(unit.device->DeviceState().SerialisePreset("Show"));
        const auto parts = Parts(data);
        ASSERT_EQ(parts.size(), 4u) << model->name;
        EXPECT_EQ(parts[0].first, 0);
        EXPECT_EQ(parts[1].first, 1);
        EXPECT_EQ(parts[2].first, 2) << model->name << ": the Ui part";
        EXPECT_EQ(parts[2].second.size(), uiSize) << model->name << ": " << uiSize / 4 << " words";
        EXPECT_EQ(parts[2].second[0], 0x30) << "button 1 in bits 4-7";
        // Pot 0's volume is at byte 3 of Ostrel's shorter image and at byte 4 in the other two.
        EXPECT_EQ(parts[2].second[model == &cOstrel ? 3 : 4], 77);
        EXPECT_EQ(parts[3].first, 3) << model->name << ": the Mic part";
        // Gain in the first byte, then the flags, where Phantom is bit 1 and so gives 2. The last
        // two bytes fill the word.
        EXPECT_EQ(parts[3].second, (Bytes{12, 2, 0, 0}));

        // The product offers as many parts as the preset holds.
        const Vt::Device::Models::Impl::Preset preset("Show", data);
        EXPECT_TRUE(preset.GetSelectedParts(0xFFFFFFFFu, 4).has_value()) << model->name;
    }
}

TEST(CompactPresetTest, ADemonstrationUnitAppliesThePartsLocallyAndARealUnitDoesNot)
{
    // The same steps run on both kinds of unit, so the demo flag alone explains the different
    // outcome.
    for (const bool demo : {true, false})
    {
        Unit source(cVennic);
        // The values set here all differ from a new unit's, otherwise applying them would raise
        // nothing on the target.
        source.device->DeviceState().UiState().SendPotMode(2, 1);
        source.device->DeviceState().UiState().SendPan(1, 5);
        source.device->DeviceState().MicInputState().SendGainLock(true);
        const Bytes data = DataOf(source.device->DeviceState().SerialisePreset("P"));

        Unit target(cVennic, demo);
        target.device->DeviceState().DeserialisePreset(data);
        auto& ui = target.device->DeviceState().UiState();
        if (demo)
        {
            // Pan 1 raises both 3 and 4 because Vennic compares volumes and pans as one group, and
            // the pot mode raises 0. The button groups are equal on both sides, so 1 and 2 stay
            // out.
            EXPECT_EQ(target.ui, (Codes{3, 4, 0}));
            // Code 3 is GainLock, the one microphone value that differs.
            EXPECT_EQ(target.mic, (Codes{3}));
            EXPECT_EQ(ui.GetPotMode(2), 1u);
            EXPECT_EQ(ui.GetPan(1), 5);
            target.Clear();
            target.device->DeviceState().DeserialisePreset(data);
            EXPECT_TRUE(target.ui.empty()) << "a preset equal to the panel raises nothing";
        }
        else
        {
            EXPECT_TRUE(target.ui.empty()) << "a real unit's reports bring the values back";
            EXPECT_EQ(ui.GetPotMode(2), 0u);
        }
    }
}

TEST(CompactPresetTest, AShortPartIsIgnored)
{
    Unit unit(cOstrel, true);
    // Two parts by hand. Type 2 has length 1 and payload 55 01 01 09, too short for Ostrel's two
    // words. Type 3 has length 1 and gain 9. The first part's length still leads to the second
    // header, which is why the Mic part is found.
    unit.device->DeviceState().DeserialisePreset(Bytes{2, 0, 1, 0, 0x55, 1, 1, 9, 3, 0, 1, 0, 9, 0, 0, 0});
    EXPECT_TRUE(unit.ui.empty()) << "a Ui part of one word on a unit of two";
    EXPECT_EQ(unit.mic, (Codes{0})) << "the Mic part still applies";
}

TEST(CompactPresetTest, TheDialogListsTheMicInputFirst)
{
    const auto product = std::make_shared<FakeProductInfo>(Vt::Products::HipType::Bhip);
    const std::vector<std::pair<std::span<const Vt::Device::Models::PresetDescriptor>, std::string>> cases{
        {Devices::Vennic::DeviceDefs::PresetParts, "Buttons & pots"},
        {Devices::Ostrel::DeviceDefs::PresetParts, "Button & pot modes"},
        {Devices::Brennic::DeviceDefs::PresetParts, "Buttons & pots"}};
    for (const auto& [parts, uiName] : cases)
    {
        Vt::Device::Models::Impl::PresetFactory factory(product, parts);
        ASSERT_EQ(factory.Descriptors().size(), 2u);
        // The list order is separate from the order in the data: Mic is type 3 and comes after Ui
        // in a preset, yet is listed first.
        EXPECT_EQ(factory.Descriptors()[0].name, "Mic input");
        EXPECT_EQ(factory.Descriptors()[0].type, 3);
        EXPECT_EQ(factory.Descriptors()[1].name, uiName);
        EXPECT_EQ(factory.Descriptors()[1].type, 2);
    }
}

// Settings restored from a given tail, ready to be read and saved again. With nullopt no tail is
// ever put into the storage, while an empty tail is a record that ends before these options.
// Restoring must succeed in both cases.
struct Record
{
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings;

    Record(bool brennic, std::optional<Bytes> storedTail)
        : settings(std::make_shared<DeviceSettings>(storage, brennic, std::make_shared<PlainProtector>()))
    {
        if (storedTail)
            storage->SetTail(*storedTail);
        EXPECT_TRUE(settings->RestoreAsync().Result());
    }
};

TEST(CompactSettingsTest, RecordsOfEachModelOldAndNew)
{
    struct Case
    {
        bool brennic;
        std::optional<Bytes> tail;
        bool narrow;
        bool micOpen;
        Bytes stored;
    };
    // The same tail {1} means an open microphone panel without the narrow option, but narrow
    // strips on Brennic. Options that the tail doesn't reach are off.
    const std::vector<Case> cases{
        {false, std::nullopt, false, false, {0}}, {false, Bytes{}, false, false, {0}},
        {false, Bytes{1}, false, true, {1}},      {true, Bytes{}, false, false, {0, 0}},
        {true, Bytes{1}, true, false, {1, 0}},    {true, Bytes{0, 1}, false, true, {0, 1}},
        {true, Bytes{1, 1}, true, true, {1, 1}},
    };
    for (const auto& c : cases)
    {
        Record record(c.brennic, c.tail);
        EXPECT_EQ(record.settings->DisplayNarrowChannels(), c.narrow);
        EXPECT_EQ(record.settings->IsMicPanelOpen(), c.micOpen);
        // Saving writes the model's full length whatever was read: Brennic's one-byte tail {1}
        // comes back as {1, 0}.
        record.settings->Save().Result();
        EXPECT_EQ(record.storage->Tail(), c.stored);
    }
}

TEST(CompactSettingsTest, VennicAndOstrelHaveNoNarrowOption)
{
    Record record(false, Bytes{0});
    // The setter's result tells whether anything changed. It is false here because the option is
    // refused, and false for the second microphone call below because the value is held already.
    EXPECT_FALSE(record.settings->SetDisplayNarrowChannels(true));
    EXPECT_FALSE(record.settings->DisplayNarrowChannels());
    EXPECT_TRUE(record.settings->SetMicPanelOpen(true));
    EXPECT_FALSE(record.settings->SetMicPanelOpen(true));
}

} // namespace
