// The Orvik panel's boxes over the real view models on the simulated Orvik: the dashboard's
// lamps following the unit, the page chooser both ways, and the options stored one click at a
// time.
#include "OrvikPanelFixture.h"
#include "devices/orvik/views/ConfigBox.h"
#include "devices/orvik/views/DashboardBox.h"
#include "devices/orvik/views/OptionsBox.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/models/protocol/raw/UnitReport.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::Views::DashboardBox;
using UnitFlags = Vt::Device::Models::Protocol::Raw::UnitReport;

class OrvikBoxesTest : public OrvikPanelFixture
{
protected:
    void Run()
    {
        // The condition holds from the start and the time is 0, so this waits for no particular
        // state. qWait(0) then gives Qt's event loop a turn, so that posted events reach the
        // widgets before a test looks at them.
        PumpUntil([] { return true; }, std::chrono::milliseconds(0));
        QTest::qWait(0);
    }
};

TEST_F(OrvikBoxesTest, TheLampsFollowTheUnitTheFifthShowingTheSecondSupplyAndTheSixthTheFirst)
{
    OpenPanel();
    DashboardBox box(*m_controlVm);
    box.show();
    const struct
    {
        std::uint32_t flags;
        std::array<bool, 6> lamps; // link 1, 2, PoE 1, 2, then supply 2 and supply 1
    } rows[] = {
        {UnitFlags::Link0 | UnitFlags::Psu0, {true, false, false, false, false, true}},
        {UnitFlags::Link0 | UnitFlags::Psu1, {true, false, false, false, true, false}},
        {UnitFlags::Link0 | UnitFlags::Link1 | UnitFlags::Poe1 | UnitFlags::Psu0 | UnitFlags::Psu1,
         {true, true, false, true, true, true}},
        {UnitFlags::Link0 | UnitFlags::Poe0, {true, false, true, false, false, false}},
    };
    for (const auto& row : rows)
    {
        // Read, changed and written back whole, so the unit's settings other than the flags keep
        // their values.
        auto unit = m_sim->UnitSettings();
        unit.flags = row.flags;
        m_sim->SetUnitSettings(unit);
        // The six lamps must match together, and as neighbouring rows differ, the pattern left by
        // the row before does not pass. The first two rows swap the supply flags alone: Psu0
        // lights lamp 5, Psu1 lamp 4.
        const auto shown = [&]
        {
            for (std::size_t i = 0; i < 6; ++i)
                if (DashboardBox::IsLampOk(box.Lamp(i)) != row.lamps[i])
                    return false;
            return true;
        };
        EXPECT_TRUE(StatusUntil(shown)) << "flags " << row.flags;
    }
}

TEST_F(OrvikBoxesTest, TheConfigurationBoxListsThePagesThePanelMakesAndFollowsThePageShown)
{
    OpenPanel();
    Devices::Orvik::Views::ConfigBox box(*m_controlVm);
    box.show();
    Run();
    const auto radios = box.Group().Radios();
    const auto pages = Devices::Orvik::Views::ViewFactory::Pages();
    // Fatal, since the radios are indexed by page below. The two extra radios follow the factory's
    // pages, at size() and size() + 1.
    ASSERT_EQ(radios.size(), pages.size() + 2);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(radios[i]->text(), pages[i].label);
    EXPECT_EQ(radios[pages.size()]->text(), QStringLiteral("Audio Settings"));
    EXPECT_EQ(radios[pages.size() + 1]->text(), QStringLiteral("Dante Channel Names"));

    // Every radio's page is one the panel makes.
    for (const auto& page : pages)
        EXPECT_NE(View(page.viewId), nullptr) << page.label.toStdString();

    // A click writes the page's id; a page chosen elsewhere checks its radio.
    QRadioButton* audio = radios[pages.size()];
    // Clicked near the left edge: a radio button reacts on its indicator and text, and in a wide
    // row its centre can lie outside them.
    QTest::mouseClick(audio, Qt::LeftButton, {}, QPoint(8, audio->height() / 2));
    Run();
    EXPECT_EQ(m_controlVm->FunctionViewId(), 13);
    // Set on the view model without a click. Id 14 is the page of the last radio, and checking
    // that one unchecks Audio Settings, id 13.
    m_controlVm->SetFunctionViewId(14);
    Run();
    EXPECT_TRUE(radios[pages.size() + 1]->isChecked());
    EXPECT_FALSE(audio->isChecked());
}

TEST_F(OrvikBoxesTest, AnOptionCannotBeClickedAgainWhileItIsStored)
{
    OpenPanel();
    auto& options = m_controlVm->DisplayOptionsVm();
    Devices::Orvik::Views::OptionsBox box(options, m_controlVm->ControlPanelVm());
    box.show();
    Run();
    const struct
    {
        QCheckBox* box;
        std::function<bool()> option;
    } rows[] = {
        {&box.ChannelNamesBox(), [&] { return options.DisplayChannelNames(); }},
        {&box.MixerMetersBox(), [&] { return options.DisplayMixerMeters(); }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.box->objectName().toStdString());
        EXPECT_TRUE(row.box->isChecked()) << "a new device shows both";
        // Held before the click, so the store is still pending while the box is checked for being
        // disabled. A held store already counts in stores.
        m_storage->holdStores = true;
        const int stores = m_storage->stores;
        QTest::mouseClick(row.box, Qt::LeftButton);
        Run();
        EXPECT_FALSE(row.box->isEnabled());
        // The option changes in memory at once, before its store has finished.
        EXPECT_FALSE(row.option());
        QTest::mouseClick(row.box, Qt::LeftButton);
        Run();
        EXPECT_FALSE(row.option()) << "the second click did nothing";
        EXPECT_EQ(m_storage->stores, stores + 1);

        m_storage->ReleaseStores();
        Run();
        EXPECT_TRUE(row.box->isEnabled());
        EXPECT_FALSE(row.box->isChecked());

        // A store that fails leaves the box usable and the choice in memory.
        m_storage->holdStores = false;
        // The hold is taken off first, so that this store fails at once and does not stay pending.
        // The click turns the option back on, and the failure does not undo it.
        m_storage->failStores = true;
        QTest::mouseClick(row.box, Qt::LeftButton);
        Run();
        EXPECT_TRUE(row.box->isEnabled());
        EXPECT_TRUE(row.box->isChecked());
        EXPECT_TRUE(row.option());
        // Reset so that the next row's first store can succeed once it is released.
        m_storage->failStores = false;
    }
}

} // namespace
} // namespace OrvikViewTests
