// The maintenance pane's firmware source: what it stores, what it refuses and says.
#include "vt/devicescontrol/viewmodels/impl/MaintenanceSettingsVm.h"

#include "support/MemorySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vt::DevicesControl::ViewModels::Impl::MaintenanceSettingsVm;
using Vt::Lib::AppSettings;

// Gives each test its own settings store in memory and records two things separately: the keys
// written to the settings and the property names the view model announces.
class MaintenanceSettingsVmTest : public ::testing::Test
{
protected:
    // The store has to be replaced before Initialise, which hands out the setter the view model
    // writes through. Both subscriptions come after the view model is built, so the lists hold
    // only what the test itself causes.
    void SetUp() override
    {
        AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        m_setter = &AppSettings::Initialise();
        m_vm = std::make_unique<MaintenanceSettingsVm>(*m_setter);
        m_keys =
            AppSettings::OnChanged().Subscribe([this](const std::string& key) { m_changed.push_back(key); });
        m_names =
            m_vm->PropertyChanged().Subscribe([this](std::string_view name) { m_raised.emplace_back(name); });
    }

    // Points to the setter that Initialise returned by reference; the fixture does not own it.
    AppSettings::ISetter* m_setter = nullptr;
    std::unique_ptr<MaintenanceSettingsVm> m_vm;
    std::vector<std::string> m_changed;
    std::vector<std::string> m_raised;
    Vt::Lib::Subscription m_keys;
    Vt::Lib::Subscription m_names;
};

TEST_F(MaintenanceSettingsVmTest, AWebAddressIsStoredTrimmedAndAnythingElseIsRefusedWithItsReason)
{
    EXPECT_EQ(m_vm->FirmwareBaseUrl(), "");
    EXPECT_TRUE(m_vm->SetFirmwareBaseUrl("")) << "the empty default, left unchanged";

    EXPECT_FALSE(m_vm->SetFirmwareBaseUrl("ftp://fw.example.net/"));
    EXPECT_EQ(m_vm->Refusal(), "Not an http:// or https:// address with a host name");
    // Blank text is refused with a reason of its own, although the empty default was accepted
    // above because it changed nothing.
    EXPECT_FALSE(m_vm->SetFirmwareBaseUrl("  "));
    EXPECT_EQ(m_vm->Refusal(), "Type the address of the firmware folder, beginning with http:// or https://");
    // A refusal writes no key and leaves the stored address as it was.
    EXPECT_TRUE(m_changed.empty());
    EXPECT_EQ(m_vm->FirmwareBaseUrl(), "");

    EXPECT_TRUE(m_vm->SetFirmwareBaseUrl(" https://fw.example.net/Software\n"));
    EXPECT_EQ(m_vm->Refusal(), "");
    EXPECT_EQ(m_vm->FirmwareBaseUrl(), "https://fw.example.net/Software");
    EXPECT_EQ(AppSettings::Get<std::string>("firmwareBaseUrl"), "https://fw.example.net/Software");
    EXPECT_EQ(m_changed, std::vector<std::string>{"firmwareBaseUrl"});
    // Two refusals and the clearing of the reason make three announcements, and the new address
    // follows them. Accepting the unchanged empty text announced nothing.
    EXPECT_EQ(m_raised, (std::vector<std::string>{"Refusal", "Refusal", "Refusal", "FirmwareBaseUrl"}));

    // The same folder again writes nothing, so nothing is read again.
    EXPECT_TRUE(m_vm->SetFirmwareBaseUrl("https://fw.example.net/Software "));
    // The text is trimmed before it is compared, so a trailing space does not make it a new
    // address.
    EXPECT_EQ(m_changed.size(), 1u);
}

TEST_F(MaintenanceSettingsVmTest, AStoredFolderSurvivesTheViewModel)
{
    ASSERT_TRUE(m_vm->SetFirmwareBaseUrl("http://10.0.0.5/fw"));
    // The second view model shares only the settings with the first, so the address it shows must
    // have come from there.
    m_vm = std::make_unique<MaintenanceSettingsVm>(*m_setter);
    EXPECT_EQ(m_vm->FirmwareBaseUrl(), "http://10.0.0.5/fw");
}

} // namespace
