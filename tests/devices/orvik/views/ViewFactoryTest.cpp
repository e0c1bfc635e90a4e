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
    using Factory = Devices::Orvik::Views::ViewFactory;
    EXPECT_EQ(
        &Factory::ViewModelOf<Vt::Device::ViewModels::IControlPanelVm>(1020, &m_controlVm->ControlPanelVm()),
        &m_controlVm->ControlPanelVm());
    try
    {
        Factory::ViewModelOf<Devices::Orvik::ViewModels::IDisplayOptionsVm>(1020,
                                                                            &m_controlVm->ControlPanelVm());
        ADD_FAILURE() << "no error";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "View 1020 cannot show a view model of that kind");
    }
    EXPECT_THROW(Factory::ViewModelOf<Devices::Orvik::ViewModels::IDisplayOptionsVm>(1020, nullptr),
                 std::invalid_argument);
}

} // namespace
} // namespace OrvikViewTests
