// The Orvik's mutes under a storm of reports: parsed on a receive thread faster than the UI
// thread runs, the lamps end as the device's last reports say, and so does the last lamp event.
#include "OrvikTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace
{

using namespace OrvikTests;
namespace Models = Devices::SolvaneCommon::Models;

// An in/out mutes report: the u64 input mask, then the u64 output mask.
Bytes InOut(std::uint64_t in, std::uint64_t out)
{
    return Words({in, out}, 8);
}

// A matrix mutes report of one bus pair: two 48-bit words of six bytes each.
Bytes Matrix(std::uint64_t left, std::uint64_t right)
{
    return Words({left, right}, 6);
}

// The lamp a controller showed at its last lamp event.
struct LastLamp
{
    explicit LastLamp(Models::Impl::MuteController& c)
        : sub(c.Changed().Subscribe(
              [this, &c](Models::MuteControllerEvent e)
              {
                  if (e == Models::MuteControllerEvent::LedState)
                      lit = c.IsLedLit();
              }))
    {
    }
    std::optional<bool> lit;
    Vt::Lib::Subscription sub;
};

constexpr std::uint8_t cMatrixPair1 = 86 + 1; // buses 2 and 3
constexpr std::uint8_t cInOut = 112;
constexpr std::int32_t cBus = 3;

TEST(OrvikReportStormTest, MuteLampsEndAsTheDevicesLastReportsHoweverFewTurnsTheUiGets)
{
    Recorder d;
    auto& mutes = d.State().DirectMutesState();
    mutes.SetCurrentBus(cBus);
    d.RunUi();
    auto& input = mutes.InputMutesState().ControllerAt(0);
    auto& output = mutes.OutputMutesState().ControllerAt(cBus);
    auto& node = mutes.BusMutesState().ControllerAt(0);
    LastLamp inputLamp(input);
    LastLamp outputLamp(output);
    LastLamp nodeLamp(node);

    std::uint8_t inOutGeneration = 0;
    std::uint8_t matrixGeneration = 0;
    const auto report = [&](std::uint64_t mask)
    {
        d.State().ParseReport(cInOut, ++inOutGeneration, InOut(mask, mask));
        d.State().ParseReport(cMatrixPair1, ++matrixGeneration, Matrix(0, mask));
    };

    // Muted and unmuted in turn, while the UI takes a turn only now and then.
    constexpr int cReports = 3000;
    std::atomic<int> parsed{0};
    std::thread receive(
        [&]
        {
            for (int i = 0; i < cReports; ++i)
            {
                report(i % 2 == 0 ? ~std::uint64_t{0} : 0);
                parsed.store(i + 1);
            }
        });
    int ranAt = 0;
    while (parsed.load() < cReports)
    {
        if (parsed.load() >= ranAt + 97)
        {
            ranAt = parsed.load();
            d.RunUi();
        }
        std::this_thread::yield();
    }
    receive.join();

    // Then muted, seen; unmuted and muted again in one burst before the UI runs.
    const std::uint64_t muted = ~std::uint64_t{0};
    d.OffUi([&] { report(muted); });
    d.RunUi();
    d.OffUi(
        [&]
        {
            report(0);
            report(muted);
        });
    d.RunUi();

    EXPECT_FALSE(input.IsLedLit());
    EXPECT_FALSE(output.IsLedLit());
    EXPECT_FALSE(node.IsLedLit());
    EXPECT_EQ(mutes.InputMutesState().Mutes(), muted);
    EXPECT_EQ(mutes.OutputMutesState().Mutes(), muted);
    EXPECT_EQ(mutes.BusMutesState().Words()[cBus], muted & 0xFFFFFFFFFFFFu);
    EXPECT_EQ(inputLamp.lit, false);
    EXPECT_EQ(outputLamp.lit, false);
    EXPECT_EQ(nodeLamp.lit, false);

    // And back to unmuted the same way.
    d.OffUi(
        [&]
        {
            report(muted);
            report(0);
        });
    d.RunUi();
    EXPECT_TRUE(input.IsLedLit());
    EXPECT_TRUE(output.IsLedLit());
    EXPECT_TRUE(node.IsLedLit());
    EXPECT_EQ(inputLamp.lit, true);
    EXPECT_EQ(outputLamp.lit, true);
    EXPECT_EQ(nodeLamp.lit, true);
}

} // namespace
