#pragma once
// The game mix panel: the game source (one radio button per source of the model) and its lock,
// the game mix meter and one mix channel strip per input the chosen source feeds. A new source,
// chosen here or on the device, makes the strips anew at once.
#include "devices/halvekfamily/viewmodels/operation/IGameSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/views/operation/MixPanel.h"

#include <memory>

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class GameSettings : public MixPanel
{
    Q_OBJECT

public:
    // The view model, the factory and the navigator (the page) outlive the view.
    GameSettings(ViewModels::Operation::IGameSettingsVm& viewModel,
                 Vt::Common::Views::IViewFactory& viewFactory,
                 ViewModels::Operation::INavigationVm& navigator, QWidget* parent = nullptr);
    ~GameSettings() override;

    Vt::Controls::RadioGroup& Sources() const { return *m_sources; }
    QCheckBox& LockBox() const { return *m_lock; }

private:
    Vt::Controls::RadioGroup* m_sources;
    QCheckBox* m_lock;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
