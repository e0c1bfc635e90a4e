// The strips' names of each input unit over loopback: a channel renamed or restored on the
// "Dante Channel Names" page shows on the operation page when the user comes back to it, with
// the operation page's view model made once, as the view factory makes it.
#include "devices/tarninputs/InputUnitModels.h"
#include "devices/tarninputs/viewmodels/impl/FunctionVmFactory.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/RecordingNavigator.h"
#include "vt/device/viewmodels/dantechannels/IFunctionEx.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using Vt::Device::Types::IoDirection;

using Options = Devices::TarnCommon::ViewModels::DisplayOptions;

// Options that stay the same for the whole test, with channel names on so that the strips have
// names to show.
class FixedDisplayOptions final : public Devices::TarnCommon::ViewModels::IDisplayOptions
{
public:
    const Vt::Lib::Event<Options>& Changed() const override { return m_changed; }
    Options DisplayOptions() const override { return Options::ChannelNames | Options::Controls; }

private:
    // Nothing here raises it; it exists so that Changed() can return a reference to a real event.
    Vt::Lib::Event<Options> m_changed;
};

// Typed tests take types, not values, so this carries a device type along with its numbers.
template <typename TDevice, std::uint32_t NumChannels, std::uint32_t StatusSize> struct Unit
{
    using Device = TDevice;
    static constexpr std::uint32_t cNumChannels = NumChannels;
    // 12 bytes for the two smaller units and 20 for the eight-channel one, as in the blocks of
    // InputUnitTestSupport.h.
    static constexpr std::uint32_t cStatusSize = StatusSize;
};

template <typename TUnit> class InputUnitNamesLoopbackTest : public LoopbackDeviceFixture
{
protected:
    // The order matters: the simulated device runs before the model is given its identity, and the
    // reports are in before the operation page loads, so the strips start with the device's own
    // names.
    void SetUp() override
    {
        SimulatedDeviceConfig config;
        config.numRxChannels = 0;
        config.numTxChannels = TUnit::cNumChannels;
        config.statusBlockSize = TUnit::cStatusSize;
        StartSimulatedDevice(config);
        SetDevice(std::make_shared<typename TUnit::Device>(SimulatedIdentity(), SharedHub()));
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
        ASSERT_TRUE(SyncReports());
        // The cast is unchecked. It holds because the device was just made as TUnit::Device, so
        // each type listed in Units has to derive from the input units' Device.
        m_factory = std::make_unique<Devices::TarnInputs::ViewModels::Impl::FunctionVmFactory>(
            std::static_pointer_cast<Devices::TarnInputs::Models::Impl::Device>(m_device), m_navigator);
        m_operation = m_factory->CreateOperatingVm(m_options);
        m_names = m_factory->CreateDanteChannelsVm();
        m_operation->OnViewLoaded();
    }

    // Balances the last load, whether it came from SetUp or from the return at the end of
    // OnTheNamesPage.
    void TearDown() override { m_operation->OnViewUnloaded(); }

    // The names page while the user does something there, then the operation page again.
    template <typename Action> void OnTheNamesPage(std::size_t commandsSent, Action action)
    {
        m_operation->OnViewUnloaded();
        m_names->OnViewLoaded();
        // Counted before the action, as the simulator keeps a running total: the wait below is for
        // this number plus the commands the action is expected to send.
        const std::size_t commands = Commands();
        action(*m_names);
        ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetControl, commands + commandsSent));
        // The command has only arrived by now. The reports bring the changed names back to the
        // model, and must do so before the operation page loads again.
        ASSERT_TRUE(SyncReports());
        m_names->OnViewUnloaded();
        m_operation->OnViewLoaded();
    }

    std::string NamesPageShows(std::size_t channel) const
    {
        // Direction 1 is the output side, the only one with channels on these units.
        return m_names->DirectionVms()[1]->Channels().at(channel)->Name();
    }

    std::string Strip(std::size_t channel) const
    {
        return m_operation->ChannelViewModels().at(channel)->ChannelName();
    }

    RecordingNavigator m_navigator;
    // Declared before the view models, so it outlives the operation page that was created with it.
    FixedDisplayOptions m_options;
    std::unique_ptr<Devices::TarnInputs::ViewModels::Impl::FunctionVmFactory> m_factory;
    std::shared_ptr<Devices::TarnInputs::ViewModels::Operation::Impl::FunctionVm> m_operation;
    std::shared_ptr<Vt::Device::ViewModels::DanteChannels::IFunctionEx> m_names;
};

using Units =
    ::testing::Types<Unit<InputUnitTests::TarnADevice, 2, 12>, Unit<InputUnitTests::TarnBDevice, 4, 12>,
                     Unit<InputUnitTests::TarnCDevice, 8, 20>>;
TYPED_TEST_SUITE(InputUnitNamesLoopbackTest, Units);

TYPED_TEST(InputUnitNamesLoopbackTest, ARenameAndARestoreOnTheNamesPageShowOnTheStrips)
{
    // The last channel is checked as well as the first, so a model with a wrong channel count
    // would show up: it is 1, 3 or 7.
    const std::size_t last = TypeParam::cNumChannels - 1;
    EXPECT_EQ(this->Strip(0), "Out 1");

    // Two renames make two commands, and the wait inside relies on this number.
    this->OnTheNamesPage(2,
                         [&](auto& names)
                         {
                             names.SendChannelName(IoDirection::Out, 0, "Vocal");
                             names.SendChannelName(IoDirection::Out, static_cast<std::uint32_t>(last),
                                                   "Keys");
                         });
    // The simulated device itself has the new name, so the strip below shows a name that made the
    // round trip.
    EXPECT_EQ(this->m_sim->ChannelName(false, 0), "Vocal");
    EXPECT_EQ(this->Strip(0), "Vocal");
    EXPECT_EQ(this->Strip(last), "Keys");

    // A restore is one command for all channels, however many were renamed.
    this->OnTheNamesPage(1, [](auto& names) { names.SendRestoreDefaults(); });
    EXPECT_EQ(this->NamesPageShows(0), "Out 1") << "the names page shows the restore";
    EXPECT_EQ(this->Strip(0), "Out 1");
    // Default names count from 1: with four channels, last is 3 and the name is "Out 4".
    EXPECT_EQ(this->Strip(last), "Out " + std::to_string(last + 1));
}

} // namespace
