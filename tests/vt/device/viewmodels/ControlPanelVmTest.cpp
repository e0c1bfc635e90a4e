// The overlay's navigation table, access states and compatibility gate.
#include "vt/device/viewmodels/impl/ControlPanelVm.h"

#include <gtest/gtest.h>

namespace
{

using Vt::Device::Models::ConnectionState;
using Vt::Device::ViewModels::IControlPanelVm;
using Vt::Device::ViewModels::IDeviceDescriptorVm;
using Vt::Device::ViewModels::NavigateTo;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::ViewModels::Impl::ControlPanelVm;

// The control view model as the panel uses it: the function page and closing the device.
class FakeControlVm final : public Vt::Lib::Notifier, public Vt::Device::ViewModels::IControlVm
{
public:
    // The fake has no descriptor or navigator to return a reference to, so both getters throw. A
    // panel that came to depend on either would end the test with an exception instead of reading
    // a made-up object.
    const IDeviceDescriptorVm& Descriptor() const override { throw std::logic_error("unused"); }
    bool IsAlive() const override { return true; }
    bool Identify() const override { return false; }
    std::array<bool, 2> PsuState() const override { return {}; }
    std::array<bool, 2> PoeState() const override { return {}; }
    std::array<bool, 2> LinkState() const override { return {}; }
    std::int32_t SampleRate() const override { return 0; }
    bool SupportsPresets() const override { return true; }
    bool DesiredExclusiveAccess() const override { return false; }
    void SetDesiredExclusiveAccess(bool) override {}
    void SetPassword(std::string_view) override {}
    // This stays true even while a test drives the panel into a denied state, so the overlay seen
    // there follows from the ConnectionState passed to CheckAccessRights.
    bool IsAccessGranted() const override { return true; }
    std::int32_t FunctionViewId() override { return functionViewId; }
    void SetFunctionViewId(std::int32_t id) override { functionViewId = id; }
    Vt::Device::ViewModels::IControlPanelVm& Navigator() override { throw std::logic_error("unused"); }
    void StartDevice() override {}
    void CloseDevice() override { ++closeDevice; }
    void SendNewPassword(std::string_view) override {}

    // Starts on a page other than the operating function, so a test can tell that the panel wrote
    // OperatingFunction here when it closed.
    std::int32_t functionViewId = ToViewId(ViewType::AudioSettingsFunction);
    int closeDevice = 0;
};

// The overlay state expected in a row of the navigation table. A closed overlay pairs isVisible
// false with ViewType::None, whose id is the 0 that the other tests compare with.
struct Shown
{
    bool isVisible;
    ViewType viewId;
    std::string caption;
};

class ControlPanelVmTest : public ::testing::Test
{
protected:
    Shown Now() const { return {m_vm.IsVisible(), static_cast<ViewType>(m_vm.ViewId()), m_vm.Caption()}; }
    // Calls the view model directly and not through CmdNavigate, so it works whether or not the
    // command can execute.
    void Open(NavigateTo target) { m_vm.NavigateTo(target); }

