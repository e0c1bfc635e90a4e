// The Orvik's pot ranges and button modes page and button relations page over real view models
// on the simulated Orvik: what a user's click sends, what the device's reports show (and never
// send back), the lamps of the relations, the restores and the pictures at 100 % and 200 %.
#include "OrvikPanelFixture.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/views/ConfigBox.h"
#include "devices/orvik/views/buttonlinks/Function.h"
#include "devices/orvik/views/buttonmodes/Function.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::ViewModels::ToViewId;
using Devices::Orvik::ViewModels::ViewType;
using TestSupport::SimulatedDevice;
namespace Views = Devices::Orvik::Views;

// The user picks entry index of a list, as a click in its pop-up does.
void Pick(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    emit list.activated(index);
}

// A click on a cluster where it shows a picture (not a control).
void Tap(QWidget& frame, QWidget& at)
{
    QTest::mouseClick(&frame, Qt::LeftButton, {}, at.geometry().center());
}

// The restore-defaults command with its parts mask.
Bytes RestoreCommand(std::uint8_t parts)
{
    return {0x80, 0, 0, 0, parts, 0, 0, 0};
}

// Lit in the fill and ring of the theme's keys, or (null keys) dark.
void ExpectLamp(const Vt::Controls::MultimodeButton& lamp, const char* fill, const char* ring,
                const std::string& which)
{
    if (!fill)
    {
        EXPECT_FALSE(lamp.LedState()) << which;
        return;
    }
    const auto& theme = Vt::Controls::Theme::Application();
    EXPECT_TRUE(lamp.LedState()) << which;
    EXPECT_EQ(lamp.LedBrush().color(), theme.Color(QString::fromLatin1(fill))) << which << " " << fill;
    EXPECT_EQ(lamp.LedStrokeBrush().color(), theme.Color(QString::fromLatin1(ring))) << which << " " << ring;
}

class OrvikButtonPagesTest : public OrvikPanelFixture
{
protected:
    // The page of that id, made by the panel's view factory and shown.
    template <typename TPage> std::unique_ptr<TPage> Open(ViewType type)
    {
        OpenPanel();
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        std::unique_ptr<TPage> page(dynamic_cast<TPage*>(m_views->CreateView(ToViewId(type))));
        EXPECT_NE(page, nullptr);
        if (!page)
            return page;
        Vt::Controls::Theme::Application().ApplyTo(*qApp);
        page->resize(1100, 760);
        page->show();
        QTest::qWait(0);
        m_seen = Commands();
        return page;
    }

    // The next count commands the device takes.
    std::vector<Bytes> Taken(std::size_t count)
    {
        std::vector<Bytes> taken;
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_seen + count))
            return taken;
        const auto received = m_sim->Received(SimulatedDevice::OpSetControl);
        for (std::size_t i = m_seen; i < received.size(); ++i)
            taken.push_back(received[i].payload);
        m_seen = received.size();
        return taken;
    }

    // The firmware's report of that type changed on the device, then shown once a status
    // brings it.
    bool DeviceChanges(std::uint8_t type, const std::function<void(OrvikFirmware&)>& change,
                       const std::function<bool()>& shown)
    {
        Firmware(change);
        m_sim->BumpGeneration(type);
        return StatusUntil(shown);
    }

    std::size_t m_seen = 0;
};

TEST_F(OrvikButtonPagesTest, TheConfigurationBoxOffersBothPages)
{
    OpenPanel();
    auto config = View(Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::Configuration),
                       &m_controlVm->ControlPanelVm());
    auto* box = dynamic_cast<Views::ConfigBox*>(config.get());
    ASSERT_NE(box, nullptr);
    QStringList labels;
    for (QRadioButton* radio : box->Group().Radios())
        labels << radio->text();
    for (const char* page : {"Pot Ranges and Button Modes", "Button Relations"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(page)))
            << page << ": " << labels.join(", ").toStdString();
}

