// Mixer and bus-mix reports parsed on a receive thread faster than the UI thread takes them,
// while the user moves a fader of the same bus mix: the matrix state's UI copy ends in the
// device's last state, and what its last announcement shows is that state.
#include "HalvekTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

using namespace HalvekTests;
using Family::Models::MatrixReportType;

TEST(HalvekReportStormTest, TheMatrixEndsInTheDevicesLastReport)
{
    Station<HalvekModel> station;
    auto& matrix = station.State().MatrixState();
    const auto& layout = station.Layout();
    auto& ui = *UiQueue().dispatcher;

    // The volume of inputs 0 and 1 as the UI thread read it when each was last announced.
    std::array<int, 2> heard{-1, -1};
    auto subscription = matrix.OnReport().Subscribe(
        [&](MatrixReportType type, std::uint32_t mask)
        {
            for (std::uint8_t input = 0; input < heard.size(); ++input)
                if (type == MatrixReportType::Volume && (mask & (1u << input)) != 0)
                    heard[input] = matrix.GetVolume(input);
        });

    // Report i: odd ones are bus-mix reports of the current bus, even ones whole Mixer reports;
    // both set inputs 0 and 1 of the Player's first bus to the volume.
    const auto parse = [&](int i, std::uint8_t volume)
    {
        const auto generation = static_cast<std::uint8_t>(i);
        if (i % 2 != 0)
            station.State().ParseReport(8, generation, BusMix(layout, 0, 0, {{0, volume}, {1, volume}}));
        else
            station.State().ParseReport(7, generation,
                                        Matrices(layout).Set(0, 0, 0, volume).Set(0, 0, 1, volume).bytes);
    };
    // Every volume but the last report's is below 100, so a report lost on the way shows.
    constexpr int cReports = 2000;
    const auto volumeOf = [](int i) { return static_cast<std::uint8_t>(i == cReports ? 100 : i % 99 + 1); };
    const std::uint8_t last = volumeOf(cReports);

    // The receive thread parses a burst of reports per round of the UI thread, which takes one
    // hand-over a round: the queue grows as it does behind a busy UI.
    std::atomic<int> uiRounds{0};
    std::atomic<bool> done{false};
    std::thread receive(
        [&]
        {
            for (int i = 1; i <= cReports; ++i)
            {
                parse(i, volumeOf(i));
                if (i % 50 == 0)
                    for (const int seen = uiRounds.load(); uiRounds.load() == seen;)
                        std::this_thread::yield();
            }
            done = true;
        });
    // Between its rounds the user moves input 1.
    while (!done)
    {
        ui.RunOne();
        matrix.SendVolume(1, 200);
        ++uiRounds;
        std::this_thread::yield();
    }
    receive.join();
    station.RunUi();

    EXPECT_EQ(matrix.GetVolume(0), last);
    EXPECT_EQ(heard[0], last);

    // The user moves input 1 once more, and the device reports the matrices it holds again: the
    // fader goes back to the device's value.
    matrix.SendVolume(1, 200);
    station.OffUi([&] { parse(cReports + 2, last); });
    EXPECT_EQ(matrix.GetVolume(1), last);
    EXPECT_EQ(heard[1], last);
    EXPECT_EQ(matrix.GetVolume(0), last);
}

} // namespace
