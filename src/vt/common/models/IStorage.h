#pragma once
// Where a persistent object (a settings record, a preset collection) is stored and restored.
#include "vt/lib/IPersistent.h"
#include "vt/lib/Task.h"

namespace Vt::Common::Models
{

class IStorage
{
public:
    virtual ~IStorage() = default;

    // Each completes with whether it succeeded; failures are logged, never raised.
    virtual Vt::Lib::Task<bool> StoreAsync(const Vt::Lib::IPersistent& persistent) = 0;
    // persistent must outlive the task.
    virtual Vt::Lib::Task<bool> RestoreAsync(Vt::Lib::IPersistent& persistent) = 0;
};

} // namespace Vt::Common::Models