TEST_F(OrvikButtonPagesTest, ButtonModesSendTheUsersChoicesAndShowTheDevicesValues)
{
    m_firmware->buttonModes[23] = 3;
    m_firmware->potSettings[8] = 0x01;
    auto page = Open<Views::ButtonModes::Function>(ViewType::ButtonModesFunction);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Devices::Orvik::ViewModels::ButtonModes::Impl::FunctionVm>(
                  m_controlVm->Function()),
              nullptr)
        << "the page is the panel's current function";
    ASSERT_EQ(page->Voices().size(), 3u);
    ASSERT_EQ(page->Voices()[2]->Clusters().size(), 8u);
    auto& a1 = *page->Voices()[0]->Clusters()[0];
    auto& b1 = *page->Voices()[1]->Clusters()[0];
    auto& c8 = *page->Voices()[2]->Clusters()[7];
    EXPECT_EQ(c8.Button().text(), QStringLiteral("C8"));
    EXPECT_EQ(c8.ModeList().currentIndex(), 3) << "the device's mode on load";
    EXPECT_TRUE(b1.RangeSwitch().isChecked());
    EXPECT_EQ(a1.ModeList().currentIndex(), 0);
    TestSupport::ExpectNothingClipped(*page);
    TestSupport::ExpectDark(TestSupport::Grab(*page, QStringLiteral("orvik-buttonmodes")));

    Pick(c8.ModeList(), 5);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{{11, 23, 5, 0}}));
    QTest::mouseClick(&b1.RangeSwitch(), Qt::LeftButton);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{{12, 8, 0, 0}}));
    Pick(c8.ModeList(), 5); // shown already: nothing goes out

    // The device's own changes, one a mode no entry names: shown, nothing sent back.
    auto& a3 = *page->Voices()[0]->Clusters()[2];
    ASSERT_TRUE(DeviceChanges(
        30, [](OrvikFirmware& f) { f.buttonModes[0] = 6; },
        [&] { return a1.ModeList().currentIndex() == -1; }));
    ASSERT_TRUE(DeviceChanges(
        5, [](OrvikFirmware& f) { f.potSettings[2] = 0x01; }, [&] { return a3.RangeSwitch().isChecked(); }));
    Pick(page->Voices()[0]->Clusters()[1]->ModeList(), 1);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{{11, 1, 1, 0}})) << "the first command since the user's last";
    Pick(a1.ModeList(), 2);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{{11, 0, 2, 0}})) << "a mode picked over the unnamed one";

    // The restore: both boxes clear on opening; ranges first, then modes.
    page->CheckBoxModes().setChecked(true);
    QTest::mouseClick(&page->RestoreButton(), Qt::LeftButton);
    EXPECT_TRUE(page->RestoreFlyout().IsOpen());
    EXPECT_FALSE(page->CheckBoxModes().isChecked());
    EXPECT_FALSE(page->ConfirmButton().isEnabled());
    page->CheckBoxRanges().setChecked(true);
    EXPECT_TRUE(page->ConfirmButton().isEnabled());
    page->CheckBoxModes().setChecked(true);
    TestSupport::Grab(page->RestoreFlyout(), QStringLiteral("orvik-buttonmodes-restore"));
    QTest::mouseClick(&page->ConfirmButton(), Qt::LeftButton);
    EXPECT_EQ(Taken(2), (std::vector<Bytes>{RestoreCommand(8), RestoreCommand(32)}));
    EXPECT_FALSE(page->RestoreFlyout().IsOpen());
}