    // Must be declared before m_vm, which gets it in its constructor and writes to it later.
    // Members are destroyed in reverse order, so the fake outlives the panel.
    FakeControlVm m_control;
    ControlPanelVm m_vm{m_control, nullptr};
};

TEST_F(ControlPanelVmTest, StartsClosedWithTheSettingsCaption)
{
    EXPECT_FALSE(m_vm.IsVisible());
    EXPECT_EQ(m_vm.ViewId(), 0);
    // A closed overlay still has a caption. Closing does not clear it either: the closing rows of
    // NavigationTable keep "Dashboard".
    EXPECT_EQ(m_vm.Caption(), "Settings");
    EXPECT_TRUE(m_vm.CmdNavigate().CanExecute(NavigateTo::Dashboard));
}

// Each target from an open dashboard: what the overlay shows afterwards.
TEST_F(ControlPanelVmTest, NavigationTable)
{
    struct Case
    {
        NavigateTo target;
        // The value DoNavigate returns. In the rows with false, the open dashboard and the
        // function page stay as they were.
        bool handled;
        Shown shown;
        // The function page after the step. Each row starts from the audio page, and the rows that
        // close the overlay or ask for the operating function end on the operating page.
        std::int32_t functionViewId;
    };
    const std::int32_t audio = ToViewId(ViewType::AudioSettingsFunction);
    const std::int32_t operating = ToViewId(ViewType::OperatingFunction);
    const Case cases[] = {
        {NavigateTo::ClosePanel, true, {false, ViewType::None, "Dashboard"}, operating},
        {NavigateTo::Dashboard, true, {false, ViewType::None, "Dashboard"}, operating}, // second time: closes
        {NavigateTo::Settings, false, {true, ViewType::Dashboard, "Dashboard"}, audio},
        {NavigateTo::Configuration, true, {true, ViewType::Configuration, "Configuration"}, audio},
        {NavigateTo::Options, true, {true, ViewType::Options, "Options"}, audio},
        {NavigateTo::Access, true, {true, ViewType::Access, "Access Mode"}, audio},
        {NavigateTo::Presets, true, {true, ViewType::Presets, "Presets"}, audio},
        {NavigateTo::PresetManager, true, {true, ViewType::PresetManager, "Preset Manager"}, audio},
        {NavigateTo::PresetApply, true, {true, ViewType::PresetApply, "Apply Preset"}, audio},
        {NavigateTo::PresetImport, true, {true, ViewType::PresetImport, "Preset Import"}, audio},
        {NavigateTo::OperatingFunction, true, {true, ViewType::Dashboard, "Dashboard"}, operating},
        {NavigateTo::Next, false, {true, ViewType::Dashboard, "Dashboard"}, audio},
        {NavigateTo::Next1, false, {true, ViewType::Dashboard, "Dashboard"}, audio},
        {NavigateTo::Next2, false, {true, ViewType::Dashboard, "Dashboard"}, audio},
        {NavigateTo::Next3, false, {true, ViewType::Dashboard, "Dashboard"}, audio},
        {NavigateTo::Previous,
         true,
         {false, ViewType::None, "Dashboard"},
         operating}, // to the dashboard: closes
    };
    // Each row gets its own fake and panel, so no row depends on where an earlier one ended.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.target));
        FakeControlVm control;
        // The using-declarations take over the constructor and make DoNavigate callable from the
        // test, which needs its bool result.
        struct Panel : ControlPanelVm
        {
            using ControlPanelVm::ControlPanelVm;
            using ControlPanelVm::DoNavigate;
        } vm(control, nullptr);
        vm.NavigateTo(NavigateTo::Dashboard);
        // Every expectation in the table assumes an open dashboard. If that fails, the whole test
        // stops here, as the remaining checks would mean nothing.
        ASSERT_EQ(vm.ViewId(), ToViewId(ViewType::Dashboard));
        // Set after the dashboard is opened, so only the step under test can change it. In the
        // Previous row, for example, it goes from audio to operating.
        control.functionViewId = audio;

        EXPECT_EQ(vm.DoNavigate(static_cast<std::int32_t>(c.target)), c.handled);
        EXPECT_EQ(vm.IsVisible(), c.shown.isVisible);
        EXPECT_EQ(vm.ViewId(), ToViewId(c.shown.viewId));
        EXPECT_EQ(vm.Caption(), c.shown.caption);
        EXPECT_EQ(control.functionViewId, c.functionViewId);
        // True for the Presets page alone: the manager, apply and import boxes do not count as
        // presets.
        EXPECT_EQ(vm.IsPresets(), c.target == NavigateTo::Presets);
    }
}

