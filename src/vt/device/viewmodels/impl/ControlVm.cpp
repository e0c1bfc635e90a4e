/*
 * Connects a device model and its descriptor to the panel and the function page. Device, status
 * and unit events are queued to the UI thread and become properties there, while alive state is
 * fetched by OnPoll. Descriptor changes are followed only between StartDevice and Close. The
 * settings object and the device both receive the password and the access wish, so the two stay in
 * step. Reading FunctionViewId also checks compatibility and can switch the overlay to a message.
 */
#include "vt/device/viewmodels/impl/ControlVm.h"

#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptor.h"

namespace Vt::Device::ViewModels::Impl
{

using Models::DeviceEvents;
using Models::StatusArgs;
using Models::UnitStateArgs;

namespace
{

bool Has(DeviceEvents events, DeviceEvents bit)
{
    return (static_cast<std::uint32_t>(events) & static_cast<std::uint32_t>(bit)) != 0;
}

} // namespace

ControlVm::ControlVm(std::shared_ptr<Models::IDevice> device, std::shared_ptr<IDeviceDescriptorVm> descriptor,
                     std::shared_ptr<IPresetsVm> presetsVm, std::shared_ptr<Models::IBasicSettings> settings,
                     PanelMaker makePanel)
    : m_device(std::move(device)), m_descriptor(std::move(descriptor)), m_settings(std::move(settings)),
      m_presetsVm(std::move(presetsVm))
{
    // The maker receives a control view model still under construction, so it may keep the
    // reference but should not call through it. It must return a panel, since later code
    // dereferences it unchecked. The presets pointer comes from the member because the parameter
    // has been moved from.
    m_controlPanelVm = makePanel ? makePanel(*this, m_presetsVm.get())
                                 : std::make_unique<Impl::ControlPanelVm>(*this, m_presetsVm.get());
    m_device->SetPassword(m_settings->Password());
    m_device->SetDesiredExclusiveAccess(m_settings->DesiredExclusiveAccess());

    // Device and unit state events may come from a network thread: only the token is touched
    // there, the work runs on the UI thread.
    const auto token = m_ui.GetToken();
    // The arguments are captured by value because the queued work runs after the callback has
    // returned. The handlers are virtual, so a module's override receives the event.
    m_deviceSubscription = m_device->OnDeviceEvent().Subscribe(
        [this, token](DeviceEvents events)
        { UiGuard::Enqueue(token, [this, events] { OnDeviceEvent(events); }); });
    m_statusSubscription = m_device->DeviceState().StatusReceiver().OnStatus().Subscribe(
        [this, token](const StatusArgs& args) { UiGuard::Enqueue(token, [this, args] { OnStatus(args); }); });
    m_unitSubscription = m_device->DeviceState().UnitState().OnStateChanged().Subscribe(
        [this, token](const UnitStateArgs& args)
        { UiGuard::Enqueue(token, [this, args] { OnUnitStateChanged(args); }); });
}

ControlVm::~ControlVm()
{
    // Unsubscribing first keeps events raised while the device stops from queuing work for an
    // object being destroyed. Stop may already have run in Close, so the device has to accept a
    // second call.
    m_deviceSubscription.Unsubscribe();
    m_statusSubscription.Unsubscribe();
    m_unitSubscription.Unsubscribe();
    m_descriptorSubscription.Unsubscribe();
    m_device->Stop();
}

bool ControlVm::DesiredExclusiveAccess() const
{
    return m_settings->DesiredExclusiveAccess();
}

void ControlVm::SetDesiredExclusiveAccess(bool exclusive)
{
    m_settings->SetDesiredExclusiveAccess(exclusive);
    m_device->SetDesiredExclusiveAccess(exclusive);
}

void ControlVm::SetPassword(std::string_view password)
{
    m_settings->SetPassword(std::string(password));
    m_device->SetPassword(password);
}

void ControlVm::SendNewPassword(std::string_view password)
{
    m_device->SendNewPassword(password);
    m_settings->SetPassword(std::string(password));
}

// Without product information no check is made and the stored page is returned. Equal versions
// pass: with a minimum of 5, firmware 5 is accepted and 4 gives None. Firmware is tested first, so
// its message wins when both checks would fail. The stored page id is left unchanged either way.
std::int32_t ControlVm::FunctionViewId()
{
    if (const auto product = m_descriptor->ProductInfo())
    {
        if (m_descriptor->DfuVersion() < product->MinFirmwareVersion())
        {
            m_controlPanelVm->ShowIncompatibleFirmware(product->MinFirmwareVersion(),
                                                       m_descriptor->DfuVersion());
            return ToViewId(ViewType::None);
        }
        if (m_descriptor->ProtocolVersion() > product->MaxProtocolVersion())
        {
            m_controlPanelVm->ShowIncompatibleProtocol();
            return ToViewId(ViewType::None);
        }
    }
    return m_functionViewId;
}

void ControlVm::SetFunctionViewId(std::int32_t viewId)
{
    SetAndNotify(m_functionViewId, viewId, cFunctionViewIdProperty);
}

void ControlVm::StartDevice()
{
    // Subscribed before the start so that descriptor changes made during it are not missed. This
    // handler runs directly on the notifying thread, not through the UI queue.
    m_descriptorSubscription = m_descriptor->PropertyChanged().Subscribe([this](std::string_view name)
                                                                         { OnDescriptorChanged(name); });
    m_device->Start();
}

void ControlVm::Close()
{
    m_device->Stop();
    m_descriptorSubscription.Unsubscribe();
}

void ControlVm::CloseDevice()
{
    // A descriptor that does not implement IDeviceDescriptor cannot be deselected, and the request
    // is then ignored.
    if (auto* descriptor = dynamic_cast<IDeviceDescriptor*>(m_descriptor.get()))
        descriptor->Deselect();
}

bool ControlVm::IsStateRead() const
{
    return m_device->DeviceState().IsStateRead();
}

std::shared_ptr<Models::IPreset> ControlVm::GetPreset(const std::string& name)
{
    // Before the reports are in, the mirror's defaults would pass for the device's settings.
    if (!IsStateRead())
        return nullptr;
    return m_device->DeviceState().SerialisePreset(name);
}

void ControlVm::OnPoll(std::uint32_t now)
{
    m_device->OnPoll(now);
    // The device is polled first so that IsAlive reflects this poll. The page is told only when
    // the value changed, while the property is announced even with no page set.
    if (SetAndNotify(m_isAlive, m_device->IsAlive(), cIsAliveProperty) && m_function)
        m_function->SetIsAlive(m_isAlive);
}

void ControlVm::SetFunction(std::shared_ptr<IFunction> function)
{
    m_function = std::move(function);
    if (!m_function)
        return;
    // Later updates carry changes only, so a new page must be given the current name and alive
    // state here. Null just releases the previous page.
    m_function->SetDeviceName(m_descriptor->FriendlyName());
    m_function->SetIsAlive(m_isAlive);
}

void ControlVm::OnDescriptorChanged(std::string_view name)
{
    if (name == IDeviceDescriptorVm::cFriendlyNameProperty && m_function)
    {
        m_function->SetDeviceName(m_descriptor->FriendlyName());
    }
    else if (name == "UnicastEp0" || name == "UnicastEp1")
    {
        // The identity object is the device's own, made mutable by the module that built it.
        auto identity = std::dynamic_pointer_cast<Models::Impl::DeviceIdentity>(
            std::const_pointer_cast<Models::IDeviceIdentity>(m_device->DeviceInfo().DeviceIdentityPtr()));
        // An identity of another type gives null and is left alone. Both endpoints are copied
        // whichever one changed.
        if (identity)
        {
            identity->SetEp0(m_descriptor->UnicastEp0());
            identity->SetEp1(m_descriptor->UnicastEp1());
        }
    }
    NotifyChanged(cDescriptorProperty);
}

// The value is a set of bits, so one event can carry both changes and each is tested separately.
// The connection state is read when the queued work runs, so it may be newer than the one that
// raised the event.
void ControlVm::OnDeviceEvent(DeviceEvents events)
{
    if (Has(events, DeviceEvents::MulticastEp))
    {
        if (auto* descriptor = dynamic_cast<IDeviceDescriptor*>(m_descriptor.get()))
            descriptor->UpdateMulticastEp(m_device->MulticastEp());
    }
    if (Has(events, DeviceEvents::Connection))
    {
        const auto state = m_device->ConnectionState();
        m_controlPanelVm->CheckAccessRights(state);
        SetAndNotify(m_isAccessGranted, state == Models::ConnectionState::Connected,
                     cIsAccessGrantedProperty);
    }
}

void ControlVm::SetEntry(std::array<bool, 2>& states, std::int32_t index, bool value, std::string_view name)
{
    // Indexes other than 0 and 1 are dropped before the cast, which would turn -1 into a huge
    // position. Accepted entries are announced even when the value is the same.
    if (index < 0 || index > 1)
        return;
    states[static_cast<std::size_t>(index)] = value;
    NotifyChanged(name);
}

void ControlVm::OnUnitStateChanged(const UnitStateArgs& args)
{
    switch (args.opcode)
    {
    case UnitStateArgs::Opcode::SampleRate:
        SetAndNotify(m_sampleRate, args.value, cSampleRateProperty);
        break;
    case UnitStateArgs::Opcode::LinkState:
        SetEntry(m_linkState, args.index, args.value != 0, cLinkStateProperty);
        break;
    case UnitStateArgs::Opcode::PoeState:
        SetEntry(m_poeState, args.index, args.value != 0, cPoeStateProperty);
        break;
    case UnitStateArgs::Opcode::PsuState:
        SetEntry(m_psuState, args.index, args.value != 0, cPsuStateProperty);
        break;
    default:
        break;
    }
}

void ControlVm::OnStatus(const StatusArgs& args)
{
    if (args.opcode == StatusArgs::Opcode::Identify)
        SetAndNotify(m_identify, args.value != 0, cIdentifyProperty);
}

} // namespace Vt::Device::ViewModels::Impl