TEST_F(OrvikButtonPagesTest, TheTappedButtonControlsAndTheOthersShowAndSendTheirLinkToIt)
{
    // A1 controls A2 to A5, one of each link; A6 controls A8.
    for (std::uint8_t k = 1; k <= 4; ++k)
        m_firmware->links[k] = k;
    m_firmware->links[5 * 24 + 7] = 1;
    auto page = Open<Views::ButtonLinks::Function>(ViewType::ButtonLinksFunction);
    ASSERT_NE(page, nullptr);
    const auto cell = [&](std::size_t k) -> Views::ButtonLinks::ControlCluster&
    { return *page->Voices()[k / 8]->Clusters()[k % 8]; };

    // Nothing controlling: a button with links of its own is lit light grey.
    EXPECT_EQ(cell(0).HintText().text(), QStringLiteral("Click to select"));
    EXPECT_FALSE(cell(1).LinkList().isVisibleTo(page.get()));
    ExpectLamp(cell(0).Button(), "brushLightGray", "brushGray", "A1 idle");
    ExpectLamp(cell(6).Button(), nullptr, nullptr, "A7 idle");

    Tap(cell(0), cell(0).Pot());
    EXPECT_EQ(m_orvik->DeviceState().ButtonLinksState().MasterButtonNum(), 0);
    EXPECT_EQ(cell(0).HintText().text(), QStringLiteral("Controlling button"));
    EXPECT_FALSE(cell(0).LinkList().isVisibleTo(page.get()));
    for (std::size_t k = 1; k < 24; ++k)
    {
        EXPECT_TRUE(cell(k).LinkList().isVisibleTo(page.get())) << k;
        EXPECT_FALSE(cell(k).HintText().isVisibleTo(page.get())) << k;
    }
    EXPECT_EQ(cell(3).LinkList().currentIndex(), 3) << "the device's link of A1 to A4";
    const struct
    {
        std::size_t button;
        const char* fill;
        const char* ring;
    } lamps[] = {
        {0, "brushWhite", "brushFuchsia"},
        {1, "brushYellow", "brushBlack"},
        {2, "brushBlack", "brushYellow"},
        {3, "brushBlack", "brushBlack"},
        {4, "brushBlack", "brushWhite"},
        {5, "brushLightGray", "brushGray"}, // follows with no link, has links of its own
        {6, nullptr, nullptr},
    };
    for (const auto& lamp : lamps)
        ExpectLamp(cell(lamp.button).Button(), lamp.fill, lamp.ring,
                   cell(lamp.button).Button().text().toStdString());
    TestSupport::ExpectNothingClipped(*page);
    TestSupport::ExpectDark(TestSupport::Grab(*page, QStringLiteral("orvik-buttonlinks")));

    Pick(cell(8).LinkList(), 3);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{{13, 0, 8, 3}}));
    ExpectLamp(cell(8).Button(), "brushBlack", "brushBlack", "B1 off");
    Pick(cell(8).LinkList(), 3); // shown already: nothing goes out

    // The device's own change of a link: shown, nothing sent back.
    ASSERT_TRUE(DeviceChanges(
        31, [](OrvikFirmware& f) { f.links[9] = 4; },
        [&] { return cell(9).LinkList().currentIndex() == 4; }));
    Pick(cell(10).LinkList(), 2);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{{13, 0, 10, 2}})) << "the first command since the user's last";

    // Tapped again, nothing controls.
    Tap(cell(0), cell(0).Pot());
    EXPECT_EQ(m_orvik->DeviceState().ButtonLinksState().MasterButtonNum(), -1);
    for (std::size_t k = 0; k < 24; ++k)
    {
        EXPECT_EQ(cell(k).HintText().text(), QStringLiteral("Click to select")) << k;
        EXPECT_FALSE(cell(k).LinkList().isVisibleTo(page.get())) << k;
    }

    auto* flyout = page->RestoreFlyout();
    ASSERT_NE(flyout, nullptr);
    flyout->CheckBox()->setChecked(true);
    QTest::mouseClick(flyout->RestoreButton(), Qt::LeftButton);
    EXPECT_FALSE(flyout->CheckBox()->isChecked()) << "opening clears the box";
    EXPECT_FALSE(flyout->Button()->isEnabled());
    flyout->CheckBox()->setChecked(true);
    QTest::mouseClick(flyout->Button(), Qt::LeftButton);
    EXPECT_EQ(Taken(1), (std::vector<Bytes>{RestoreCommand(64)}));
    EXPECT_FALSE(flyout->IsOpen());
}

} // namespace
} // namespace OrvikViewTests
