// A speaker that reports faster than the UI runs, while the user moves the panel ahead of it: the
// panel ends in the speaker's last report, and the last code raised for a setting shows it.
#include "SpeakerTestSupport.h"
#include "support/UiThreadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{

using namespace CorlaTests;
using S = Models::SpeakerStateReportType;
using I = Models::InputChannelReportType;
using M = Models::MixChannelReportType;

constexpr int cReports = 3000;
// What the user sets, which no report below carries: brightness 100, trim index 127 (+63).
constexpr std::uint8_t cUserBrightness = 100;
constexpr std::int32_t cUserTrimIndex = 127;

// Report i: values that stay the same over a few reports, as a speaker's do.
Bytes ReportOf(int i)
{
    const int slow = i / 5;
    return ReportBytes()
        .At(30, static_cast<std::uint8_t>(slow % 100))      // brightness 0-99
        .At(12, static_cast<std::uint8_t>(slow % 127 - 64)) // trim -64 to 62
        .At(27, static_cast<std::uint8_t>(slow % 8))        // selected mix
        .At(31, static_cast<std::uint8_t>(slow % 11))       // speaker group
        .bytes;
}

class CorlaReportStressTest : public TestSupport::UiThreadFixture
{
protected:
    void SetUp() override
    {
        UiThreadFixture::SetUp();
        device = std::make_shared<Models::Impl::Device>(
            TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint(), Vt::Products::HipType::Uhip,
                                      false),
            Devices::CorlaB::DeviceDefs::Model, 0x2700, hub);
        auto& speaker = device->DeviceState().SpeakerState();
        auto& channels = device->DeviceState().ChannelsState();
        m_subscriptions.push_back(speaker.OnReport().Subscribe(
            [this, &speaker](S code)
            {
                if (code == S::Brightness)
                    lastBrightness = speaker.Brightness();
            }));
        m_subscriptions.push_back(channels.OnInputReport().Subscribe(
            [this, &channels](I code)
            {
                if (code == I::Trims)
                    lastTrim = channels.GetTrim(0);
            }));
        m_subscriptions.push_back(channels.OnMixReport().Subscribe(
            [this, &channels](M code)
            {
                if (code == M::Selection)
                    lastMix = channels.SelectedMix();
            }));
    }
    void TearDown() override
    {
        m_subscriptions.clear();
        device.reset();
        UiThreadFixture::TearDown();
    }

    // The receive thread: report i with generation i (the speaker's counter wraps).
    void Receive(int from, int to)
    {
        for (int i = from; i <= to; ++i)
        {
            begun.store(i);
            device->DeviceState().ParseReport(4, static_cast<std::uint8_t>(i), ReportOf(i));
        }
    }
    // The user moves the panel ahead of the speaker.
    void MoveAhead()
    {
        device->DeviceState().SpeakerState().SendBrightness(cUserBrightness);
        device->DeviceState().ChannelsState().SendTrim(0, cUserTrimIndex);
    }

    // The panel's copy is the report, and the last code raised for a setting showed its value.
    void ExpectThePanelShows(const Bytes& last)
    {
        const auto& local = device->DeviceState().LocalState();
        EXPECT_TRUE(std::equal(last.begin(), last.end(), local.Bytes().begin()));
        auto& speaker = device->DeviceState().SpeakerState();
        auto& channels = device->DeviceState().ChannelsState();
        const int trimIndex = static_cast<std::int8_t>(last[12]) + 64;
        EXPECT_EQ(speaker.Brightness(), last[30]);
        EXPECT_EQ(channels.GetTrim(0), trimIndex);
        EXPECT_EQ(channels.SelectedMix(), last[27]);
        EXPECT_EQ(lastBrightness, last[30]);
        EXPECT_EQ(lastTrim, trimIndex);
        EXPECT_EQ(lastMix, last[27]);
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    std::shared_ptr<Models::Impl::Device> device;
    std::atomic<int> begun{0};
    int lastBrightness = -1;
    int lastTrim = -1;
    int lastMix = -1;

private:
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

TEST_F(CorlaReportStressTest, ThePanelEndsInTheSpeakersLastReportThoughTheUiRunsBehindAndMovesAhead)
{
    std::atomic<bool> done{false};
    std::thread receive(
        [this, &done]
        {
            Receive(1, cReports);
            done.store(true);
        });
    // The UI runs now and then, a few reports at a time, and before each run the user changes
    // what the speaker has not confirmed yet (only while its last report has not been parsed,
    // so the last change is older than the last report).
    while (!done.load())
    {
        if (m_dispatcher->PendingCount() < 32)
        {
            std::this_thread::yield();
            continue;
        }
        if (begun.load() < cReports)
            MoveAhead();
        for (int k = 0; k < 8 && m_dispatcher->RunOne(); ++k)
        {
        }
    }
    receive.join();
    m_dispatcher->RunAll();
    ExpectThePanelShows(ReportOf(cReports));

    // Then the user moves ahead once more and the speaker repeats its last values.
    ASSERT_EQ(ReportOf(cReports + 1), ReportOf(cReports));
    MoveAhead();
    std::thread([this] { Receive(cReports + 1, cReports + 1); }).join();
    m_dispatcher->RunAll();
    ExpectThePanelShows(ReportOf(cReports));
}

} // namespace
