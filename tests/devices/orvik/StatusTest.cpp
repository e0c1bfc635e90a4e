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
    d.Status(StatusPayload(0));
    EXPECT_TRUE(events.empty()) << "unchanged from the start";
    d.Status(StatusPayload(4));
    d.Status(StatusPayload(4 | 1)); // identify changed, on air did not
    d.Status(StatusPayload(0));
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    events.clear();
    d.State().StatusReceiver().InvalidateCache();
    d.Status(StatusPayload(0));
    EXPECT_EQ(events, (std::vector<bool>{false})) << "the first status after the cache went raises the state";
    d.Status(StatusPayload(0));
    EXPECT_EQ(events.size(), 1u);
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
