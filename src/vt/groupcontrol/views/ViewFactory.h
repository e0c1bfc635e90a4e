#pragma once
// The views of one visit of the group control page: the page, its device list, its master
// area, and the text the master area shows while there is no master (the default view
// source, which the factory hands to the device manager).
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/common/views/IViewSource.h"
#include "vt/devicescontrol/PageClock.h"
#include "vt/groupcontrol/viewmodels/impl/ViewModelFactory.h"

#include <memory>

namespace Vt::GroupControl::Views
{

class ViewFactory final : public Vt::Common::Views::ViewFactory,
                          public std::enable_shared_from_this<ViewFactory>
{
public:
    // "Select a device to use as the settings master, then\nselect the devices that should be
    // updated from it."
    static const char* const cEmptyMasterText;

    // What the master area shows while no master is open: the empty-master text.
    class DefaultViewSource final : public Vt::Common::Views::IViewSource
    {
    public:
        explicit DefaultViewSource(Vt::Common::Views::IViewFactory& factory) : m_factory(factory) {}
        Vt::Common::Views::IViewFactory& ViewFactory() const override { return m_factory; }
        Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override { return m_descriptor; }
        void SetViewDescriptor(Vt::Common::ViewModels::ViewDescriptor descriptor)
        {
            m_descriptor = descriptor;
        }

    private:
        Vt::Common::Views::IViewFactory& m_factory;
        Vt::Common::ViewModels::ViewDescriptor m_descriptor{
            static_cast<std::int32_t>(ViewModels::ViewType::EmptyMasterDevice), nullptr};
    };

    // Held by a shared pointer: the page it makes keeps it (and the view models) alive. The
    // main frame's view model outlives the page.
    ViewFactory(std::shared_ptr<ViewModels::Impl::ViewModelFactory> viewModelFactory,
                Vt::Common::ViewModels::IMainFrameVm& mainFrameVm, Vt::DevicesControl::PageClock clock);
    ~ViewFactory() override;
    ViewFactory(const ViewFactory&) = delete;
    ViewFactory& operator=(const ViewFactory&) = delete;

    using Vt::Common::Views::ViewFactory::CreateView;
    // viewType: a ViewModels::ViewType; any other gives null.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    const ViewModels::Impl::ViewModelFactory& ViewModels() const { return *m_viewModelFactory; }

private:
    std::shared_ptr<ViewModels::Impl::ViewModelFactory> m_viewModelFactory;
    Vt::Common::ViewModels::IMainFrameVm& m_mainFrameVm;
    Vt::DevicesControl::PageClock m_clock;
    DefaultViewSource m_defaultViewSource{*this};
};

} // namespace Vt::GroupControl::Views
