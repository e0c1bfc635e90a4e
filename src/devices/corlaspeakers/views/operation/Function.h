#pragma once
// The speaker's operation page: the device name and speaker group above eight strips (CH 1 to
// CH 4, the mixes 1-2, 3-4 and 1-4, the output), built once from the page view model. While the
// speaker runs two channels only, the strips of CH 3, CH 4 and the mixes 3-4 and 1-4 are
// collapsed (shown again without being rebuilt). The header's settings button opens or closes
// every strip's settings. While the page is shown, each tick of the page timer captures the
// meters once and hands them to every strip, collapsed ones included.
#include "devices/corlaspeakers/viewmodels/operation/IFunctionVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::CorlaSpeakers::Views::Operation
{

class Strip;

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    // The view factory outlives the page; the strips use it for their settings views.
    Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    void Update() override;

    bool IsReady() const { return m_ready; }
    // The eight strips in page order.
    const std::vector<Strip*>& Strips() const { return m_strips; }
    QToolButton& SettingsButton() const { return *m_settingsButton; }
    QLabel& DeviceNameText() const { return *m_deviceName; }
    QLabel& SpeakerGroupText() const { return *m_speakerGroup; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void AdjustForSampleRate();

    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
    bool m_ready = false;
    QLabel* m_speakerGroup;
    QLabel* m_deviceName;
    QToolButton* m_settingsButton;
    std::vector<Strip*> m_strips;
    Vt::Lib::Subscription m_subscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
