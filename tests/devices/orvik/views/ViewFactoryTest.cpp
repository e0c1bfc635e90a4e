// The Orvik's view factory: the ids it answers itself, the ids it leaves to the family's and the
// framework's factories, and a view model of the wrong kind reported by name.
#include "OrvikPanelFixture.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/views/ConfigBox.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/AccessBox.h"
#include "vt/device/views/audiosettings/Function.h"
#include "vt/device/views/channelnames/Function.h"

#include <gtest/gtest.h>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::ViewModels::ViewType;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

class OrvikViewFactoryTest : public OrvikPanelFixture
{
};

TEST_F(OrvikViewFactoryTest, IdsWithoutAnOrvikViewFallToTheFamilysAndTheFrameworksFactories)
{
    OpenPanel();
    // The framework's pages, each the panel's current function.
    auto audio = View(ToViewId(FrameworkViewType::AudioSettingsFunction));
    EXPECT_NE(dynamic_cast<Vt::Device::Views::AudioSettings::Function*>(audio.get()), nullptr);
    EXPECT_NE(m_controlVm->Function(), nullptr);
    auto names = View(ToViewId(FrameworkViewType::ChannelNamesFunction));
    EXPECT_NE(dynamic_cast<Vt::Device::Views::ChannelNames::Function*>(names.get()), nullptr);
    auto access = View(ToViewId(FrameworkViewType::Access), &m_controlVm->ControlPanelVm());
    EXPECT_NE(dynamic_cast<Vt::Device::Views::AccessBox*>(access.get()), nullptr);
    auto config = View(ToViewId(FrameworkViewType::Configuration), &m_controlVm->ControlPanelVm());
    EXPECT_NE(dynamic_cast<Devices::Orvik::Views::ConfigBox*>(config.get()), nullptr);

    // A bus of the master strip shows nothing; the Orvik has no DC or monitor pages.
    for (const ViewType none : {ViewType::MasterBus, ViewType::DcInputsFunction, ViewType::DcOutputsFunction,
                                ViewType::MonitorFunction})
        EXPECT_EQ(View(ToViewId(none)), nullptr) << ToViewId(none);
}

TEST_F(OrvikViewFactoryTest, AViewModelOfTheWrongKindIsReportedNotCast)
{
    OpenPanel();
    // The meter selector shows the operation page's model, the monitor meter a monitor bus.
    for (const ViewType id : {ViewType::MeterSelector, ViewType::MonitorBus})
    {
        try
        {
            View(ToViewId(id), &m_controlVm->ControlPanelVm());
            ADD_FAILURE() << "no error for " << ToViewId(id);
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      "View " + std::to_string(ToViewId(id)) + " cannot show a view model of that kind");
        }
        EXPECT_THROW(View(ToViewId(id)), std::invalid_argument);
    }
}

} // namespace
} // namespace OrvikViewTests
