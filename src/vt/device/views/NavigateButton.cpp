/*
 * Ties a header button to the navigator's command for one fixed target. The command decides both
 * whether the button is enabled and whether a click has an effect.
 */
#include "vt/device/views/NavigateButton.h"

#include "vt/device/views/ViewUtils.h"

#include <any>

namespace Vt::Device::Views
{

NavigateButton::NavigateButton(ViewModels::IControlPanelVm& navigator, ViewModels::NavigateTo target,
                               const char* name, const QString& text, const QString& toolTip, QWidget* parent)
    : QToolButton(parent), m_navigator(navigator), m_target(target)
{
    ViewUtils::SetUpHeaderButton(*this, name, text, toolTip);
    connect(this, &QToolButton::clicked, this,
            [this]
            {
                // The command is asked again at the click, so the enabled state from the last
                // notification is not relied on.
                Lib::Command& command = m_navigator.CmdNavigate();
                const std::any parameter = m_target;
                if (command.CanExecute(parameter))
                    command.Execute(parameter);
            });
    m_canExecute = m_navigator.CmdNavigate().CanExecuteChanged().Subscribe([this] { UpdateEnabled(); });
    // Sets the initial state, as the subscription above only reacts to later changes.
    UpdateEnabled();
}

void NavigateButton::UpdateEnabled()
{
    setEnabled(m_navigator.CmdNavigate().CanExecute(m_target));
}

} // namespace Vt::Device::Views
