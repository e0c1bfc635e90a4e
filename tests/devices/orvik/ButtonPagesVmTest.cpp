// The Orvik's pot ranges and button modes page and button relations page, as view models: the
// device's reports, raised on a thread of their own, reach the controls only on the UI thread
// and only while the page is loaded; what the device reports is shown and never sent back.
#include "OrvikTestSupport.h"
#include "devices/orvik/viewmodels/buttonlinks/impl/FunctionVm.h"
#include "devices/orvik/viewmodels/buttonmodes/impl/FunctionVm.h"
#include "support/RecordingNavigator.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

namespace OrvikTests
{
namespace
{

using Vt::Device::Types::ButtonLinkEx;
using Vt::Device::Types::ButtonMode;
using Vt::Device::Types::RangeType;
using LinksRole = Devices::SolvaneCommon::ViewModels::ButtonLinks::ButtonRole;

// The button modes report: a nibble a button, the even button low.
Bytes ModesReport(const std::vector<std::pair<std::size_t, std::uint8_t>>& modes)
{
    Bytes b(12, 0);
    for (const auto& [button, mode] : modes)
        b[button / 2] = static_cast<std::uint8_t>(b[button / 2] | (button % 2 ? mode << 4 : mode));
    return b;
}

// The links report: 12 bytes a master, a nibble a following button.
Bytes LinksReport(const std::vector<std::tuple<std::size_t, std::size_t, std::uint8_t>>& links)
{
    Bytes b(288, 0);
    for (const auto& [master, slave, link] : links)
    {
        auto& byte = b[master * 12 + slave / 2];
        byte = static_cast<std::uint8_t>(byte | (slave % 2 ? link << 4 : link));
    }
    return b;
}

class ButtonPagesVmTest : public ::testing::Test
{
protected:
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*m_orvik.hub); }
    void Report(std::uint8_t type, const Bytes& body) { m_orvik.Report(type, ++m_generation, body); }

    // A page loaded, its first picture shown.
    template <typename TPage> void Load(TPage& page)
    {
        page.OnViewLoaded();
        m_orvik.RunUi();
        Sent();
    }

    Recorder m_orvik;
    // The page's handle on the device, which the recorder owns.
    std::shared_ptr<Devices::Orvik::Models::Impl::Device> m_device{
        std::shared_ptr<Devices::Orvik::Models::Impl::Device>(), &m_orvik.device};
    TestSupport::RecordingNavigator m_navigator;
    std::uint8_t m_generation = 0;
};

class ButtonModesVmTest : public ButtonPagesVmTest
{
protected:
    ButtonModesVmTest() { Load(*m_page); }
    Devices::SolvaneCommon::ViewModels::ButtonModes::IControlClusterVm& Control(std::size_t v, std::size_t c)
    {
        return *m_page->VoiceVms().at(v)->ControlClusterVms().at(c);
    }

    std::shared_ptr<Devices::Orvik::ViewModels::ButtonModes::Impl::FunctionVm> m_page =
        std::make_shared<Devices::Orvik::ViewModels::ButtonModes::Impl::FunctionVm>(m_device, m_navigator);
};

TEST_F(ButtonModesVmTest, ReportsReachTheirControlsOnTheUiThreadAndSendNothingBack)
{
    Report(30, ModesReport({{8, 2}, {23, 3}, {5, 7}}));
    Bytes ranges(24, 0);
    ranges[1] = 0x01; // A2 limited
    ranges[9] = 0x0E; // B2: resolution and locks only
    Report(5, ranges);
    EXPECT_EQ(Control(1, 0).ButtonMode(), ButtonMode::Intelligent) << "not before the UI thread runs";

    m_orvik.RunUi();
    EXPECT_EQ(Control(1, 0).ButtonMode(), ButtonMode::Latching) << "button 8 is B1";
    EXPECT_EQ(Control(2, 7).ButtonMode(), ButtonMode::Cough) << "button 23 is C8";
    EXPECT_EQ(static_cast<int>(Control(0, 5).ButtonMode()), 7) << "kept as reported: no entry names it";
    EXPECT_EQ(Control(0, 1).PotRange(), RangeType::Limited);
    EXPECT_EQ(Control(1, 1).PotRange(), RangeType::Normal) << "only the range is this page's";
    EXPECT_TRUE(Sent().empty());

    // The user's choices go out; the one shown already does not.
    Control(2, 7).SetButtonMode(ButtonMode::AlwaysOff);
    Control(2, 7).SetButtonMode(ButtonMode::AlwaysOff);
    Control(0, 1).SetPotRange(RangeType::Normal);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{11, 23, 5, 0}, {12, 1, 0, 0}}));
}

