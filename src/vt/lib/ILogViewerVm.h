#pragma once
// The log as the log pane sees it: the lines, oldest first, and the switches of the pane.
#include "vt/lib/ObservableCollection.h"

#include <string>

namespace Vt::Lib
{

class ILogViewerVm
{
public:
    virtual ~ILogViewerVm() = default;

    virtual const ObservableCollection<std::string>& Messages() const = 0;
    virtual bool IsEnabled() const = 0;
    // While false, new messages are dropped.
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual void Clear() = 0;
    // Takes one message from any thread; the line is appended on the UI thread.
    virtual void Add(std::string message) = 0;
};

} // namespace Vt::Lib
