// The group control page's device list: the remembered product choice, rows that mirror the
// discovery list, the slave and master choices of all rows, and the texts it shows.
#include "GroupFixture.h"
#include "vt/groupcontrol/viewmodels/Presentation.h"

#include <gtest/gtest.h>

namespace
{

using GroupTest::cTarnA;
using GroupTest::cTarnB;
using Vt::GroupControl::Models::SlaveDeviceState;
using Vt::GroupControl::Models::SlaveUpdateState;
namespace Presentation = Vt::GroupControl::ViewModels::Presentation;

using DeviceSelectorVmTest = GroupTest::GroupFixture;

// The tests check the selector as the link between the shared discovery list and the page's rows.
// Devices come in through Found, before or after Build, and the chosen product decides which of
// them get a row. Ticks and master choices go from the rows to the manager, and a change of
// product, a changed filter or leaving the page must undo them. The chosen product outlives the
// view models, so the fixture makes the selector forget it before and after each test. The last
// test needs no view models and checks the presentation functions alone.
TEST_F(DeviceSelectorVmTest, TheFirstVisitChoosesTheFirstProductAndLaterVisitsTheLastChosen)
{
    Found(0xA1, "A");
    Build();
    EXPECT_EQ(Selector().ProductId(), products.ProductInfos().front()->ProductId());
    EXPECT_EQ(discovery.DeviceFiltering(), Vt::Discovery::ViewModels::DeviceFiltering::ByType);
    // The device found is a cTarnA, which is not the first product of the table, so it has no row
    // until that product is chosen.
    EXPECT_EQ(Selector().FilteredDevices().Count(), 0u);
    Selector().SetProductId(cTarnA);
    EXPECT_EQ(Selector().FilteredDevices().Count(), 1u);

    // The next visit (another page changed the shared list's filter meanwhile).
    Selector().OnViewUnloaded();
    vms.reset();
    // The new selector has to set its own product on the shared list again, or it would show the
    // rows of cTarnB.
    discovery.SetTypeFilter(cTarnB);
    Build();
    EXPECT_EQ(Selector().ProductId(), cTarnA);
    ASSERT_EQ(Selector().FilteredDevices().Count(), 1u);
    EXPECT_EQ(Row(0)->DeviceDescriptor()->FriendlyName(), "A");
}

TEST_F(DeviceSelectorVmTest, AnEmptyProductTableLeavesNoProductAndNoRows)
{
    // Must come before Build, which hands the table to the view models. Product id 0 then stands
    // for no choice, and the device found gets no row.
    products = TestSupport::StubProductManager(TestSupport::StubProductManager::Catalogue::Empty);
    Found(0xA1, "A");
    Build();
    EXPECT_EQ(Selector().ProductId(), 0u);
    EXPECT_EQ(Selector().FilteredDevices().Count(), 0u);
}

TEST_F(DeviceSelectorVmTest, TheRowsMirrorTheListAndASecondLoadListsEachDeviceOnce)
{
    Build();
    Selector().SetProductId(cTarnA);
    // Found after Build, so the rows are added while the view is loaded. They keep the order of
    // arrival, B before A, and the cTarnB device gets none.
    Found(0xA2, "B");
    Found(0xA1, "A");
    Found(0xB1, "Other", cTarnB);
    ASSERT_EQ(Selector().FilteredDevices().Count(), 2u);
    EXPECT_EQ(Row(0)->DeviceDescriptor()->FriendlyName(), "B");
    Selector().OnViewUnloaded();
    // Loading again fills the rows afresh: 2 and not 4. The descriptors are compared as well,
    // because one device listed twice would also give 2.
    Selector().OnViewLoaded();
    ASSERT_EQ(Selector().FilteredDevices().Count(), 2u);
    EXPECT_NE(Row(0)->DeviceDescriptor(), Row(1)->DeviceDescriptor());
}

TEST_F(DeviceSelectorVmTest, ChoosingAnotherProductClosesTheMasterAndEverySlave)
{
    auto master = Found(0xA1, "A");
    auto slave = Found(0xA2, "B");
    Build();
    Selector().SetProductId(cTarnA);
    OpenMaster(0);
    Row(1)->SetIsSlave(true);
    EXPECT_TRUE(slave->IsProtected());

    // Closing has to reach the descriptors too: the master is deselected and the slave loses its
    // protection. No cTarnB device was found, so the list is empty afterwards.
    Selector().SetProductId(cTarnB);
    EXPECT_FALSE(Manager().IsMasterOpen());
    EXPECT_EQ(Manager().NumSelectedSlaves(), 0u);
    EXPECT_FALSE(master->IsSelected());
    EXPECT_FALSE(slave->IsProtected());
    EXPECT_FALSE(DeviceOf(0xA2).running);
    EXPECT_EQ(Selector().FilteredDevices().Count(), 0u);
}

TEST_F(DeviceSelectorVmTest, OpenAllSkipsTheMasterAndARowWithoutDeviceModelStaysUnticked)
{
    Found(0xA1, "A");
    auto noModel = Found(0xA2, "B");
    Found(0xA3, "C");
    Build();
    Selector().SetProductId(cTarnA);
    OpenMaster(0);
    // The capture copies the old maker before the new one is assigned, so inner calls the
    // fixture's function and not itself. For 0xA2 there is now no device model.
    factory.deviceMaker = [inner = factory.deviceMaker](auto descriptor)
    { return descriptor->DanteId() == 0xA2 ? nullptr : inner(descriptor); };

    Selector().OpenAllSlaves();
    EXPECT_FALSE(Row(0)->IsSlave());
    EXPECT_FALSE(Row(1)->IsSlave());
    EXPECT_FALSE(noModel->IsProtected());
    EXPECT_TRUE(Row(2)->IsSlave());
    // Of three rows one becomes a slave: row 0 is the master and row 1 has no model. The failed
    // row in between does not stop the loop from reaching row 2.
    EXPECT_EQ(Manager().NumSelectedSlaves(), 1u);

    Selector().CloseAllSlaves();
    EXPECT_FALSE(Row(2)->IsSlave());
    EXPECT_TRUE(Manager().IsMasterOpen());
    Selector().Activate();
    Selector().Deactivate();
    EXPECT_FALSE(Manager().IsMasterOpen());
    // Compares the whole record: closing slaves, choosing products and opening the master leave no
    // entry among discovery's calls.
    EXPECT_EQ(discovery.calls, (std::vector<std::string>{"activate", "deactivate"}));
}

TEST_F(DeviceSelectorVmTest, ARowThatLeavesTheListClosesItsSlave)
{
    Found(0xA1, "A");
    Build();
    Selector().SetProductId(cTarnA);
    Row(0)->SetIsSlave(true);
    // Kept by the test, since the list no longer leads to the row once the filter has removed it.
    auto row = Row(0);
    // The shared list rebuilt under the page (another filtering).
    discovery.SetDeviceFiltering(Vt::Discovery::ViewModels::DeviceFiltering::ByName);
    // No device has this name, so the row leaves although its product is still the chosen one.
    discovery.SetNameFilter("nothing");
    EXPECT_EQ(Selector().FilteredDevices().Count(), 0u);
    EXPECT_FALSE(row->IsSlave());
    EXPECT_EQ(Manager().NumSelectedSlaves(), 0u);
}

TEST_F(DeviceSelectorVmTest, TheCountsTheStatusAndTheRowsLookAsTheTablesSay)
{
    EXPECT_EQ(Presentation::CountText(0), "No devices found");
    EXPECT_EQ(Presentation::CountText(1), "1 device");
    EXPECT_EQ(Presentation::CountText(5), "5 devices");
    EXPECT_EQ(Presentation::StatusText(false, 2, 0), "2 selected");
    EXPECT_EQ(Presentation::StatusText(true, 2, 1), "2 selected, 1 updated");
    // An unread master replaces the count of updated slaves with its own text.
    EXPECT_EQ(Presentation::StatusText(false, 2, 0, true), "2 selected, master not read yet");
    // Both are needed, an open master and at least one slave; each of the first two lines lacks
    // one.
    EXPECT_FALSE(Presentation::CanUpdateSlaves(true, 0));
    EXPECT_FALSE(Presentation::CanUpdateSlaves(false, 3));
    EXPECT_TRUE(Presentation::CanUpdateSlaves(true, 1));

    // Connected is still red: green is kept for a device that is alive as well. None has no brush,
    // and the loop checks that it is also the one state without a glyph.
    const std::pair<SlaveDeviceState, const char*> brushes[] = {
        {SlaveDeviceState::None, ""},
        {SlaveDeviceState::Disconnected, "brushRed"},
        {SlaveDeviceState::Connected, "brushRed"},
        {SlaveDeviceState::BadPassword, "brushYellow"},
        {SlaveDeviceState::Locked, "brushYellow"},
        {SlaveDeviceState::Alive, "brushGreen"},
    };
    for (const auto& [state, brush] : brushes)
    {
        EXPECT_EQ(Presentation::SlaveDeviceStateBrush(state), brush) << static_cast<int>(state);
        EXPECT_EQ(Presentation::SlaveDeviceStateGlyph(state).empty(), state == SlaveDeviceState::None);
    }
    EXPECT_EQ(Presentation::SlaveUpdateStateBrush(SlaveUpdateState::Failed), "brushRed");
    EXPECT_EQ(Presentation::SlaveUpdateStateBrush(SlaveUpdateState::Ok), "brushGreen");
    EXPECT_TRUE(Presentation::SlaveUpdateStateGlyph(SlaveUpdateState::None).empty());
    // Bold marks a row in use, as a slave in any state shown here but None, or as the master.
    EXPECT_FALSE(Presentation::IsDeviceNameBold(SlaveDeviceState::None, false));
    EXPECT_TRUE(Presentation::IsDeviceNameBold(SlaveDeviceState::None, true));
    EXPECT_TRUE(Presentation::IsDeviceNameBold(SlaveDeviceState::Connected, false));
}

} // namespace
