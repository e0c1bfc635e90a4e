#pragma once
// The command object bound to buttons, as its owner drives it.
#include <any>
#include <functional>

namespace Vt::Lib
{

using CommandAction = std::function<void(const std::any& parameter)>;
using CommandPredicate = std::function<bool(const std::any& parameter)>;

class ICommander
{
public:
    virtual ~ICommander() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void UpdateCanExecute() = 0;
    virtual void Attach(CommandAction handler, CommandPredicate predicate = nullptr) = 0;
};

} // namespace Vt::Lib
