// The status section of both models: meter peaks held until fetched, the temperature, the LEDs
// and the encoders, each change announced once on the UI thread and fed to the logic state.
#include "HalvekTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::Models::StatusEventType;
using Family::Types::EncoderId;
using Family::Types::TalkButtonId;

template <typename T> class HalvekStatusTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekStatusTest, Models);

TYPED_TEST(HalvekStatusTest, PeaksAreHeldUntilFetched)
{
    Station<TypeParam> station;
    const std::size_t last = station.Layout().numMeters - 1;
    station.Status(station.Section().Meter(0, 155).Meter(last, 0));
    station.Status(station.Section().Meter(0, 215).Meter(1, 255));
    auto meters = station.State().CaptureMeters();
    ASSERT_EQ(meters.size(), station.Layout().numMeters);
    EXPECT_EQ(meters[0], 100); // the higher of 100 and 40
    EXPECT_EQ(meters[1], 0);   // a byte of 255 is silence
    EXPECT_EQ(meters[last], 255);
    meters = station.State().CaptureMeters();
    EXPECT_EQ(meters[0], 0);
    EXPECT_EQ(meters[last], 0);
}

TYPED_TEST(HalvekStatusTest, EachChangeIsAnnouncedOnceAndOnlyWhenItChanged)
{
    Station<TypeParam> station;
    auto& receiver = station.State().StatusReceiver();
    Log<StatusEventType> events(receiver.OnChanged());
    Log<std::int32_t> temperatures(receiver.OnTemperature());
    Log<std::uint8_t> logic(station.State().LogicState().OnReport());
    const auto codes = station.Layout().logicCodes;

    // A unit at exactly 44.0 °C announces no temperature: the stored value starts at 0.
    station.Status(station.Section());
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(temperatures.Take().empty());

    station.Status(station.Section().Temperature(-2));
    EXPECT_EQ(Codes(temperatures.Take()), (std::vector<std::int32_t>{-2}));
    EXPECT_EQ(receiver.Temperature(), -2);
    EXPECT_TRUE(events.Take().empty()) << "encoders unchanged";

    // Only the LEDs: the logic state reports Led once.
    station.Status(station.Section().Temperature(-2).Leds(2));
    EXPECT_EQ(Codes(events.Take()), (std::vector<StatusEventType>{StatusEventType::Led}));
    EXPECT_EQ(Codes(logic.Take()), (std::vector<std::uint8_t>{codes.led}));
    EXPECT_EQ(station.State().LogicState().GetLed(TalkButtonId::Team), 1);
    EXPECT_EQ(station.State().LogicState().GetLed(TalkButtonId::Me), 0);

    // The encoders: volume above 100 held at 100, pan held within -6..6.
    station.Status(station.Section().Temperature(-2).Leds(2).Encoder(0, 120, 0).Encoder(2, 40, -9));
    EXPECT_EQ(Codes(events.Take()), (std::vector<StatusEventType>{StatusEventType::Volume}));
    EXPECT_EQ(Codes(logic.Take()), (std::vector<std::uint8_t>{codes.volume, codes.pan}));
    EXPECT_EQ(station.State().LogicState().GetVolume(EncoderId::Game), 100);
    EXPECT_EQ(station.State().LogicState().GetVolume(EncoderId::Me), 40);
    EXPECT_EQ(station.State().LogicState().GetPan(EncoderId::Me), -6);

    // A forced status repeats nothing that did not change.
    receiver.InvalidateCache();
    station.Status(station.Section().Temperature(-2).Leds(2).Encoder(0, 120, 0).Encoder(2, 40, -9));
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(temperatures.Take().empty());
}

TYPED_TEST(HalvekStatusTest, SeveralPacketsBeforeTheUiRunsShowTheLatestValueOnce)
{
    Station<TypeParam> station;
    Log<std::int32_t> temperatures(station.State().StatusReceiver().OnTemperature());
    const std::size_t table = (station.Layout().NumModuleReportTypes() + 4 + 3) & ~std::size_t{3};
    station.OffUi(
        [&]
        {
            auto& receiver = station.State().StatusReceiver();
            receiver.ParsePayload(StatusPayload(station.Section().Temperature(4), table));
            receiver.ParsePayload(StatusPayload(station.Section().Temperature(6), table));
        });
    EXPECT_EQ(Codes(temperatures.Take()), (std::vector<std::int32_t>{6}));
}

TEST(HalvekStatusSizesTest, TheSectionFollowsTheGenerationTableOfItsModel)
{
    EXPECT_EQ(HalvekModel::Defs::Layout.StatusSize(), 64u);
    EXPECT_EQ(HalvekMxModel::Defs::Layout.StatusSize(), 92u);
    Station<HalvekModel> halvek;
    EXPECT_EQ(halvek.State().StatusReceiver().NumReportTypes(), 16);
    Station<HalvekMxModel> mx;
    EXPECT_EQ(mx.State().StatusReceiver().NumReportTypes(), 23);
    // A payload a byte short is not read.
    Log<std::int32_t> temperatures(mx.State().StatusReceiver().OnTemperature());
    auto payload = StatusPayload(mx.Section().Temperature(9), 24);
    payload.pop_back();
    mx.OffUi([&] { mx.State().StatusReceiver().ParsePayload(payload); });
    EXPECT_TRUE(temperatures.Take().empty());
}

} // namespace
