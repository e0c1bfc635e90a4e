// The settings panels and pages of each model over a simulated station on loopback, as a user
// works them: on each one change of the user's reaches the station as its bytes, and one change
// made on the station comes back.
#include "HalvekLoopbackPageFixture.h"
#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "devices/halvekfamily/views/devicesettings/Function.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/GameSettings.h"
#include "devices/halvekfamily/views/operation/HpOutput.h"
#include "devices/halvekfamily/views/operation/HpSettings.h"
#include "devices/halvekfamily/views/operation/MixChannel.h"
#include "devices/halvekfamily/views/operation/TalkOutSettings.h"
#include "devices/halvekfamily/views/operation/TeamSettings.h"
#include "devices/halvekfamily/views/rolesettings/Function.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/StackPanel.h"
#include "vt/controls/ViewGrid.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace
{

using namespace HalvekTests;
namespace Views = Family::Views::Operation;
using Family::Types::EncoderId;
using TestSupport::SimulatedDevice;

template <typename TModel> class HalvekSettingsLoopbackTest : public HalvekLoopbackPageFixture<TModel>
{
protected:
    Views::Function& ShowPage() { return this->ShowPageOfWidth(1400); }
    template <typename TView> TView* Slot(std::size_t slot)
    {
        return dynamic_cast<TView*>(
            static_cast<Views::Function&>(*this->m_page).Grid().Views().at(slot)->Element());
    }
    // The pot turned to a value by the user; waits for the one command it sends.
    std::vector<Bytes> Turn(Vt::Controls::PotControl& pot, std::int32_t value)
    {
        const std::size_t before = this->m_sim->CountReceived(SimulatedDevice::OpSetControl);
        pot.OnValueChanged.Raise(pot.Id(), value);
        return Sent(before, 1);
    }
    std::vector<Bytes> Click(QAbstractButton& button, std::size_t count = 1)
    {
        const std::size_t before = this->m_sim->CountReceived(SimulatedDevice::OpSetControl);
        button.click();
        return Sent(before, count);
    }
    std::vector<Bytes> Sent(std::size_t before, std::size_t count)
    {
        EXPECT_TRUE(this->m_sim->WaitForReceived(SimulatedDevice::OpSetControl, before + count));
        return this->CommandsAfter(before);
    }
    // A change made on the station: its report announced again, then the panel waited for.
    bool OnStation(std::uint8_t report, const std::function<void(HalvekFirmware&)>& change,
                   const std::function<bool()> shown)
    {
        this->Firmware(change);
        this->m_sim->BumpGeneration(report);
        return this->SyncAll() && this->PumpUntil(shown);
    }
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekSettingsLoopbackTest, Models);

TYPED_TEST(HalvekSettingsLoopbackTest, EachSettingsPanelSendsTheUsersChangeAndShowsTheStations)
{
    this->OpenStation();
    auto& page = this->ShowPage();
    auto* pageVm =
        dynamic_cast<Family::ViewModels::Operation::IFunctionVm*>(this->m_controlVm->Function().get());
    ASSERT_NE(pageVm, nullptr);
    const bool isMx = TypeParam::Defs::Layout.hasUsbEther;
    (void)page;

    // Headphone output: a pot typed, a lock clicked; the station's headset routing comes back.
    auto* hp = this->template Slot<Views::HpOutput>(3);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(this->Turn(hp->VolumePot(EncoderId::Team), 55), (std::vector<Bytes>{{13, 1, 55, 0}}));
    EXPECT_EQ(this->Click(hp->LockBox(EncoderId::Me)), (std::vector<Bytes>{{23, isMx ? 0x04 : 0x07, 0, 0}}));
    EXPECT_TRUE(this->OnStation(
        5, [](HalvekFirmware& unit) { unit.hpFlags = 0x01; },
        [hp] { return hp->Caption().toString() == QStringLiteral("Headset Mix"); }));

    // Headphone settings: the swap; the station's headphone volume.
    QTest::mouseClick(&hp->SettingsButton(), Qt::LeftButton);
    QTest::qWait(0);
    auto* settings = this->template Slot<Views::HpSettings>(3);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(this->Click(settings->SwapBox()), (std::vector<Bytes>{{27, 0, 1, 0}}));
    EXPECT_TRUE(this->OnStation(
        5, [](HalvekFirmware& unit) { unit.hpVolume = 77; },
        [settings] { return settings->HpVolume().Value() == 77; }));
    QTest::mouseClick(&settings->CloseButton(), Qt::LeftButton);
    QTest::qWait(0);

    // Game mix: the USB source; the station's Toslink comes back with its strip.
    pageVm->OpenGameMix();
    QTest::qWait(0);
    auto* game = this->template Slot<Views::GameSettings>(0);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(this->Click(*game->Sources().Radios().at(2)), (std::vector<Bytes>{{9, 2, 0, 0}}));
    EXPECT_TRUE(this->OnStation(
        4,
        [](HalvekFirmware& unit) { unit.systemFlags = static_cast<std::uint16_t>(unit.systemFlags & ~0x38); },
        [game]
        {
            return game->Strips().ChildCount() == 1 &&
                   dynamic_cast<Views::MixChannel&>(*game->Strips().ChildAt(0)).ViewModel().Label() ==
                       "Toslink";
        }));

    // Team mix: the first strip's volume on the Team bus; the station's value for it comes back.
    pageVm->OpenTeamMix();
    QTest::qWait(0);
    auto* team = this->template Slot<Views::TeamSettings>(1);
    ASSERT_NE(team, nullptr);
    auto& strip = dynamic_cast<Views::MixChannel&>(*team->Strips().ChildAt(0));
    const std::uint8_t input = isMx ? 5 : 9; // USB2, the game pair
    EXPECT_EQ(this->Turn(strip.VolumePot(), 40), (std::vector<Bytes>{{15, 0, input, 40}}));
    EXPECT_TRUE(this->OnStation(
        8, [&](HalvekFirmware& unit) { unit.Volume(unit.role(), 0, input) = 65; },
        [&strip] { return strip.VolumePot().Value() == 65; }));

    // Talk settings: the Me button's mode; the station's mode shows at once on the Halvek, at the
    // next showing on the HalvekMx.
    pageVm->OpenTalkSettings();
    QTest::qWait(0);
    auto* talk = this->template Slot<Views::TalkOutSettings>(2);
    ASSERT_NE(talk, nullptr);
    const std::size_t before = this->m_sim->CountReceived(SimulatedDevice::OpSetControl);
    talk->MeModes().setCurrentIndex(2);
    EXPECT_EQ(this->Sent(before, 1), (std::vector<Bytes>{{19, 0, 2, 0}}));
    this->Firmware([](HalvekFirmware& unit) { unit.buttonModes = 0x13; });
    this->m_sim->BumpGeneration(6);
    ASSERT_TRUE(this->SyncAll());
    if (isMx)
    {
        pageVm->CloseSettings();
        pageVm->OpenTalkSettings();
        QTest::qWait(0);
        talk = this->template Slot<Views::TalkOutSettings>(2);
        ASSERT_NE(talk, nullptr);
    }
    EXPECT_TRUE(this->PumpUntil([&talk] { return talk->MeModes().currentIndex() == 3; }));
}

TYPED_TEST(HalvekSettingsLoopbackTest, TheRoleAndDeviceSettingsPagesSendTheUsersChoiceAndShowTheStations)
{
    this->OpenStation();
    this->ShowPage();
    auto showPage = [this](Family::ViewModels::ViewType type)
    {
        this->m_page.reset(this->m_views->CreateView(static_cast<std::int32_t>(type)));
        this->m_page->resize(800, 500);
        this->m_page->show();
        QTest::qWait(0);
        return this->m_page.get();
    };

    // The team list's entry 7 is team 6 on the station; a player number set there comes back.
    auto* role = dynamic_cast<Family::Views::RoleSettings::Function*>(
        showPage(Family::ViewModels::ViewType::RoleSettings));
    ASSERT_NE(role, nullptr);
    const std::size_t before = this->m_sim->CountReceived(SimulatedDevice::OpSetControl);
    role->TeamList().setCurrentIndex(6);
    EXPECT_EQ(this->Sent(before, 1), (std::vector<Bytes>{{22, 6, 0, 0}}));
    EXPECT_TRUE(this->OnStation(
        6, [](HalvekFirmware& unit) { unit.ids = 0x64; },
        [role] { return role->PlayerList().currentIndex() == 4; }));

    if (!TypeParam::Defs::Layout.hasUsbEther)
        return;
    // The HalvekMx's USB-Ethernet switched off; switched off on the station, shown at the next showing.
    auto* device = dynamic_cast<Family::Views::DeviceSettings::Function*>(
        showPage(Family::ViewModels::ViewType::DeviceSettings));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->UsbEtherSwitch().isChecked());
    EXPECT_EQ(this->Click(device->UsbEtherSwitch()), (std::vector<Bytes>{{28, 0, 0, 0}}));
    this->Click(device->UsbEtherSwitch());
    this->Firmware([](HalvekFirmware& unit)
                   { unit.systemFlags = static_cast<std::uint16_t>(unit.systemFlags | 0x200); });
    this->m_sim->BumpGeneration(4);
    ASSERT_TRUE(this->SyncAll());
    ASSERT_TRUE(this->PumpUntil(
        [this]
        {
            return this->device->DeviceState().SystemState().UsbEtherEnable() ==
                   Vt::Device::Types::EnableState::Disabled;
        }));
    device = dynamic_cast<Family::Views::DeviceSettings::Function*>(
        showPage(Family::ViewModels::ViewType::DeviceSettings));
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->UsbEtherSwitch().isChecked()) << "bit 9 set: off";
}

} // namespace
