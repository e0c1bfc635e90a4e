// The Orvik's status block on hand-made payloads: the meter peaks held until captured and the
// on-air flag.
#include "OrvikTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace OrvikTests;

TEST(OrvikStatusTest, MetersAreHeldAsPeaksUntilCapturedAndTheUnusedBytesAreIgnored)
{
    Recorder d;
    Bytes meters(96, 0xFF);
    meters[0] = 0;   // full scale
    meters[93] = 40; // level 215
    meters[94] = 0;  // not a meter
    meters[95] = 0;
    d.Status(StatusPayload(0, meters));
    meters[93] = 10; // a higher level between two captures
    meters[0] = 255;
    d.Status(StatusPayload(0, meters));

    const auto first = d.State().CaptureMeters();
    ASSERT_EQ(first.size(), 94u);
    EXPECT_EQ(first[0], 255);
    EXPECT_EQ(first[93], 245);
    EXPECT_EQ(first[50], 0);
    // No status since: all held peaks are gone, in the same array as before.
    const auto second = d.State().CaptureMeters();
    EXPECT_EQ(second.data(), first.data());
    EXPECT_EQ(second[93], 0);
    EXPECT_EQ(second[0], 0);
}

TEST(OrvikStatusTest, OnAirIsRaisedOnAChangeOrAForcedParseOnly)
{
    Recorder d;
    std::vector<bool> events;
    const auto sub =
        d.State().StatusReceiver().OnOnAir().Subscribe([&](bool onAir) { events.push_back(onAir); });
    // Each status as the UI thread takes it before the next one comes.
    const auto status = [&](std::uint32_t flags)
    {
        d.Status(StatusPayload(flags));
        d.RunUi();
    };
    status(0);
    EXPECT_TRUE(events.empty()) << "unchanged from the start";
    status(4);
    status(4 | 1); // identify changed, on air did not
    status(0);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    events.clear();
    d.State().StatusReceiver().InvalidateCache();
    status(0);
    EXPECT_EQ(events, (std::vector<bool>{false})) << "the first status after the cache went raises the state";
    status(0);
    EXPECT_EQ(events.size(), 1u);

    // Raised on the UI thread, once for changes quicker than it, with the latest state.
    events.clear();
    d.Status(StatusPayload(4));
    d.Status(StatusPayload(0));
    d.Status(StatusPayload(4));
    EXPECT_TRUE(events.empty());
    d.RunUi();
    EXPECT_EQ(events, (std::vector<bool>{true}));
}

TEST(OrvikStatusTest, AShortStatusIsIgnored)
{
    Recorder d;
    Bytes payload = StatusPayload(0, Bytes(94, 0));
    payload.pop_back();
    d.Status(payload);
    EXPECT_EQ(d.State().CaptureMeters()[0], 0);
}

} // namespace
