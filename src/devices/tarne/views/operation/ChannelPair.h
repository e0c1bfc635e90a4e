#pragma once
// One pair's strip on the TarnE's operation page: its two channels side by side and, while the
// pair's settings are open, its settings panel beside them.
#include "devices/tarne/viewmodels/operation/IChannelPairVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QHBoxLayout;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::TarnE::Views::Operation
{

class Channel;
class ChannelPairSettings;

class ChannelPair : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    // The pair's view model and the factory outlive the strip.
    ChannelPair(ViewModels::Operation::IChannelPairVm& pairVm, Vt::Common::Views::IViewFactory& viewFactory,
                QWidget* parent = nullptr);
    ~ChannelPair() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

    Channel* ChannelView(std::size_t side) const;
    // Null while the settings are closed.
    ChannelPairSettings* Settings() const;
    ViewModels::Operation::IChannelPairVm& PairVm() const { return m_pairVm; }

private:
    // The settings panel for SettingsViewId 4, none for any other.
    QWidget* CreateView(std::int32_t viewId);

    ViewModels::Operation::IChannelPairVm& m_pairVm;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    QWidget* m_panel;
    QHBoxLayout* m_channels;
    QWidget* m_settingsArea;
    QPointer<QWidget> m_settings;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::TarnE::Views::Operation
