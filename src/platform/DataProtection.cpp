/*
 * Keeps one process-wide protector behind a mutex: Default assembles key stores and cipher on
 * demand, SetDefault swaps in another, and both work on the same shared pointer.
 */
#include "platform/DataProtection.h"

#include "platform/AesGcmProtector.h"
#include "platform/ChainedKeyStore.h"
#include "platform/KeyFile.h"
#include "platform/MarkedKeyStore.h"
#include "platform/SecretServiceKeyStore.h"

#include <mutex>

namespace Platform
{

namespace
{

std::mutex s_mutex;
std::shared_ptr<IDataProtector> s_default;

} // namespace

std::shared_ptr<IDataProtector> DataProtection::Default()
{
    // Held during the whole build, so two first callers cannot each make a protector.
    std::lock_guard lock(s_mutex);
    if (!s_default)
    {
        auto secrets = std::make_unique<MarkedKeyStore>(std::make_unique<SecretServiceKeyStore>(),
                                                        MarkedKeyStore::DefaultMarker());
        auto keys = std::make_shared<ChainedKeyStore>(std::move(secrets),
                                                      std::make_unique<KeyFile>(KeyFile::DefaultPath()));
        s_default = std::make_shared<AesGcmProtector>(std::move(keys));
    }
    return s_default;
}

void DataProtection::SetDefault(std::shared_ptr<IDataProtector> protector)
{
    std::lock_guard lock(s_mutex);
    // Whoever already holds the earlier protector keeps it. After a null, the next Default builds
    // the standard one again.
    s_default = std::move(protector);
}

} // namespace Platform
