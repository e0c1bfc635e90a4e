#pragma once
// A voice's chime volume on the alerter page: a pot over the chime's 20 steps in dB. A turn
// sends the new index; the pot shows what the device reports.
#include "devices/solvane/viewmodels/alerter/IVoiceVm.h"

#include <QWidget>

#include <memory>

namespace Vt::Controls
{
class Bindings;
class PotControl;
} // namespace Vt::Controls

namespace Devices::Solvane::Views::Alerter
{

class ChimeSettings : public QWidget
{
    Q_OBJECT

public:
    explicit ChimeSettings(QWidget* parent = nullptr);
    ~ChimeSettings() override;

    // The view model outlives the view.
    void SetViewModel(ViewModels::Alerter::IVoiceVm* viewModel);

    Vt::Controls::PotControl& Pot() const { return *m_pot; }

private:
    ViewModels::Alerter::IVoiceVm* m_viewModel = nullptr;
    Vt::Controls::PotControl* m_pot;
    Vt::Lib::Subscription m_potSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Alerter
