#pragma once
// The host of one channel pair on the operation page: it shows the view the pair's view id
// names (made anew when the view id or the display options change) and, below it while open,
// the pair's settings; it hands the page's meter peaks to the view shown.
#include "devices/tarnd/viewmodels/operation/IChannelPairVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

class QVBoxLayout;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::TarnD::Views::Operation
{

class ChannelPair : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The view model and the view factory outlive the host.
    ChannelPair(ViewModels::Operation::IChannelPairVm& viewModel,
                Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~ChannelPair() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    ViewModels::Operation::IChannelPairVm& ChannelPairVm() const { return m_channelPairVm; }
    // The pair's view and its settings (null while closed).
    QWidget* ChannelView() const { return m_channelView; }
    QWidget* SettingsView() const { return m_settingsView; }
    QWidget* Panel() const { return m_panel; }

private:
    void CreateChannelView();
    void CreateSettingsView();
    // The old view goes at once from sight, and from memory once its own handler is done.
    static void Drop(QPointer<QWidget>& view);

    ViewModels::Operation::IChannelPairVm& m_channelPairVm;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    QWidget* m_panel;
    QVBoxLayout* m_panelLayout;
    QWidget* m_channelBorder;
    QWidget* m_settingsBorder;
    QPointer<QWidget> m_channelView;
    std::pair<std::int32_t, TarnCommon::ViewModels::DisplayOptions> m_shown{};
    QPointer<QWidget> m_settingsView;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnD::Views::Operation
