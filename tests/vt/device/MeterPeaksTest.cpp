#include "vt/device/models/impl/MeterPeaks.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using Vt::Device::Models::Impl::MeterPeaks;
using Bytes = std::vector<std::uint8_t>;

TEST(MeterPeaks, HoldsTheHighestLevelUntilRead)
{
    MeterPeaks peaks(3);
    peaks.Update(Bytes{255, 0, 55});  // levels 0, 255, 200
    peaks.Update(Bytes{5, 100, 155}); // levels 250, 155, 100: only the first rises
    Bytes read(3);
    peaks.GetMeterPeaks(read);
    EXPECT_EQ(read, (Bytes{250, 255, 200}));
    peaks.GetMeterPeaks(read);
    EXPECT_EQ(read, (Bytes{0, 0, 0}));
    // Extra meter bytes and a short destination are both bounded.
    peaks.Update(Bytes{0, 0, 0, 0, 0});
    Bytes one(1);
    peaks.GetMeterPeaks(one);
    EXPECT_EQ(one, (Bytes{255}));
}

} // namespace
