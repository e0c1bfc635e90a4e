// The family's conversions that pick a strip's colour and a channel's icon, and the pan text.
#include "devices/solvanecommon/Utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Devices::SolvaneCommon::Utils;
using Vt::Device::Types::BusType;
using Vt::Device::Types::ChannelType;
using Vt::Device::Types::InputType;
using Vt::Device::Types::OutputType;
using Vt::Device::Types::StripType;

// The tables hold raw numbers cast to the enum types, so the test also pins the number behind each
// kind, not just its name.
TEST(SolvaneUtilsTest, StripAndChannelTypesOfEveryKindAndOfAValueBeyondThem)
{
    struct BusCase
    {
        std::int32_t bus;
        StripType strip;
        ChannelType channel;
    };
    // Buses 0 to 3 share one strip type and differ only in their channel type, while 4 has a strip
    // type of its own. Numbers on either side of the range, 5 and -1, fall back to an Input strip.
    // Only the channel type reports them as Invalid.
    for (const auto& c : std::vector<BusCase>{{0, StripType::MasterOutput, ChannelType::Aes3},
                                              {1, StripType::MasterOutput, ChannelType::Headphone},
                                              {2, StripType::MasterOutput, ChannelType::LineOut},
                                              {3, StripType::MasterOutput, ChannelType::Dante},
                                              {4, StripType::MasterBus, ChannelType::Mix},
                                              {5, StripType::Input, ChannelType::Invalid},
                                              {-1, StripType::Input, ChannelType::Invalid}})
    {
        EXPECT_EQ(Utils::StripTypeFrom(static_cast<BusType>(c.bus)), c.strip) << "bus " << c.bus;
        EXPECT_EQ(Utils::ChannelTypeFrom(static_cast<BusType>(c.bus)), c.channel) << "bus " << c.bus;
    }

    struct InputCase
    {
        std::int32_t input;
        ChannelType channel;
    };
    // The enum type of the argument picks the overload, so equal numbers mean different things: 1
    // is Mic here but Headphone for an output, and 4 is MicRaw here but Invalid there.
    for (const auto& c : std::vector<InputCase>{{0, ChannelType::Aes3},
                                                {1, ChannelType::Mic},
                                                {2, ChannelType::LineIn},
                                                {3, ChannelType::Dante},
                                                {4, ChannelType::MicRaw},
                                                {5, ChannelType::Mix}, // a feedback input is a mix
                                                {6, ChannelType::Invalid}})
        EXPECT_EQ(Utils::ChannelTypeFrom(static_cast<InputType>(c.input)), c.channel) << "input " << c.input;

    // Reuses InputCase, so its input field carries an output number in this loop.
    for (const auto& c : std::vector<InputCase>{{0, ChannelType::Aes3},
                                                {1, ChannelType::Headphone},
                                                {2, ChannelType::LineOut},
                                                {3, ChannelType::Dante},
                                                {4, ChannelType::Invalid}})
        EXPECT_EQ(Utils::ChannelTypeFrom(static_cast<OutputType>(c.input)), c.channel)
            << "output " << c.input;
}

// Three underscores go on each side whatever the number's length, so the text has no fixed width:
// 3 gives seven characters and -7 gives eight. The minus sign stays next to the digit, and the
// centre position is written as a plain 0.
TEST(SolvaneUtilsTest, PanText)
{
    EXPECT_EQ(Utils::PanToString(3), "___3___");
    EXPECT_EQ(Utils::PanToString(-7), "___-7___");
    EXPECT_EQ(Utils::PanToString(0), "___0___");
}

} // namespace