TEST_F(ButtonModesVmTest, AReportQueuedBeforeTheUnloadOrTheEndOfThePageIsDropped)
{
    Report(30, ModesReport({{0, 4}}));
    m_page->OnViewUnloaded();
    m_orvik.RunUi();
    EXPECT_EQ(Control(0, 0).ButtonMode(), ButtonMode::Intelligent);

    // Loaded again, the page asks for the whole picture.
    m_page->OnViewLoaded();
    m_orvik.RunUi();
    EXPECT_EQ(Control(0, 0).ButtonMode(), ButtonMode::AlwaysOn);

    Report(30, ModesReport({{0, 1}}));
    m_page.reset(); // AddressSanitizer sees a call into the page gone
    m_orvik.RunUi();
}

class ButtonLinksVmTest : public ButtonPagesVmTest
{
protected:
    ButtonLinksVmTest() { Load(*m_page); }
    Devices::SolvaneCommon::ViewModels::ButtonLinks::IControlClusterVm& Button(std::size_t k)
    {
        return *m_page->VoiceVms().at(k / 8)->ControlClusterVms().at(k % 8);
    }
    Devices::Orvik::Models::IButtonLinksState& State() { return m_orvik.State().ButtonLinksState(); }

    std::shared_ptr<Devices::Orvik::ViewModels::ButtonLinks::Impl::FunctionVm> m_page =
        std::make_shared<Devices::Orvik::ViewModels::ButtonLinks::Impl::FunctionVm>(m_device, m_navigator);
};

TEST_F(ButtonLinksVmTest, TheTappedButtonControlsAndTheOthersShowTheirLinkToIt)
{
    Report(31, LinksReport({{2, 0, 1}, {2, 23, 4}, {9, 3, 2}}));
    m_orvik.RunUi();
    EXPECT_TRUE(Button(2).HasLinks());
    EXPECT_TRUE(Button(9).HasLinks());
    EXPECT_FALSE(Button(0).HasLinks());
    EXPECT_EQ(Button(0).LinkType(), ButtonLinkEx::None) << "no controlling button yet";

    Button(2).OnMasterTapped();
    EXPECT_EQ(State().MasterButtonNum(), 2);
    m_orvik.RunUi();
    EXPECT_EQ(Button(2).Role(), LinksRole::Master);
    EXPECT_EQ(Button(0).Role(), LinksRole::Slave);
    EXPECT_EQ(Button(0).LinkType(), ButtonLinkEx::MomentaryOn);
    EXPECT_EQ(Button(23).LinkType(), ButtonLinkEx::Reset);
    EXPECT_EQ(Button(3).LinkType(), ButtonLinkEx::None) << "A4 follows B2, not A3";
    EXPECT_TRUE(Sent().empty());

    Button(8).SetLinkType(ButtonLinkEx::Off);
    Button(8).SetLinkType(ButtonLinkEx::Off);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{13, 2, 8, 3}}));

    // Another button's links change: only its mark follows, off the UI thread and back.
    Report(31, LinksReport({{2, 0, 1}, {2, 23, 4}, {9, 3, 2}, {9, 4, 1}, {9, 5, 3}, {17, 1, 1}}));
    m_orvik.RunUi();
    EXPECT_TRUE(Button(17).HasLinks());
    EXPECT_EQ(Button(1).LinkType(), ButtonLinkEx::None) << "C2's links are not the controlling button's";
    EXPECT_TRUE(Sent().empty());

    Button(2).OnMasterTapped();
    EXPECT_EQ(Button(2).Role(), LinksRole::Idle);
    EXPECT_EQ(Button(0).Role(), LinksRole::Idle);
    EXPECT_EQ(State().MasterButtonNum(), -1);
    Button(0).SetLinkType(ButtonLinkEx::Off);
    EXPECT_TRUE(Sent().empty()) << "no controlling button";
}

TEST_F(ButtonLinksVmTest, AControllingButtonKeptAcrossAReloadFollowsTheDeviceAgain)
{
    Button(5).OnMasterTapped();
    m_orvik.RunUi();
    Report(31, LinksReport({{5, 6, 1}}));
    m_page->OnViewUnloaded();
    m_orvik.RunUi();
    EXPECT_EQ(Button(6).LinkType(), ButtonLinkEx::None) << "dropped: the page was unloaded";

    m_page->OnViewLoaded();
    m_orvik.RunUi();
    EXPECT_EQ(Button(5).Role(), LinksRole::Master);
    EXPECT_EQ(Button(6).LinkType(), ButtonLinkEx::MomentaryOn);
    EXPECT_EQ(State().MasterButtonNum(), 5);
    Report(31, LinksReport({{5, 6, 2}}));
    m_orvik.RunUi();
    EXPECT_EQ(Button(6).LinkType(), ButtonLinkEx::MomentaryOff);
    EXPECT_TRUE(Sent().empty());
}

} // namespace
} // namespace OrvikTests
