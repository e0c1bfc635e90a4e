// The speakers' presets: the framework's two parts and the speaker settings (the local copy's
// 36 report bytes) last; a demonstration speaker mirrors an applied part into its local copy,
// a real one leaves its values to its next report.
#include "vt/device/models/impl/Preset.h"
#include "SpeakerTestSupport.h"
#include "devices/corlaspeakers/models/PresetParts.h"
#include "vt/device/models/impl/PresetFactory.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

namespace
{

using namespace CorlaTests;
using Strings = std::vector<std::string>;
using S = Models::SpeakerStateReportType;
using I = Models::InputChannelReportType;

// A null preset, one of another class or one without raw data gives empty bytes, so Parts finds
// nothing and the caller's count check fails instead of a null pointer being followed.
Bytes Data(const std::shared_ptr<Vt::Device::Models::IPreset>& preset)
{
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : Bytes{};
}

// The parts of preset data: {type, 0, u16 length in words, payload}.
std::vector<std::pair<std::uint8_t, Bytes>> Parts(const Bytes& data)
{
    std::vector<std::pair<std::uint8_t, Bytes>> parts;
    // The length counts 4-byte words after the 4-byte header: the speaker part's 36 bytes have
    // length 9, so the next part would start 40 bytes on. A tail shorter than a header ends the
    // walk.
    for (std::size_t at = 0; at + 4 <= data.size(); at += 4 + 4u * TestSupport::Le16(data, at + 2))
        parts.emplace_back(
            data[at], Bytes(data.begin() + static_cast<long>(at + 4),
                            data.begin() + static_cast<long>(at + 4 + 4u * TestSupport::Le16(data, at + 2))));
    return parts;
}

// The reverse of Parts for a single part. Only the low length byte is written and the division
// drops a remainder, so the payload must be a multiple of four bytes and at most 255 words (1020
// bytes).
Bytes Part(std::uint8_t type, const Bytes& payload)
{
    Bytes b(4 + payload.size(), 0);
    b[0] = type;
    b[2] = static_cast<std::uint8_t>(payload.size() / 4);
    std::copy(payload.begin(), payload.end(), b.begin() + 4);
    return b;
}

TEST(CorlaPresetTest, APresetHoldsTheFrameworksPartsAndTheSpeakerSettingsLast)
{
    for (const auto& model : cModels)
    {
        Speaker speaker(model.model);
        // Taken before the first report, to show that the settings part is written at full size
        // even when the local copy has received nothing.
        const auto never = Data(speaker.State().SerialisePreset("Never reported"));
        auto parts = Parts(never);
        ASSERT_EQ(parts.size(), 3u) << model.name;
        EXPECT_EQ(parts[0].first, 0);
        EXPECT_EQ(parts[1].first, 1);
        EXPECT_EQ(parts[2].first, 2);
        EXPECT_EQ(parts[2].second, Bytes(36, 0)) << "a speaker never reported holds 36 zero bytes";
        // The product offers the three parts, so the preset passes the part count.
        const Vt::Device::Models::Impl::Preset preset("Never reported", never);
        EXPECT_TRUE(preset.GetSelectedParts(0xFFFFFFFF, 3).has_value());
        // The module lists only its own part; the framework's two, types 0 and 1, are in the data
        // without an entry here.
        ASSERT_EQ(Devices::CorlaSpeakers::Models::cPresetParts.size(), 1u);
        EXPECT_EQ(Devices::CorlaSpeakers::Models::cPresetParts[0].name, "Speaker settings");

        // The report's bytes as the local copy holds them (password byte included), volume not.
        const auto report = ReportBytes().Flags(0x21).At(20, 0x37).At(31, 6).At(12, 0xF8);
        speaker.Report(1, report.bytes);
        // The volume arrives in the status, so setting it after the report must leave the part's
        // 36 bytes equal to the report.
        speaker.Status(StatusBytes().Volume(80));
        parts = Parts(Data(speaker.State().SerialisePreset("Desk")));
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[2].second, report.bytes);
    }
}

TEST(CorlaPresetTest, ADemonstrationSpeakerMirrorsAnAppliedPartWithTheReportsClamps)
{
    for (const auto& model : cModels)
    {
        Speaker demo(model.model, 0x2700, true);
        const auto settings = ReportBytes().At(31, 12).At(12, 0x04).bytes; // group 12, trim 4
        EXPECT_FALSE(demo.State().DeserialisePreset(Part(2, settings))) << "nothing to send";
        // The order counts: the trims code comes before the speaker's own codes. A Corla raises
        // MinSolo too, although this test sets only bytes 31 and 12.
        const Strings expected = model.isCorlaB
                                     ? Strings{Code(I::Trims), Code(S::SpeakerGroup)}
                                     : Strings{Code(I::Trims), Code(S::MinSolo), Code(S::SpeakerGroup)};
        EXPECT_EQ(demo.Take(), expected) << model.name;
        // Group 12 is clamped to 10; trim 4 is in range and reads as index 68, the signed value
        // plus 64.
        EXPECT_EQ(demo.State().SpeakerState().SpeakerGroup(), 10);
        EXPECT_EQ(demo.State().ChannelsState().GetTrim(0), 68);

        // Another type, or a part too short for the report, changes nothing.
        demo.State().DeserialisePreset(Part(3, ReportBytes().At(31, 2).bytes));
        Bytes shortPart = ReportBytes().At(31, 2).bytes;
        // The 32 bytes left still include byte 31 with group 2, so only the size can be the reason
        // for refusing the part. Had it been applied, the group would read 2 instead of 10.
        shortPart.resize(32);
        demo.State().DeserialisePreset(Part(2, shortPart));
        EXPECT_TRUE(demo.Take().empty()) << model.name;
        EXPECT_EQ(demo.State().SpeakerState().SpeakerGroup(), 10);
    }
}

TEST(CorlaPresetTest, TheProductsPresetsOfferTheSpeakerSettings)
{
    for (const auto id : {Vt::Products::ProductIds::Corla, Vt::Products::ProductIds::CorlaB})
    {
        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() != id)
                continue;
            const Vt::Device::Models::Impl::PresetFactory factory(
                row, Devices::CorlaSpeakers::Models::cPresetParts);
            EXPECT_EQ(factory.ProductName(), row->ProductName());
            ASSERT_EQ(factory.Descriptors().size(), 1u);
            // The same type number that ends the preset data above and that DeserialisePreset
            // accepts for the settings.
            EXPECT_EQ(factory.Descriptors()[0].type, 2);
            EXPECT_EQ(factory.Descriptors()[0].name, "Speaker settings");
            EXPECT_FALSE(factory.Descriptors()[0].isAdvanced);
        }
    }
}

TEST(CorlaPresetTest, ARealSpeakerIsSentThePresetAndAppliesNothingLocally)
{
    Speaker speaker(Devices::CorlaB::DeviceDefs::Model);
    // True means there is something to send, where the demonstration speaker returned false.
    EXPECT_TRUE(speaker.State().DeserialisePreset(Part(2, ReportBytes().At(31, 3).bytes)));
    EXPECT_TRUE(speaker.Take().empty());
    // The part carries group 3, but the local copy keeps 0 and no code is raised until the speaker
    // reports.
    EXPECT_EQ(speaker.State().SpeakerState().SpeakerGroup(), 0);
}

} // namespace
