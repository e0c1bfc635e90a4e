#pragma once
// Base of the family's settings pages: a function page whose header has the "Restore Defaults"
// button with its confirmation, and whose body is the voices side by side (after the DC pins on
// the DC pages).
#include "vt/device/views/FunctionPage.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vt::Device::Views
{
class RestoreDefaultsFlyout;
}

namespace Devices::SolvaneCommon::Views::Settings
{

class SettingsPage : public Vt::Device::Views::FunctionPage
{
    Q_OBJECT

public:
    ~SettingsPage() override;

    // Null on a page that restores with its own flyout.
    Vt::Device::Views::RestoreDefaultsFlyout* RestoreFlyout() const { return m_flyout; }

protected:
    SettingsPage(std::shared_ptr<Vt::Device::ViewModels::IFunctionVm> functionVm, QWidget* parent);

    // The restore runs only when the user ticked the box.
    void AddRestore(const QString& question, std::function<void()> restore);
    void SetBody(const std::vector<QWidget*>& voices, QWidget* side = nullptr,
                 Qt::Orientation voicesAlong = Qt::Horizontal);

private:
    Vt::Device::Views::RestoreDefaultsFlyout* m_flyout = nullptr;
};

// Views made for view models, each given its own as the user sees them.
template <typename TView, typename TVm>
std::vector<QWidget*> MakeViews(const std::vector<TVm*>& vms, std::vector<TView*>& views, const char* name)
{
    std::vector<QWidget*> widgets;
    for (TVm* vm : vms)
    {
        auto* view = new TView;
        view->setObjectName(QString::fromLatin1(name) + QString::number(views.size() + 1));
        view->SetViewModel(vm);
        views.push_back(view);
        widgets.push_back(view);
    }
    return widgets;
}

// A family page (TPage) with a model's voice views, one per voice view model, in its order.
template <typename TPage, typename TVoice, Qt::Orientation VoicesAlong = Qt::Horizontal>
class PageOf : public TPage
{
public:
    template <typename TFunctionVm>
    explicit PageOf(const std::shared_ptr<TFunctionVm>& functionVm, QWidget* parent = nullptr)
        : TPage(functionVm, parent)
    {
        this->SetBody(MakeViews(functionVm->VoiceVms(), m_voices, "voice"), nullptr, VoicesAlong);
    }

    const std::vector<TVoice*>& Voices() const { return m_voices; }

private:
    std::vector<TVoice*> m_voices;
};

} // namespace Devices::SolvaneCommon::Views::Settings
