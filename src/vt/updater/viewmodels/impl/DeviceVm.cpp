/*
 * Turns the events of one updater device into properties that a view can bind to. Subscribed
 * handlers post to the UI thread, where connection and update events end in SetUpdatingState, the
 * one place that writes the shown state. OnViewLoaded sets the starting values by reading the
 * device directly, without waiting for an event.
 */
#include "vt/updater/viewmodels/impl/DeviceVm.h"

#include "vt/common/UiContext.h"
#include "vt/lib/NotNull.h"

namespace Vt::Updater::ViewModels::Impl
{

using Models::DeviceUpdateState;
using Vt::Common::UiContext;
using Vt::Device::Models::ConnectionState;
using Vt::Device::Models::DeviceEvents;
using State = ViewModels::UpdatingState;

DeviceVm::DeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                   std::shared_ptr<Models::IDevice> device)
    : m_descriptor(std::move(descriptor)), m_device(std::move(device))
{
    // The members are checked, not the parameters, because the parameters have been moved from.
    // This must come before the subscriptions, which dereference m_device.
    Vt::Lib::NotNull(m_descriptor, "descriptor");
    Vt::Lib::NotNull(m_device, "device");
    // The lambdas hold a weak pointer, so they can tell whether the view model is gone without
    // keeping the token alive themselves.
    const std::weak_ptr<int> alive = m_alive;
    // Each handler may run on another thread: it only posts, and the post checks the view
    // model is still there.
    m_deviceEvents = m_device->OnDeviceEvent().Subscribe(
        [this, alive](DeviceEvents events)
        {
            UiContext::Invoke(
                [this, alive, events]
                {
                    if (!alive.expired())
                        OnDeviceEvent(events);
                });
        });
    m_stateChanges = m_device->OnStateChanged().Subscribe(
        [this, alive](DeviceUpdateState state)
        {
            UiContext::Invoke(
                [this, alive, state]
                {
                    if (!alive.expired())
                        OnStateChanged(state);
                });
        });
    m_progress = m_device->OnProgressPercent().Subscribe(
        [this, alive](std::uint32_t percent)
        {
            UiContext::Invoke(
                [this, alive, percent]
                {
                    if (!alive.expired())
                        OnProgressPercent(percent);
                });
        });
    m_retrying = m_device->OnRetrying().Subscribe(
        [this, alive]
        {
            UiContext::Invoke(
                [this, alive]
                {
                    // The state is tested when the post runs, so a resend notice still queued when
                    // the update ends does not mark a finished device as retrying.
                    if (!alive.expired() && m_updatingState == State::Updating)
                        SetAndNotify(m_isRetrying, true, cIsRetryingProperty);
                });
        });
}

DeviceVm::~DeviceVm()
{
    // Expires the token before the subscriptions go; they are declared after m_alive and would
    // otherwise be destroyed ahead of it.
    m_alive.reset();
}

void DeviceVm::SetPassword(std::string_view password)
{
    m_device->SetPassword(password);
}

void DeviceVm::OnViewLoaded()
{
    SetAndNotify(m_isAlive, m_device->IsAlive(), cIsAliveProperty);
    SetAndNotify(m_progressPercent, std::uint32_t{0}, cProgressPercentProperty);
    SetIdleState();
}

void DeviceVm::OnDeviceEvent(DeviceEvents events)
{
    // Both flags matter because SetIdleState reads the connection and the aliveness; other events
    // change nothing shown here.
    if (!Vt::Device::Models::HasFlag(events, DeviceEvents::Connection) &&
        !Vt::Device::Models::HasFlag(events, DeviceEvents::Alive))
        return;
    SetAndNotify(m_isAlive, m_device->IsAlive(), cIsAliveProperty);
    // While the update is Busy, Failed or Success, a lost connection changes only the aliveness,
    // so a failure and its reason stay on show.
    if (m_device->State() == DeviceUpdateState::Idle)
        SetIdleState();
}

void DeviceVm::OnStateChanged(DeviceUpdateState state)
{
    switch (state)
    {
    case DeviceUpdateState::Idle:
        SetIdleState();
        return;
    case DeviceUpdateState::Busy:
        SetUpdatingState(State::Updating);
        return;
    case DeviceUpdateState::Failed:
        SetUpdatingState(State::Failed);
        return;
    case DeviceUpdateState::Success:
        SetUpdatingState(State::Success);
        return;
    }
}

void DeviceVm::SetUpdatingState(State state)
{
    // The reason and the resend belong to the state they were given in.
    SetAndNotify(m_failureReason, state == State::Failed ? m_device->FailureReason() : std::string(),
                 cFailureReasonProperty);
    SetAndNotify(m_isRetrying, false, cIsRetryingProperty);
    // Announced last, so a listener that reads the reason and the retry flag on a state change
    // finds them already matching the new state.
    SetAndNotify(m_updatingState, state, cUpdatingStateProperty);
}

void DeviceVm::OnProgressPercent(std::uint32_t percent)
{
    // New progress means the resend got through, so the retry mark is cleared.
    SetAndNotify(m_isRetrying, false, cIsRetryingProperty);
    SetAndNotify(m_progressPercent, percent, cProgressPercentProperty);
    // This runs in the UI thread's queue, so a busy UI delays the next block.
    m_device->ContinueUpdating();
}

void DeviceVm::SetIdleState()
{
    State state = State::Disconnected;
    switch (m_device->ConnectionState())
    {
    case ConnectionState::Locked:
        state = State::Locked;
        break;
    case ConnectionState::BadPassword:
        state = State::Password;
        break;
    case ConnectionState::Connected:
        // A connection alone is not enough: a connected device that is not alive shows as
        // Disconnected, not Ready.
        state = m_device->IsAlive() ? State::Ready : State::Disconnected;
        break;
    case ConnectionState::Disconnected:
        state = State::Disconnected;
        break;
    }
    SetUpdatingState(state);
}

} // namespace Vt::Updater::ViewModels::Impl
