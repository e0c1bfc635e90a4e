#pragma once
// A strip's mute that nothing operates: a text element only, empty whatever the lamp.
#include "devices/solvanecommon/viewmodels/mixer/IMuteVm.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class FixedMute : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit FixedMute(ViewModels::Mixer::IMuteVm& viewModel, QWidget* parent = nullptr);
    ~FixedMute() override;

    QLabel& Text() const { return *m_text; }

private:
    ViewModels::Mixer::IMuteVm& m_viewModel;
    QLabel* m_text;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
