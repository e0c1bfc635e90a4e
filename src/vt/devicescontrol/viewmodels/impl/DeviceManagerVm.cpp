/*
 * Turns a descriptor into a controller with its panel, and takes both away when the descriptor is
 * deselected. OpenDevice, CloseAllDevices and Refresh each wait for the semaphore, check again for
 * disposal and hold a Turn until they end. Closing usually starts from the selection: the
 * descriptor raises its change, OnCloseDevice finds the index and Close removes the entry, without
 * waiting for the semaphore. m_controllers and m_viewSources are kept in the same order, so one
 * index serves both.
 */
#include "vt/devicescontrol/viewmodels/impl/DeviceManagerVm.h"

#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/lib/Logger.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Vt::DevicesControl::ViewModels::Impl
{

using Vt::Device::ViewModels::IDeviceDescriptor;
using Vt::Device::ViewModels::IDeviceDescriptorVm;

namespace
{

IDeviceDescriptor& AsDescriptor(IDeviceDescriptorVm& descriptor)
{
    auto* entry = dynamic_cast<IDeviceDescriptor*>(&descriptor);
    if (!entry)
        throw std::logic_error("A device descriptor must also be an IDeviceDescriptor");
    return *entry;
}

// Rethrows the stored exception, the one way to read its text. The pointer must not be null.
std::string Describe(std::exception_ptr error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown error";
    }
}

} // namespace

DeviceManagerVm::DeviceManagerVm(Vt::Device::Controllers::IDeviceFactory& controllerFactory)
    : m_controllerFactory(controllerFactory)
{
}

DeviceManagerVm::~DeviceManagerVm()
{
    // Comes first so that waiting operations resume, see m_disposed and leave before the devices
    // are closed.
    Dispose();
    // Devices still open when the page goes are closed with it.
    while (!m_controllers.empty())
        Close(m_controllers.size() - 1);
}

Vt::Lib::Task<> DeviceManagerVm::OpenDevice(std::shared_ptr<IDeviceDescriptorVm> descriptor)
{
    if (m_disposed || !descriptor)
        co_return;
    IDeviceDescriptor& entry = AsDescriptor(*descriptor);
    co_await m_semaphore.WaitAsync();
    // Asked again because Dispose also completes the wait, and in that case the semaphore was not
    // really obtained.
    if (m_disposed)
        co_return;
    Turn turn(*this);
    // Two quick requests for one device meet here: the second waited for the first, finds the id
    // listed and leaves the selection alone.
    if (IndexOf(descriptor->DanteId()) >= 0)
        co_return;

    // Set before the await, so that a deselection during the creation shows up in the check after
    // it.
    entry.SetSelected(true);
    std::shared_ptr<Vt::Device::Controllers::IController> controller;
    // Carries the failure out of the handler, so that it ends like a missing controller: text
    // logged, descriptor deselected.
    std::exception_ptr failure;
    try
    {
        controller = co_await m_controllerFactory.CreateController(descriptor);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        m_lastOpenFailure = descriptor->FriendlyName() + " could not be opened (" + Describe(failure) + ")";
        Vt::Lib::Logger::Log(m_lastOpenFailure);
    }
    else if (!controller)
    {
        const auto product = descriptor->ProductInfo();
        m_lastOpenFailure = descriptor->FriendlyName() + " cannot be opened: this version has no panel for " +
                            (product ? product->ProductName() : std::string("its product")) + " devices";
        Vt::Lib::Logger::Log(m_lastOpenFailure);
    }
    else
    {
        m_lastOpenFailure.clear();
    }
    // Deselected while it was being opened (its device was lost), or the page went meanwhile.
    if (controller && (m_disposed || !descriptor->IsSelected()))
    {
        // This controller was never listed, so it is closed directly and not through Close(index).
        controller->Close();
        controller.reset();
    }
    // Reached after a failure, for a product without a panel, or when the controller was just
    // dropped above.
    if (!controller)
    {
        entry.Deselect();
        co_return;
    }

    // Held weakly because the handler sits in the descriptor's own event: a strong pointer there
    // would keep the descriptor alive as long as the subscription.
    std::weak_ptr<IDeviceDescriptorVm> sender = descriptor;
    Open open{controller, descriptor->PropertyChanged().Subscribe(
                              [this, sender](std::string_view name)
                              {
                                  if (name != Device::ViewModels::IDeviceDescriptorVm::cIsSelectedProperty)
                                      return;
                                  if (auto source = sender.lock())
                                      OnCloseDevice(source);
                              })};
    m_controllers.push_back(std::move(open));
    m_viewSources.Add(controller);
}

// Runs inside the descriptor's notification. A change to selected, or a device no longer listed,
// is ignored.
void DeviceManagerVm::OnCloseDevice(const std::shared_ptr<IDeviceDescriptorVm>& sender)
{
    if (sender->IsSelected())
        return;
    const int index = IndexOf(sender->DanteId());
    if (index >= 0)
        Close(static_cast<std::size_t>(index));
}

void DeviceManagerVm::Close(std::size_t index)
{
    // The entry leaves the list and stops watching before its controller is closed, so a
    // deselection raised during the closing cannot close it twice. The index must be below the
    // size of m_controllers.
    Open open = std::move(m_controllers[index]);
    m_controllers.erase(m_controllers.begin() + static_cast<std::ptrdiff_t>(index));
    open.watch.Unsubscribe();
    open.controller->Close();
    // The panel goes before the controller it shows.
    m_viewSources.RemoveAt(index);
    open.controller.reset();
}

Vt::Lib::Task<> DeviceManagerVm::CloseAllDevices()
{
    if (m_disposed)
        co_return;
    co_await m_semaphore.WaitAsync();
    if (m_disposed)
        co_return;
    Turn turn(*this);
    while (!m_controllers.empty())
    {
        // Each pass removes the front entry. With A and B open, deselecting A normally closes it
        // through OnCloseDevice; the front is then B, and the check below skips the second Close.
        const auto controller = m_controllers.front().controller;
        AsDescriptor(*controller->DeviceDescriptor()).Deselect();
        // A descriptor that was already deselected raises nothing: close it here.
        if (!m_controllers.empty() && m_controllers.front().controller == controller)
            Close(0);
    }
}

Vt::Lib::Task<> DeviceManagerVm::Refresh(std::uint32_t now)
{
    if (m_disposed)
        co_return;
    co_await m_semaphore.WaitAsync();
    if (m_disposed)
        co_return;
    Turn turn(*this);
    // A copy: a poll may close its device.
    std::vector<std::shared_ptr<Vt::Device::Controllers::IController>> controllers;
    controllers.reserve(m_controllers.size());
    for (const Open& open : m_controllers)
        controllers.push_back(open.controller);
    // The copied pointers also keep a controller alive through its own OnPoll when that poll
    // closes it.
    for (const auto& controller : controllers)
        controller->OnPoll(now);
}

void DeviceManagerVm::Dispose()
{
    if (m_disposed)
        return;
    // Set before the semaphore is disposed, since the waiters it resumes test this flag at once.
    m_disposed = true;
    m_semaphore.Dispose();
}

int DeviceManagerVm::IndexOf(std::uint64_t danteId) const
{
    for (std::size_t i = 0; i < m_controllers.size(); ++i)
    {
        if (m_controllers[i].controller->DeviceDescriptor()->DanteId() == danteId)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace Vt::DevicesControl::ViewModels::Impl
