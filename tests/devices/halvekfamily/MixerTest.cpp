// The matrices and the headphone settings of both models: the Mixer and bus-mix reports, the
// current role and bus, and the report routing by type and generation.
#include "HalvekTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
using Family::Models::HpSettingsReportType;
using Family::Models::MatrixReportType;
using Family::Models::MicInputReportType;
using Hp = HpSettingsReportType;

template <typename T> class HalvekMixerTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekMixerTest, Models);

using Report = std::tuple<MatrixReportType, std::uint32_t>;

TYPED_TEST(HalvekMixerTest, OnlyTheCurrentRoleAndBusAreAnnounced)
{
    Station<TypeParam> station;
    auto& matrix = station.State().MatrixState();
    Log<MatrixReportType, std::uint32_t> reports(matrix.OnReport());
    const auto& layout = station.Layout();

    // A Mixer report that changes only the Coach's matrix is silent...
    station.Report(7, 1, Matrices(layout).Set(1, 0, 2, 55).bytes);
    EXPECT_TRUE(reports.Take().empty());
    EXPECT_EQ(matrix.GetVolume(2), 0);
    // ...until the device's role becomes Coach: every input is read again.
    station.Report(6, 1, Logic(1));
    EXPECT_EQ(reports.Take(), (std::vector<Report>{{MatrixReportType::Volume, 0xFFFFFFFFu},
                                                   {MatrixReportType::Pan, 0xFFFFFFFFu}}));
    EXPECT_EQ(matrix.GetVolume(2), 55);

    // Inputs 3 and 5 of the current bus mix in one bus-mix report: one Volume, mask 0x28.
    station.Report(8, 1, BusMix(layout, 1, 0, {{2, 55}, {3, 10}, {5, 20}}));
    EXPECT_EQ(reports.Take(), (std::vector<Report>{{MatrixReportType::Volume, 0x28u}}));
    EXPECT_EQ(matrix.GetVolume(5), 20);
    station.Report(8, 2, BusMix(layout, 1, 0, {{3, 10}, {5, 20}}));
    EXPECT_EQ(reports.Take(), (std::vector<Report>{{MatrixReportType::Volume, 0x04u}}));
    EXPECT_EQ(matrix.GetVolume(2), 0) << "the bus mix is the report's whole";

    // Another bus is taken silently; choosing it announces nothing, reading it shows it.
    station.Report(9, 1, BusMix(layout, 1, 1, {{4, 77}}));
    EXPECT_TRUE(reports.Take().empty());
    matrix.SetCurrentBus(1);
    EXPECT_TRUE(reports.Take().empty());
    EXPECT_EQ(matrix.GetVolume(4), 77);

    // A user's change of the current bus: sent once, announced with the input's bit.
    matrix.SendVolume(4, 78);
    matrix.SendVolume(4, 78);
    matrix.SendPan(4, -2);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{15, 1, 4, 78}, {16, 1, 4, 0xFE}}));
    EXPECT_EQ(reports.Take(),
              (std::vector<Report>{{MatrixReportType::Volume, 0x10u}, {MatrixReportType::Pan, 0x10u}}));
    EXPECT_EQ(matrix.GetPan(4), -2);
}

TYPED_TEST(HalvekMixerTest, BusMixReportsThatDoNotFitAreDroppedOrRefused)
{
    Station<TypeParam> station;
    auto& matrix = station.State().MatrixState();
    Log<MatrixReportType, std::uint32_t> reports(matrix.OnReport());
    const auto& layout = station.Layout();
    const auto lastType = static_cast<std::uint8_t>(8 + layout.numMixerBuses - 1);

    // The bus byte is not the type's, or the role does not exist: dropped, generation taken.
    station.Report(8, 3, BusMix(layout, 0, 1, {{0, 9}}));
    EXPECT_EQ(station.Generation(8), 3);
    station.Report(8, 4, BusMix(layout, 3, 0, {{0, 9}}));
    EXPECT_EQ(station.Generation(8), 4);
    EXPECT_TRUE(reports.Take().empty());
    EXPECT_EQ(matrix.GetVolume(0), 0);

    // One byte short: refused, asked for again.
    auto shortReport = BusMix(layout, 0, 0, {{0, 9}});
    shortReport.pop_back();
    station.Report(8, 5, shortReport);
    EXPECT_EQ(station.Generation(8), 4);
    station.Report(7, 1, Bytes(layout.MixerReportSize() - 1, 0));
    EXPECT_EQ(station.Generation(7), -1);

    // The last bus-mix type is the model's; the one after it is the framework's (not taken).
    station.Report(lastType, 1, BusMix(layout, 0, static_cast<std::uint8_t>(layout.numMixerBuses - 1)));
    EXPECT_EQ(station.Generation(lastType), 1);
    station.Report(static_cast<std::uint8_t>(lastType + 1), 1, BusMix(layout, 0, 0));
    EXPECT_EQ(station.Generation(static_cast<std::uint8_t>(lastType + 1)), -1);
}

