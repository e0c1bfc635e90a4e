/*
 * Clicks through the tabs of a settings selector and checks which pane it shows. The factory
 * answers a request for a pane with a label whose text is the view type's number, so the shown
 * pane can be read back as a number while the factory keeps the order of building. The view model
 * and the factory outlive the first selector, which lets a second selector show what the view
 * model remembers.
 */
#include "vt/devicescontrol/views/SettingsSelector.h"

#include "vt/controls/TabSelector.h"
#include "vt/devicescontrol/viewmodels/impl/SettingsSelectorVm.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Vt::DevicesControl::ViewModels::ViewType;
using Vt::DevicesControl::ViewModels::Impl::SettingsSelectorVm;
using Vt::DevicesControl::Views::SettingsSelector;

// Builds a labelled stand-in for each pane and remembers what it built.
class PaneFactory final : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged*) override
    {
        built.push_back(static_cast<ViewType>(viewType));
        return new QLabel(QString::number(viewType));
    }

    std::vector<ViewType> built;
};

int ShownType(const SettingsSelector& selector)
{
    // Gives -1 when there is no pane, when it is not a label or when it is not visible. Qt counts
    // a child as visible only while its ancestors are shown, so the selector needs show() before
    // this is asked.
    const auto* label = qobject_cast<QLabel*>(selector.Pane());
    return label != nullptr && label->isVisible() ? label->text().toInt() : -1;
}

Vt::Controls::Tab* Tab(const SettingsSelector& selector, int index)
{
    return selector.findChild<Vt::Controls::TabSelector*>(QStringLiteral("pivot"))
        ->Tabs()
        .at(static_cast<std::size_t>(index));
}

TEST(SettingsSelectorTest, StartsOnDiscoveryAndBuildsEachChosenPaneAnew)
{
    SettingsSelectorVm vm;
    PaneFactory factory;
    {
        SettingsSelector selector(vm, factory);
        selector.show();
        EXPECT_TRUE(Tab(selector, 1)->isChecked());
        EXPECT_EQ(ShownType(selector), static_cast<int>(ViewType::DiscoverySettings));

        QTest::mouseClick(Tab(selector, 0), Qt::LeftButton);
        EXPECT_EQ(vm.ViewType(), ViewType::NetworkSettings);
        EXPECT_EQ(ShownType(selector), static_cast<int>(ViewType::NetworkSettings));

        // The chosen tab cannot be chosen again; hiding and showing keeps the pane.
        QTest::mouseClick(Tab(selector, 0), Qt::LeftButton);
        selector.hide();
        selector.show();
        EXPECT_EQ(factory.built,
                  (std::vector<ViewType>{ViewType::DiscoverySettings, ViewType::NetworkSettings}));
    }

    // The side pane back on the settings: the tab last chosen, with a new pane.
    SettingsSelector again(vm, factory);
    again.show();
    EXPECT_TRUE(Tab(again, 0)->isChecked());
    EXPECT_EQ(ShownType(again), static_cast<int>(ViewType::NetworkSettings));
    // Two panes from the first selector and one from the second: the new selector does not reuse a
    // pane of the old one.
    EXPECT_EQ(factory.built.size(), 3u);

    QTest::mouseClick(Tab(again, 3), Qt::LeftButton);
    QTest::mouseClick(Tab(again, 2), Qt::LeftButton);
    EXPECT_EQ(ShownType(again), static_cast<int>(ViewType::MeteringSettings));
    EXPECT_EQ(factory.built.back(), ViewType::MeteringSettings);
    EXPECT_EQ(vm.ViewIndex(), 2);
}

} // namespace
