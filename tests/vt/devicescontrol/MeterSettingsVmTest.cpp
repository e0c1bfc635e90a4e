/*
 * Checks the choices offered for the meter's lineup, range and number of segments, and how a
 * choice reaches the application settings. Each test gets a fresh store in memory, on which the
 * settings and then the meter settings are initialised before a view model is built. The view
 * model writes through the setter, and a subscription collects the changed keys.
 */
#include "vt/devicescontrol/viewmodels/impl/MeterSettingsVm.h"

#include "support/MemorySettings.h"
#include "vt/device/metering/MeterSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Vt::DevicesControl::ViewModels::Impl::MeterSettingsVm;
using Vt::Lib::AppSettings;

class MeterSettingsVmTest : public ::testing::Test
{
protected:
    // The order matters: the store is replaced first, Initialise then yields the setter, and the
    // meter settings need that setter. Subscribing last keeps the set-up itself out of the
    // recorded keys.
    void SetUp() override
    {
        AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        m_setter = &AppSettings::Initialise();
        Vt::Device::Metering::MeterSettings::Initialise(*m_setter);
        m_subscription =
            AppSettings::OnChanged().Subscribe([this](const std::string& key) { m_changed.push_back(key); });
    }

    AppSettings::ISetter* m_setter = nullptr;
    std::vector<std::string> m_changed;
    Vt::Lib::Subscription m_subscription;
};

TEST_F(MeterSettingsVmTest, OffersTheChoicesAndStartsOnTheDefaults)
{
    const MeterSettingsVm vm(*m_setter);
    EXPECT_EQ(std::vector<std::int32_t>(vm.LineupsDb().begin(), vm.LineupsDb().end()),
              (std::vector<std::int32_t>{-3, -6, -10, -12, -18, -20, -24}));
    EXPECT_EQ(std::vector<std::int32_t>(vm.RangesDb().begin(), vm.RangesDb().end()),
              (std::vector<std::int32_t>{40, 60, 80}));
    EXPECT_EQ(std::vector<std::int32_t>(vm.SegmentNumbers().begin(), vm.SegmentNumbers().end()),
              (std::vector<std::int32_t>{4, 6, 8, 10, 12, 14, 16}));
    // Compares addresses, not contents: repeated calls must give views of one lasting array, not
    // of a temporary.
    EXPECT_EQ(vm.LineupsDb().data(), vm.LineupsDb().data()) << "the same array every time";
    // Nothing has been chosen yet, so these are the defaults, and each is one of the choices
    // above.
    EXPECT_EQ(vm.LineupDb(), -18);
    EXPECT_EQ(vm.RangeDb(), 60);
    EXPECT_EQ(vm.NumSegments(), 10);
}

TEST_F(MeterSettingsVmTest, WritesEachChoiceToItsKeyOnlyWhenItChanges)
{
    MeterSettingsVm vm(*m_setter);
    vm.SetLineupDb(-12);
    vm.SetRangeDb(80);
    vm.SetNumSegments(16);
    // The second round repeats the same values, so the list below still holds three keys, in the
    // order of the first writes.
    vm.SetLineupDb(-12);
    vm.SetRangeDb(80);
    vm.SetNumSegments(16);
    EXPECT_EQ(m_changed, (std::vector<std::string>{"meterLineup", "meterRangeDb", "meterNumSegments"}));
    EXPECT_EQ(AppSettings::Get<std::int32_t>("meterLineup"), -12);
    EXPECT_EQ(vm.RangeDb(), 80);
    EXPECT_EQ(vm.NumSegments(), 16);
}

} // namespace