TYPED_TEST(HalvekMixerTest, HeadphoneSettingsFollowTheirReport)
{
    Station<TypeParam> station;
    auto& hp = station.State().HpSettingsState();
    Log<Hp> codes(hp.OnReport());

    station.Report(5, 1, Bytes{120, 30, 6 | (2 << 3) | 0x40, 0});
    EXPECT_EQ(Codes(codes.Take()),
              (std::vector<Hp>{Hp::HpVolume, Hp::HsVolume, Hp::HpSource, Hp::HsSource, Hp::HpSwap}));
    EXPECT_EQ(hp.HpVolume(), 100);
    EXPECT_EQ(hp.HsVolume(), 30);
    EXPECT_EQ(hp.HpSource(), 6) << "sources are not clamped";
    EXPECT_EQ(hp.HsSource(), 2);
    EXPECT_TRUE(hp.HpSwap());

    hp.ForceUpdate();
    EXPECT_EQ(Codes(codes.Take()), (std::vector<Hp>{Hp::HpVolume, Hp::HsVolume, Hp::HpSource, Hp::HsSource}));

    hp.SetHpVolume(100);
    hp.SetHsVolume(31);
    hp.SetHpSource(1);
    hp.SetHsSource(3);
    hp.SetHpSwap(false);
    EXPECT_EQ(station.Sent(),
              (std::vector<Bytes>{{12, 1, 31, 0}, {11, 0, 1, 0}, {11, 1, 3, 0}, {27, 0, 0, 0}}));

    station.Report(5, 2, Bytes(3, 0));
    EXPECT_EQ(station.Generation(5), 1);
}

TYPED_TEST(HalvekMixerTest, AReportOfTheGenerationTakenIsNotParsedAgain)
{
    Station<TypeParam> station;
    Log<std::uint8_t> codes(station.State().LogicState().OnReport());
    station.Report(6, 9, Logic(2));
    EXPECT_EQ(station.Generation(6), 9);
    codes.Take();
    station.Report(6, 9, Logic(1));
    EXPECT_TRUE(codes.Take().empty());
    EXPECT_EQ(station.State().LogicState().Role(), 2);
}

} // namespace

namespace
{

TYPED_TEST(HalvekMixerTest, AHandlerMayCallBackIntoTheStateItHears)
{
    // Reports are raised once the state's local copy is whole again: a handler that changes the
    // state again goes through.
    Station<TypeParam> station;
    auto& matrix = station.State().MatrixState();
    int heard = 0;
    auto subscription = matrix.OnReport().Subscribe(
        [&](MatrixReportType type, std::uint32_t)
        {
            if (type == MatrixReportType::Volume && heard++ == 0)
                matrix.SendVolume(1, static_cast<std::uint8_t>(matrix.GetVolume(0) + 1));
        });
    station.Report(8, 1, BusMix(station.Layout(), 0, 0, {{0, 40}}));
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(matrix.GetVolume(1), 41);
    EXPECT_EQ(station.Sent(), (std::vector<Bytes>{{15, 0, 1, 41}}));

    auto& mic = station.State().MicInputState();
    auto micSubscription = mic.OnMicReport().Subscribe(
        [&](MicInputReportType code)
        {
            if (code == MicInputReportType::NoiseReduction)
                mic.SendGain(mic.NoiseReductionLevel());
        });
    station.Report(4, 1, System(0, 0, 25));
    EXPECT_EQ(mic.Gain(), 25);
}

} // namespace
