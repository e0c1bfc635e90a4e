/*
 * Keeps a handler and its optional predicate, and raises one event whenever the answer of
 * CanExecute may have changed.
 */
#include "vt/lib/Command.h"

#include <utility>

namespace Vt::Lib
{

Command::Command(CommandAction handler, CommandPredicate predicate)
    : m_handler(std::move(handler)), m_predicate(std::move(predicate))
{
}

bool Command::CanExecute(const std::any& parameter) const
{
    const bool allowed = m_predicate ? m_predicate(parameter) : true;
    return allowed && m_enabled && m_handler != nullptr;
}

void Command::Execute(const std::any& parameter) const
{
    if (m_handler)
        m_handler(parameter);
}

void Command::SetEnabled(bool enabled)
{
    // Setting the same value again raises nothing, so listeners ask again only after a real
    // change; Attach and UpdateCanExecute raise on each call.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    m_canExecuteChanged.Raise();
}

void Command::Attach(CommandAction handler, CommandPredicate predicate)
{
    m_handler = std::move(handler);
    m_predicate = std::move(predicate);
    m_canExecuteChanged.Raise();
}

void Command::UpdateCanExecute()
{
    m_canExecuteChanged.Raise();
}

} // namespace Vt::Lib
