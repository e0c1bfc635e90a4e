// A Halvek station's panel views over both models: the view factory's dashboard, configuration
// box and operation page, and the page's slots, each remade alone when its view type changes.
#include "HalvekPanelFixture.h"
#include "devices/halvekfamily/views/DashboardBox.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "support/Grab.h"
#include "support/RecordingNavigator.h"
#include "vt/controls/ViewGrid.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ConfigBox.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace
{

using namespace HalvekTests;
namespace Vms = Family::ViewModels;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

// Holds no state: each test builds its own Panel, so nothing carries over between tests or models.
template <typename T> class HalvekPanelViewsTest : public ::testing::Test
{
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
TYPED_TEST_SUITE(HalvekPanelViewsTest, Models);

TYPED_TEST(HalvekPanelViewsTest, TheFactoryMakesTheBoxesAndANewCurrentOperationPageEachTime)
{
    Panel<TypeParam> p;
    // The factory returns a bare pointer that the test owns. Declared after p, the widgets are
    // destroyed before the view models beneath them.
    std::unique_ptr<QWidget> dashboard(p.views->CreateView(ToViewId(FrameworkViewType::Dashboard)));
    auto* box = dynamic_cast<Family::Views::DashboardBox*>(dashboard.get());
    ASSERT_NE(box, nullptr);
    box->show();
    EXPECT_EQ(box->TemperatureText().text(), QStringLiteral("Temperature \u2014"))
        << "a dash until the first value";
    for (const qreal scale : {1.0, 2.0})
        TestSupport::GrabAt(*box, scale, QStringLiteral("halvek-dashboard-no-temperature"));
    p.controlVm->OnTemperature(-2);
    // The raw reading -2 shows as 43.0, so the value passed in is not itself in degrees. The
    // literal is split before the C because C is a hex digit and would otherwise be read as part
    // of the \xB0 escape.
    EXPECT_EQ(box->TemperatureText().text(), QString::fromUtf8("Temperature: 43.0\xC2\xB0"
                                                               "C"));

    std::unique_ptr<QWidget> config(p.views->CreateView(ToViewId(FrameworkViewType::Configuration)));
    EXPECT_NE(dynamic_cast<Vt::Device::Views::ConfigBox*>(config.get()), nullptr);

    std::unique_ptr<QWidget> first(p.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
    ASSERT_NE(dynamic_cast<Family::Views::Operation::Function*>(first.get()), nullptr);
    // Holding the first view model keeps its address in use, so the comparison below cannot be
    // fooled by a second one made at the same place.
    const auto firstVm = p.controlVm->Function();
    EXPECT_NE(std::dynamic_pointer_cast<Vms::Operation::IFunctionVm>(firstVm), nullptr);
    std::unique_ptr<QWidget> second(p.views->CreateView(ToViewId(FrameworkViewType::OperatingFunction)));
    EXPECT_NE(p.controlVm->Function(), firstVm) << "each showing has a page of its own";
}

// Labels for the slot views, so that every slot holds a widget to follow.
class LabelFactory final : public Vt::Common::Views::IViewFactory
{
public:
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* = nullptr) override
    {
        // Type 0 stands for an empty slot, which the page then holds as a null element.
        if (viewType == 0)
            return nullptr;
        // The text is the view type's number, so a test can read from a slot which type it was
        // made for.
        auto* label = new QLabel(QString::number(viewType));
        return label;
    }
    QWidget* CreateView(const Vt::Common::ViewModels::ViewDescriptor&) override { return nullptr; }
};

TYPED_TEST(HalvekPanelViewsTest, OnlyTheSlotWhoseViewTypeChangesIsMadeAgain)
{
    Panel<TypeParam> p;
    LabelFactory labels;
    auto vm = p.functions->CreateOperatingVm();
    // The view model is real but the slots come from the label factory, so the test follows the
    // page's own slot handling without the real panels.
    Family::Views::Operation::Function page(vm, labels);
    page.show();
    auto& grid = page.Grid();
    const auto slotViews = [&]
    {
        std::vector<QWidget*> views;
        for (const auto& maker : grid.Views())
            views.push_back(maker->Element());
        return views;
    };
    // These pointers are compared by address and not followed once a slot has been remade. For
    // slot 3 the test reads the new label's text instead, since a new widget may reuse a deleted
    // one's address.
    const auto before = slotViews();
    ASSERT_EQ(before.size(), 5u);
    for (QWidget* view : before)
        ASSERT_NE(view, nullptr);

    vm->OpenHpSettings();
    TestSupport::RunDeferredDeletes();
    auto after = slotViews();
    EXPECT_EQ(std::vector<QWidget*>(after.begin(), after.begin() + 3),
              std::vector<QWidget*>(before.begin(), before.begin() + 3));
    EXPECT_EQ(after[4], before[4]) << "the Mic slot keeps its view";
    ASSERT_NE(after[3], nullptr);
    EXPECT_EQ(static_cast<QLabel*>(after[3])->text(), "1009");

    // Slot 0 takes the mix and slots 1 and 2 go to type 0, while slot 3 keeps the 1009 opened
    // before: the two changes add up.
    vm->OpenGameMix();
    TestSupport::RunDeferredDeletes();
    after = slotViews();
    EXPECT_EQ(static_cast<QLabel*>(after[0])->text(), "1002");
    EXPECT_EQ(after[1], nullptr) << "the Team slot is empty";
    EXPECT_EQ(after[2], nullptr) << "the Me slot is empty";
    EXPECT_EQ(static_cast<QLabel*>(after[3])->text(), "1009");
}

} // namespace
