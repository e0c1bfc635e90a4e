// The channel names page's view model against the simulated device over loopback.
#include "support/LoopbackDeviceFixture.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "vt/device/viewmodels/dantechannels/FunctionVm.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::Types::IoDirection;
using Vt::Device::ViewModels::DanteChannels::FunctionVm;
using Vt::Device::ViewModels::DanteChannels::IChannelVm;

class DanteChannelsVmTest : public LoopbackDeviceFixture
{
protected:
    // Starts the device with the given channel counts and reads its reports before the page is
    // made, so the names are there when the view loads.
    void OpenPage(std::uint32_t rx = 2, std::uint32_t tx = 2)
    {
        SimulatedDeviceConfig config;
        config.numRxChannels = rx;
        config.numTxChannels = tx;
        Open(config);
        m_vm = std::make_unique<FunctionVm>(m_device, m_navigator);
        m_vm->OnViewLoaded();
    }

    // Entry 0 of the directions is the inputs and entry 1 the outputs. An index past the last
    // channel throws instead of reading beyond the list.
    IChannelVm& In(std::size_t i) const { return *m_vm->DirectionVms()[0]->Channels().at(i); }
    IChannelVm& Out(std::size_t i) const { return *m_vm->DirectionVms()[1]->Channels().at(i); }

    RecordingNavigator m_navigator;
    std::unique_ptr<FunctionVm> m_vm;
};

TEST_F(DanteChannelsVmTest, ShowsBothDirectionsWithTheReportedNames)
{
    OpenPage();
    EXPECT_EQ(m_vm->Caption(), "Dante Channel Names");
    const auto& in = *m_vm->DirectionVms()[0];
    const auto& out = *m_vm->DirectionVms()[1];
    EXPECT_EQ(in.Title(), "Inputs");
    EXPECT_EQ(in.Label(), "DIN");
    EXPECT_EQ(out.Title(), "Outputs");
    EXPECT_EQ(out.Label(), "DOUT");
    ASSERT_TRUE(in.HasChannels());
    ASSERT_EQ(in.Channels().size(), 2u);
    EXPECT_EQ(In(0).Name(), "In 1");
    EXPECT_EQ(In(1).Name(), "In 2");
    EXPECT_EQ(Out(1).Name(), "Out 2");
    EXPECT_EQ(In(0).MaxSizeBytes(), 31u);
}

TEST_F(DanteChannelsVmTest, ARenameSendsItsBytesOnceAndTheReportRaisesNothingNew)
{
    OpenPage();
    PropertyLog log(Out(1));
    Out(1).SetName("Snare");
    // Setting the same text again sends nothing, which the count of one command below confirms.
    Out(1).SetName("Snare"); // the text it already holds
    EXPECT_TRUE(log.names.empty());
    ASSERT_TRUE(PollAndAnswer());
    ASSERT_EQ(Commands(), 1u);
    // The second byte has 0x80 set for an output and the channel index in the low bits. The third
    // counts blocks of four name bytes: "Snare" has five, so it is padded with zeros to eight and
    // the count is 2. "Kick" fills one block exactly and gets no closing zero.
    EXPECT_EQ(LastCommand(), (Bytes{192, 0x81, 2, 0, 'S', 'n', 'a', 'r', 'e', 0, 0, 0}));

    ASSERT_TRUE(SyncReports());
    EXPECT_EQ(m_sim->ChannelName(false, 1), "Snare");
    EXPECT_EQ(Out(1).Name(), "Snare");
    // The report brings back the text the channel already holds, so no change is raised for it.
    EXPECT_TRUE(log.names.empty());

    In(0).SetName("Kick");
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_EQ(LastCommand(), (Bytes{192, 0x00, 1, 0, 'K', 'i', 'c', 'k'}));
}

TEST_F(DanteChannelsVmTest, ANameChangedAtTheDeviceIsShown)
{
    OpenPage();
    PropertyLog log(In(1));
    m_sim->SetChannelName(true, 1, "Vocal");
    ASSERT_TRUE(SyncReports());
    EXPECT_EQ(In(1).Name(), "Vocal");
    EXPECT_EQ(log.Count("Name"), 1u);
    // A name that came from the device must not be sent back to it.
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(DanteChannelsVmTest, AnEmptyNameShowsTheDefaultTheDeviceReportsEvenWhenUnchanged)
{
    OpenPage();
    In(0).SetName("");
    ASSERT_TRUE(PollAndAnswer());
    // An empty name still takes one block, so the count is 1 and four zero bytes follow.
    EXPECT_EQ(LastCommand(), (Bytes{192, 0x00, 1, 0, 0, 0, 0, 0}));
    // The device goes back to its default name, which is the one announced before.
    m_sim->SetChannelName(true, 0, "In 1");
    ASSERT_TRUE(SyncReports());
    // The report equals the one before it, yet it has to replace the empty text the user entered.
    // Comparing with the last report alone would leave the field blank.
    EXPECT_EQ(In(0).Name(), "In 1");
}

TEST_F(DanteChannelsVmTest, RestoreDefaultsSendsTheChannelNamesPart)
{
    OpenPage();
    m_vm->SendRestoreDefaults();
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_EQ(LastCommand(), (Bytes{0x80, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(DanteChannelsVmTest, ADeviceWithoutTransmitChannels)
{
    OpenPage(2, 0);
    // The output direction exists even without channels, so entry 1 can be read and simply has an
    // empty list.
    const auto& out = *m_vm->DirectionVms()[1];
    EXPECT_FALSE(out.HasChannels());
    EXPECT_TRUE(out.Channels().empty());
    m_vm->OnOutputNameReport(0); // nothing to update
    m_vm->SendChannelName(IoDirection::Out, 0, "Nope");
    // Index 2 is one past the end with two inputs. Both this and the output call are dropped, as
    // the count of zero commands shows.
    m_vm->SendChannelName(IoDirection::In, 2, "Beyond");
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(DanteChannelsVmTest, AnUnloadedPageNoLongerFollowsTheNames)
{
    OpenPage();
    m_vm->OnViewUnloaded();
    m_sim->SetChannelName(true, 0, "Late");
    ASSERT_TRUE(SyncReports());
    // The report did reach the device state, but the unloaded page no longer listens. Loading it
    // again reads the current names, so the missed change appears then.
    EXPECT_EQ(In(0).Name(), "In 1");
    m_vm->OnViewLoaded(); // shown again: the state's names
    EXPECT_EQ(In(0).Name(), "Late");
}

} // namespace
