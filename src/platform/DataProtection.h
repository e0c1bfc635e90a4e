#pragma once
// The process's per-user data protection: AES-256-GCM with a key kept in the Secret Service when
// one answers, otherwise in a key file only the user can read, in the application's config
// folder. Once the Secret Service held the key, a start where it does not answer protects
// nothing rather than making a second key. Start-up may replace it; tests give their own protector to the
// objects they build.
#include "platform/IDataProtector.h"

#include <memory>

namespace Platform
{

class DataProtection
{
public:
    DataProtection() = delete;

    // Made on first use.
    static std::shared_ptr<IDataProtector> Default();
    static void SetDefault(std::shared_ptr<IDataProtector> protector);
};

} // namespace Platform
