/*
 * Checks two small contracts between views and view models: the overloads of CreateView end in the
 * one a factory overrides, and a descriptor gives out its view model only as a type it really has.
 */
#include "vt/common/views/IViewFactory.h"
#include "vt/lib/Notifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Vt::Common::ViewModels::ViewDescriptor;

class PanelVm : public Vt::Lib::Notifier
{
};
class OtherVm : public Vt::Lib::Notifier
{
};

// Records what the two-argument form was asked for.
class RecordingFactory : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    // Returns null so that no widget is needed. The using-declaration above matters because this
    // override would otherwise hide the base's other overloads.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel) override
    {
        calls.push_back({viewType, viewModel});
        return nullptr;
    }
    std::vector<ViewDescriptor> calls;
};

TEST(ViewFactory, DescriptorFormCallsTheTwoFieldForm)
{
    PanelVm vm;
    RecordingFactory factory;
    Vt::Common::Views::IViewFactory& asInterface = factory;
    asInterface.CreateView(ViewDescriptor{1000, &vm});
    // Leaving out the view model reaches the override as null.
    asInterface.CreateView(7);
    EXPECT_EQ(factory.calls, (std::vector<ViewDescriptor>{{1000, &vm}, {7, nullptr}}));
}

TEST(ViewDescriptor, ViewModelAsChecksTheType)
{
    PanelVm vm;
    const ViewDescriptor d{1, &vm};
    EXPECT_EQ(d.ViewModelAs<PanelVm>(), &vm);
    // A wrong type gives null rather than a bad pointer, as does an empty descriptor.
    EXPECT_EQ(d.ViewModelAs<OtherVm>(), nullptr);
    EXPECT_EQ(ViewDescriptor{}.ViewModelAs<PanelVm>(), nullptr);
}

} // namespace
