/*
 * Wraps work so that the token is tested when the work runs, not when it is handed over, and
 * passes the wrapper to the UI context.
 */
#include "vt/device/viewmodels/impl/UiGuard.h"

#include "vt/common/UiContext.h"

namespace Vt::Device::ViewModels::Impl
{

namespace
{

std::function<void()> Guarded(UiGuard::Token token, std::function<void()> work)
{
    return [token = std::move(token), work = std::move(work)]
    {
        // An expired token gives null, and the work is dropped silently.
        if (token.lock())
            work();
    };
}

} // namespace

void UiGuard::Enqueue(Token token, std::function<void()> work)
{
    Vt::Common::UiContext::Enqueue(Guarded(std::move(token), std::move(work)));
}

void UiGuard::Invoke(Token token, std::function<void()> work)
{
    Vt::Common::UiContext::Invoke(Guarded(std::move(token), std::move(work)));
}

} // namespace Vt::Device::ViewModels::Impl