TEST_F(ControlPanelVmTest, DashboardAndPresetsOpenAndThenClose)
{
    Open(NavigateTo::Dashboard);
    EXPECT_TRUE(m_vm.IsVisible());
    EXPECT_EQ(m_vm.Caption(), "Dashboard");
    // The same target a second time works as a toggle: the first call opens the dashboard, the
    // second one closes it and puts the view id back to 0.
    Open(NavigateTo::Dashboard);
    EXPECT_FALSE(m_vm.IsVisible());
    EXPECT_EQ(m_vm.ViewId(), 0);

    Open(NavigateTo::Presets);
    EXPECT_TRUE(m_vm.IsVisible());
    EXPECT_TRUE(m_vm.IsPresets());
    Open(NavigateTo::Presets);
    EXPECT_FALSE(m_vm.IsVisible());
    // The fake began on the audio page, so this value shows that closing the overlay also leads
    // back to the operating function.
    EXPECT_EQ(m_control.functionViewId, ToViewId(ViewType::OperatingFunction));
}

// The way back follows the page hierarchy: import to manager, manager to presets, apply to
// presets, presets to dashboard. The dashboard was not opened in this test, so the last step
// cannot come from a replay of visited pages.
TEST_F(ControlPanelVmTest, PreviousWalksBackThroughThePresetBoxes)
{
    Open(NavigateTo::Presets);
    Open(NavigateTo::PresetManager);
    Open(NavigateTo::PresetImport);
    Open(NavigateTo::Previous);
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::PresetManager));
    EXPECT_EQ(m_vm.Caption(), "Preset Manager");
    Open(NavigateTo::Previous);
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Presets));
    EXPECT_TRUE(m_vm.IsPresets());
    Open(NavigateTo::PresetApply);
    Open(NavigateTo::Previous);
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Presets));
    Open(NavigateTo::Previous);
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Dashboard));
    // Previous from the presets opens the dashboard and leaves the overlay up, whereas Previous
    // from the dashboard itself closes it.
    EXPECT_TRUE(m_vm.IsVisible());
}

TEST_F(ControlPanelVmTest, CloseDeviceGoesToTheControlViewModel)
{
    m_vm.CmdNavigate().Execute(NavigateTo::CloseDevice);
    m_vm.CmdNavigate().Execute(std::int32_t{1});
    m_vm.CmdNavigate().Execute(std::string("CloseDevice")); // not a target
    // Two of the three calls count: the enum value and the integer 1, which the command takes for
    // the same target. The string is ignored without an exception.
    EXPECT_EQ(m_control.closeDevice, 2);
}

TEST_F(ControlPanelVmTest, AccessStates)
{
    int canExecuteChanges = 0;
    // The subscription has to be kept in a variable for as long as events are to be counted. The
    // lambda holds the counter by reference, so the counter is declared first and outlives it.
    auto sub = m_vm.CmdNavigate().CanExecuteChanged().Subscribe([&] { ++canExecuteChanges; });

    m_vm.CheckAccessRights(ConnectionState::BadPassword);
    EXPECT_TRUE(m_vm.IsVisible());
    EXPECT_EQ(m_vm.Caption(), "Access Restricted");
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Password));
    EXPECT_FALSE(m_vm.CmdNavigate().CanExecute(NavigateTo::Dashboard));
    EXPECT_EQ(canExecuteChanges, 1);

    // A move from one refused state to another changes nothing: the caption does not become
    // "Access Denied" and no further event is raised.
    m_vm.CheckAccessRights(ConnectionState::Locked); // still not granted: stays as it is
    EXPECT_EQ(m_vm.Caption(), "Access Restricted");
    EXPECT_EQ(canExecuteChanges, 1);

    m_vm.CheckAccessRights(ConnectionState::Connected);
    EXPECT_FALSE(m_vm.IsVisible());
    EXPECT_EQ(m_vm.ViewId(), 0);
    // Gaining access closes the overlay in the same way as a user would, including the return from
    // the audio page to the operating function.
    EXPECT_EQ(m_control.functionViewId, ToViewId(ViewType::OperatingFunction));
    EXPECT_TRUE(m_vm.CmdNavigate().CanExecute(NavigateTo::Dashboard));
    EXPECT_EQ(canExecuteChanges, 2);

    for (const auto state : {ConnectionState::Locked, ConnectionState::Disconnected})
    {
        m_vm.CheckAccessRights(state);
        EXPECT_EQ(m_vm.Caption(), "Access Denied");
        EXPECT_EQ(m_vm.Message(), "This device has been locked for exclusive access by another controller");
        EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Message));
        EXPECT_TRUE(m_vm.IsVisible());
        // Access must be granted again before the next state is tried. Otherwise Disconnected
        // would follow Locked, be ignored as still not granted, and the checks would pass on the
        // text left over from Locked.
        m_vm.CheckAccessRights(ConnectionState::Connected);
    }
}

