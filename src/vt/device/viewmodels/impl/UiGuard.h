#pragma once
// Hands a view model's work to the UI thread when the view model may be gone before it runs.
// Event handlers on a network thread capture only the guard's token (never touch the view
// model there); the work runs on the UI thread and is skipped once the guard, a member of the
// view model, has been destroyed. View models are destroyed on the UI thread, so the check and
// the work cannot race with the destruction.
#include <functional>
#include <memory>

namespace Vt::Device::ViewModels::Impl
{

class UiGuard
{
public:
    using Token = std::weak_ptr<const void>;

    UiGuard() = default;
    UiGuard(const UiGuard&) = delete;
    UiGuard& operator=(const UiGuard&) = delete;

    Token GetToken() const { return m_alive; }

    // Always queued.
    static void Enqueue(Token token, std::function<void()> work);
    // Inline on the UI thread, queued elsewhere.
    static void Invoke(Token token, std::function<void()> work);

private:
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

} // namespace Vt::Device::ViewModels::Impl
