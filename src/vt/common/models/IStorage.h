#pragma once
// Where a persistent object (a settings record, a preset collection) is stored and restored.
#include "vt/lib/IPersistent.h"
#include "vt/lib/Task.h"

#include <string>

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
    // Why what was last stored did not reach a file, for the user ("No space left on device");
    // empty when it did. Read on the UI thread after the store's task completed.
    virtual std::string StoreFailure() const { return {}; }
    // The file's name, for a log line about what was read ("dev-1.settings"); empty for none.
    virtual std::string Name() const { return {}; }
};

} // namespace Vt::Common::Models