TEST_F(ControlPanelVmTest, WhileAccessIsDeniedOnlyTheCommandIsDisabled)
{
    m_vm.CheckAccessRights(ConnectionState::Locked);
    EXPECT_FALSE(m_vm.CmdNavigate().CanExecute(NavigateTo::Access));
    // The refusal acts on the command's CanExecute. NavigateTo itself does not look at it, so code
    // that calls it directly can still change the page.
    m_vm.NavigateTo(NavigateTo::Access);
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Access));
}

TEST_F(ControlPanelVmTest, OldFirmwareIsShownForGood)
{
    int canExecuteChanges = 0;
    auto sub = m_vm.CmdNavigate().CanExecuteChanged().Subscribe([&] { ++canExecuteChanges; });
    // The first argument is the minimum and the second the device's own version. The hex digits
    // become the parts of the text: 0x1300 reads 1.3.0 and 0x1200 reads 1.2.0.
    m_vm.ShowIncompatibleFirmware(0x1300, 0x1200);
    m_vm.ShowIncompatibleFirmware(0x1300, 0x1200); // asked again on every read of the page
    // Two calls, one event: the second finds the command already disabled.
    EXPECT_EQ(canExecuteChanges, 1);
    EXPECT_EQ(m_vm.Caption(), "Old Firmware");
    EXPECT_EQ(m_vm.Message(), "The device's firmware version is 1.2.0 and the minimum required is 1.3.0. "
                              "Please update the device.");
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Message));
    EXPECT_TRUE(m_vm.IsVisible());
    EXPECT_FALSE(m_vm.CmdNavigate().CanExecute(NavigateTo::Dashboard));
    m_vm.CheckAccessRights(ConnectionState::BadPassword); // the firmware message stays
    // Connected normally closes the overlay and enables the command again. After a firmware
    // message it must do neither, which the next three checks confirm.
    m_vm.CheckAccessRights(ConnectionState::Connected);
    EXPECT_EQ(m_vm.Caption(), "Old Firmware");
    EXPECT_TRUE(m_vm.IsVisible());
    EXPECT_FALSE(m_vm.CmdNavigate().CanExecute(NavigateTo::Dashboard));
}

TEST_F(ControlPanelVmTest, NewFirmwareIsShownForGood)
{
    // Takes no versions, as the message names none. The command ends up disabled here too, so the
    // user cannot navigate away from it.
    m_vm.ShowIncompatibleProtocol();
    EXPECT_EQ(m_vm.Caption(), "New Firmware");
    EXPECT_EQ(
        m_vm.Message(),
        "The device has newer firmware, incompatible with this application. Please update the application.");
    EXPECT_EQ(m_vm.ViewId(), ToViewId(ViewType::Message));
    EXPECT_TRUE(m_vm.IsVisible());
    EXPECT_FALSE(m_vm.CmdNavigate().CanExecute(NavigateTo::Dashboard));
}

} // namespace
