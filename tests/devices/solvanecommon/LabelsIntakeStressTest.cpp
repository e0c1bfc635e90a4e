// The family's labels under a storm: reports parsed on another thread far faster than the UI
// runs, and presets moving the UI's labels ahead of the device meanwhile. The UI must end with
// the device's last labels, and the last label announced for each cluster must be that one.
#include "devices/solvanecommon/models/impl/LabelsState.h"

#include "LabelBytes.h"
#include "support/UiThreadFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Devices::SolvaneCommon::Models::LabelReportArgs;
using Devices::SolvaneCommon::Models::Impl::LabelsState;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t cClusters = 3;
using LabelBytes::Body;
using LabelBytes::cDefaults;

// The labels of the device's report n: each label changes every other report, so every
// second report repeats the one before it.
std::vector<std::string> DeviceLabels(int n)
{
    std::vector<std::string> labels;
    for (int k = 0; k < 6; ++k)
        labels.push_back("D" + std::to_string(n / 2) + "-" + std::to_string(k));
    return labels;
}

std::vector<std::string> PresetLabels(int n)
{
    std::vector<std::string> labels;
    for (int k = 0; k < 6; ++k)
        labels.push_back("P" + std::to_string(n) + "-" + std::to_string(k));
    return labels;
}

class LabelsIntakeStressTest : public TestSupport::UiThreadFixture
{
protected:
    LabelsIntakeStressTest()
    {
        m_sub = state.OnReport().Subscribe(
            [this](const LabelReportArgs& a)
            { shown.at(static_cast<std::size_t>(a.voiceNum * cClusters + a.mixControlNum)) = a.text; });
    }

    LabelsState state{2, cClusters, cDefaults, 10};
    // The labels as the announcements left them.
    std::vector<std::string> shown = cDefaults;

private:
    Vt::Lib::Subscription m_sub;
};

TEST_F(LabelsIntakeStressTest, TheUiEndsWithTheDeviceSLastLabelsThoughPresetsMovedItAhead)
{
    constexpr int cReports = 3000;
    std::atomic<bool> done{false};
    std::thread receive(
        [&]
        {
            for (int n = 1; n <= cReports; ++n)
                state.OnReportReceived(Body(DeviceLabels(n)));
            done = true;
        });
    // The UI takes one hand-over now and then, and now and then a preset is applied.
    for (int round = 1; !done; ++round)
    {
        if (round % 8 == 0)
            state.DeserialisePreset(Body(PresetLabels(round)));
        m_dispatcher->RunOne();
        std::this_thread::yield();
    }
    receive.join();
    m_dispatcher->RunAll();
    EXPECT_EQ(state.Labels(), DeviceLabels(cReports));
    EXPECT_EQ(shown, DeviceLabels(cReports));

    // A preset moves the UI ahead once more, and the device repeats the labels it had.
    state.DeserialisePreset(Body(PresetLabels(0)));
    std::thread([&] { state.OnReportReceived(Body(DeviceLabels(cReports))); }).join();
    m_dispatcher->RunAll();
    EXPECT_EQ(state.Labels(), DeviceLabels(cReports)) << "the repeated report sets the UI back";
    EXPECT_EQ(shown, DeviceLabels(cReports));
}

} // namespace
