/*
 * Builds an input, a bus and an output description and reads values back; the input is renamed
 * through its interface, which must change the name and leave type and meter index as constructed.
 */
#include "vt/device/models/impl/BusInfo.h"
#include "vt/device/models/impl/InputInfo.h"
#include "vt/device/models/impl/OutputInfo.h"

#include <gtest/gtest.h>

namespace
{

using namespace Vt::Device;

TEST(ChannelInfo, RenamedThroughItsContract)
{
    Models::Impl::InputInfo input(Types::InputType::Mic, Types::ChannelPairing::Stereo, "XLR", "1-2",
                                  "Vocals", 4);
    // A reference, so SetName acts on the object itself and not on a copy.
    Models::IInputInfo& info = input;
    info.SetName("Lead");
    EXPECT_EQ(info.Name(), "Lead");
    EXPECT_EQ(info.Type(), Types::InputType::Mic);
    EXPECT_EQ(info.MeterIndex(), 4);
    const Models::Impl::BusInfo bus(Types::BusType::Mix, Types::ChannelPairing::Mono, "", "A", "Mix A", 0);
    const Models::Impl::OutputInfo out(Types::OutputType::Line, Types::ChannelPairing::Mono, "TRS", "3", "",
                                       7);
    EXPECT_EQ(bus.Type(), Types::BusType::Mix);
    EXPECT_EQ(out.Id(), "3");
}

} // namespace
