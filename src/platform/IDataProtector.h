#pragma once
// Protects small secrets for the current user, so that a file holding them reveals nothing to
// someone who copies it (the device passwords of the per-device settings).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform
{

enum class UnprotectStatus
{
    Ok,
    NotProtected, // the bytes carry no protection at all (written before protection existed)
    Failed,       // protected bytes that do not open: another user's key, a lost key, damage
};

struct ProtectResult
{
    bool ok = false;
    std::vector<std::uint8_t> data; // the protected bytes when ok
    std::string error;              // why it failed, for a log line
};

struct UnprotectResult
{
    UnprotectStatus status = UnprotectStatus::Failed;
    std::vector<std::uint8_t> data; // the clear bytes when Ok
};

class IDataProtector
{
public:
    virtual ~IDataProtector() = default;

    // Fails when no key can be had (the caller then keeps nothing rather than the clear bytes);
    // it never makes a new key while the key store that may hold one does not answer.
    virtual ProtectResult Protect(std::span<const std::uint8_t> clear) = 0;
    virtual UnprotectResult Unprotect(std::span<const std::uint8_t> data) = 0;
};

} // namespace Platform
