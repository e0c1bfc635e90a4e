#pragma once
// The view factory of an Orvik panel: the dashboard, configuration and options boxes, the
// Orvik's pages (each over a new page view model that becomes the panel's current function) and
// the mixer page's views by id; every other id goes to the family's factory.
#include "devices/orvik/viewmodels/impl/ControlVm.h"
#include "devices/orvik/viewmodels/impl/FunctionVmFactory.h"
#include "devices/solvanecommon/views/ViewFactory.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Devices::Orvik::Views
{

class ViewFactory : public SolvaneCommon::Views::ViewFactory
{
public:
    // One of the Orvik's own pages: its caption in the configuration box, its function view id
    // and how the factory makes it.
    struct Page
    {
        QString label;
        std::int32_t viewId;
        std::function<QWidget*(ViewFactory&)> make;
    };
    // The Orvik's pages in the order the configuration box lists them, before the framework's
    // audio settings and channel names pages. A page joins the panel by its line here.
    static std::vector<Page> Pages();

    ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                std::shared_ptr<ViewModels::Impl::ControlVm> controlVm);
    ~ViewFactory() override;

    using SolvaneCommon::Views::ViewFactory::CreateView;
    // Throws std::invalid_argument when an id that needs a view model of its kind gets another.
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    ViewModels::Impl::FunctionVmFactory& FunctionVms() const { return *m_viewModelFactory; }
    ViewModels::Impl::ControlVm& ControlVm() const { return *m_controlVm; }

    // The view model a view id shows, of the kind that view takes: a view model of another kind
    // is the caller's fault, reported rather than cast blindly.
    template <typename T>
    static T& ViewModelOf(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
    {
        if (auto* typed = dynamic_cast<T*>(viewModel))
            return *typed;
        throw std::invalid_argument(
            "View " + std::to_string(viewId) +
            (viewModel ? " cannot show a view model of that kind" : " needs a view model"));
    }

private:
    // A new page over a new view model, which becomes the device's current function (and so gets
    // the device's name and alive state).
    template <typename TPage, typename TVm, typename... TArgs>
    QWidget* MakePage(std::shared_ptr<TVm> functionVm, TArgs&&... args)
    {
        m_controlVm->SetFunction(functionVm);
        return new TPage(std::move(functionVm), std::forward<TArgs>(args)...);
    }

    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

} // namespace Devices::Orvik::Views
