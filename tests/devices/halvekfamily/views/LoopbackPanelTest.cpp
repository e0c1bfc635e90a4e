// The operation page of each model over a simulated station on loopback, as a user works it:
// the Me button pressed and released, the role changed on the station, the mic gain typed into
// the panel's pot; the bytes the station receives and the title it brings back.
#include "HalvekLoopbackPageFixture.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/MicInput.h"
#include "devices/halvekfamily/views/operation/TalkOutput.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Utils.h"
#include "vt/controls/ViewGrid.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{

using namespace HalvekTests;
namespace Views = Family::Views::Operation;
using TestSupport::SimulatedDevice;

template <typename TModel> class HalvekLoopbackPanelTest : public HalvekLoopbackPageFixture<TModel>
{
protected:
    Views::Function& ShowPage() { return this->ShowPageOfWidth(1100); }
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekLoopbackPanelTest, Models);

TYPED_TEST(HalvekLoopbackPanelTest, TheMeButtonTheRoleTitleAndTheMicGainGoOverTheNetwork)
{
    this->OpenStation();
    auto& page = this->ShowPage();
    ASSERT_TRUE(this->PumpUntil([&] { return page.RoleTitleText().text() == "Team 3, Player 2"; }))
        << page.RoleTitleText().text().toStdString();
    auto* talk = dynamic_cast<Views::TalkOutput*>(page.Grid().Views().at(2)->Element());
    auto* mic = dynamic_cast<Views::MicInput*>(page.Grid().Views().at(4)->Element());
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(mic, nullptr);
    const std::size_t before = this->m_sim->CountReceived(SimulatedDevice::OpSetControl);

    // Me pressed and released.
    QTest::mousePress(&talk->MeButton(), Qt::LeftButton);
    ASSERT_TRUE(this->m_sim->WaitForReceived(SimulatedDevice::OpSetControl, before + 1));
    QTest::mouseRelease(&talk->MeButton(), Qt::LeftButton);
    ASSERT_TRUE(this->m_sim->WaitForReceived(SimulatedDevice::OpSetControl, before + 2));
    EXPECT_EQ(this->CommandsAfter(before), (std::vector<Bytes>{{18, 0, 1, 0}, {18, 0, 0, 0}}));

    // The station is made a coach of its team: the page's title follows.
    this->Firmware([](HalvekFirmware& unit) { unit.logicFlags = 1; });
    this->m_sim->BumpGeneration(6);
    ASSERT_TRUE(this->SyncAll());
    ASSERT_TRUE(this->PumpUntil([&] { return page.RoleTitleText().text() == "Coach 3"; }))
        << page.RoleTitleText().text().toStdString();

    // A gain of 30 dB typed into the mic pot: index 38.
    auto* edit = Vt::Controls::Utils::FindChild<QLineEdit>(
        &mic->GainPot(), QString::fromLatin1(Vt::Controls::PotControl::PART_ValueEdit));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("30"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(this->m_sim->WaitForReceived(SimulatedDevice::OpSetControl, before + 3));
    EXPECT_EQ(this->CommandsAfter(before + 2), (std::vector<Bytes>{{5, 38, 0, 0}}));
    ASSERT_TRUE(this->SyncAll());
    std::uint8_t gain = 0;
    this->Firmware([&](HalvekFirmware& unit) { gain = unit.gains[0]; });
    EXPECT_EQ(gain, 38);
    EXPECT_EQ(mic->GainPot().Value(), 38);
}

} // namespace
