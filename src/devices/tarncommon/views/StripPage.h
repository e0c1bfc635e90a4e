#pragma once
// The operation page of a Tarn device: a row of strips (channels or pairs) made by the module's
// view factory and made again whenever the display options change, whose meters follow the page
// timer while the page is shown. A model's page hands over what its strips are made of.
#include "devices/tarncommon/viewmodels/DisplayOptions.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/Event.h"
#include "vt/lib/IUpdateable.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QHBoxLayout;

namespace Vt::Device::Views
{
class IMeterConsumer;
}

namespace Devices::TarnCommon::Views
{

class StripPage : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    struct Strips
    {
        // The view id the factory makes a strip of, and the strips' view models in order.
        std::int32_t viewId = 0;
        std::vector<Vt::Lib::INotifyPropertyChanged*> viewModels;
        // Raised with the new options; outlives the page.
        const Vt::Lib::Event<ViewModels::DisplayOptions>* optionsChanged = nullptr;
        // One capture of the device's meter peaks (which clears them).
        std::function<std::span<const std::uint8_t>()> captureMeters;
    };

    // The strips of a page view model with DisplayOptions() and CaptureMeters(), one per view
    // model of viewModels; the page view model outlives the page.
    template <typename TFunctionVm, typename TStripVm>
    static Strips StripsOf(std::int32_t viewId, const std::vector<std::shared_ptr<TStripVm>>& viewModels,
                           TFunctionVm& functionVm)
    {
        Strips strips;
        strips.viewId = viewId;
        for (const auto& viewModel : viewModels)
            strips.viewModels.push_back(viewModel.get());
        strips.optionsChanged = &functionVm.DisplayOptions().Changed();
        strips.captureMeters = [&functionVm] { return functionVm.CaptureMeters(); };
        return strips;
    }

    ~StripPage() override;

    // One capture of the meter peaks, handed to every strip; only while the page is shown.
    void Update() override;

    bool IsReady() const { return m_ready; }
    QWidget* Panel() const { return m_panel; }

protected:
    // The view factory outlives the page.
    StripPage(std::shared_ptr<Vt::Device::ViewModels::IFunctionVm> viewModel,
              Vt::Common::Views::IViewFactory& viewFactory, Strips strips, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The strips shown now, in order.
    template <typename TStrip> std::vector<TStrip*> StripViews() const
    {
        std::vector<TStrip*> strips;
        for (const auto& item : m_items)
        {
            if (auto* strip = qobject_cast<TStrip*>(item.data()))
                strips.push_back(strip);
        }
        return strips;
    }

private:
    void CreateStripViews();

    Vt::Common::Views::IViewFactory& m_viewFactory;
    Strips m_strips;
    bool m_ready = false;
    QWidget* m_panel;
    QHBoxLayout* m_row;
    std::vector<QPointer<QWidget>> m_items;
    // Each item's meters, found once when the items are made (null for an item without).
    std::vector<Vt::Device::Views::IMeterConsumer*> m_meterConsumers;
    Vt::Lib::Subscription m_optionsSubscription;
};

} // namespace Devices::TarnCommon::Views
