#pragma once
// A button's command: Execute runs the handler; CanExecute tells the button whether it is
// usable; CanExecuteChanged asks the button to ask again.
#include "vt/lib/Event.h"
#include "vt/lib/ICommander.h"

#include <any>

namespace Vt::Lib
{

class Command : public ICommander
{
public:
    explicit Command(CommandAction handler = nullptr, CommandPredicate predicate = nullptr);

    Event<>& CanExecuteChanged() const { return m_canExecuteChanged; }

    // The predicate (true when none) is evaluated even while disabled; the result is true only
    // when it holds, the command is enabled and a handler is set.
    bool CanExecute(const std::any& parameter = {}) const;

    // Calls the handler if one is set; does not consult CanExecute (the button does).
    void Execute(const std::any& parameter = {}) const;

    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool enabled) override;
    void Attach(CommandAction handler, CommandPredicate predicate = nullptr) override;
    void UpdateCanExecute() override;

private:
    CommandAction m_handler;
    CommandPredicate m_predicate;
    mutable Event<> m_canExecuteChanged;
    bool m_enabled = true;
};

} // namespace Vt::Lib
