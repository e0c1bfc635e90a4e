#pragma once
// One mixer strip: its caption and colour by strip type, its channel-type icon and name, a
// settings button, a close button and the box that shows the strip's controls or its
// settings, as the factory makes them for the strip's box descriptor. The frame is 70 wide, 100
// with wide strips or channel names, at least 140 while the settings are open, and its border
// lights while the strip is highlighted. A click on it highlights the strip.
#include "devices/solvanecommon/viewmodels/mixer/IBasicStripVm.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <memory>

class QFrame;
class QLabel;
class QToolButton;

namespace Vt::Common::Views
{
class IViewFactory;
}

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class StripFrame : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    explicit StripFrame(QWidget* parent = nullptr);
    ~StripFrame() override;

    // For the frame's life; a strip that cannot close has no close button. Both outlive the view.
    void Initialise(ViewModels::Mixer::IBasicStripVm& viewModel,
                    Vt::Common::Views::IViewFactory& viewFactory);
    // Another strip for a frame of a list.
    void ReInitialise(ViewModels::Mixer::IBasicStripVm& viewModel,
                      Vt::Common::Views::IViewFactory& viewFactory);

    ViewModels::Mixer::IBasicStripVm* ViewModel() const { return m_viewModel; }
    QToolButton* SettingsButton() const { return m_butSettings; }
    // Null once dropped (a strip that cannot close).
    QToolButton* CloseButton() const { return m_butClose; }
    QFrame& Panel() const { return *m_panel; }
    // The controls or the settings the box shows, or null.
    QWidget* BoxView() const;
    bool IsHighlit() const { return m_isHighlit; }

    void UpdateMeters(std::span<const std::uint8_t> peaks) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    void Bind();
    void CreateView();
    void UpdateWidth();

    bool m_isManualInit = false;
    ViewModels::Mixer::IBasicStripVm* m_viewModel = nullptr;
    Vt::Common::Views::IViewFactory* m_viewFactory = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_icon = nullptr;
    QLabel* m_name = nullptr;
    QToolButton* m_butSettings = nullptr;
    QToolButton* m_butClose = nullptr;
    QFrame* m_panel = nullptr;
    bool m_isHighlit = false;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
