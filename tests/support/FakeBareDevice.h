#pragma once
// A bare device model as group control holds its slaves: its connection state, alive flag and
// events are the test's to set, and each preset it is asked to apply waits until the test ends
// it (or is answered at once). Stopping ends a pending apply as failed, as the framework's
// device does. Header-only: include it from a test that links the device framework.
#include "support/FakeProductInfo.h"
#include "vt/device/models/IDevice.h"
#include "vt/device/models/PresetRefusedError.h"
#include "vt/device/models/impl/DeviceIdentity.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport
{

class FakeBareDevice final : public Vt::Device::Models::IDevice
{
public:
    using Connection = Vt::Device::Models::ConnectionState;
    using DeviceEvents = Vt::Device::Models::DeviceEvents;

    FakeBareDevice(
        std::uint64_t danteId, std::string name,
        std::shared_ptr<const Vt::Products::IProductInfo> product = std::make_shared<FakeProductInfo>())
        : m_identity(std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
              danteId, std::move(name), std::move(product), Vt::Common::Endpoint(), Vt::Common::Endpoint(),
              false)),
          m_info(m_identity, 2, 2, {}, {}, {}, {}, false, false)
    {
    }

    const Vt::Lib::Event<DeviceEvents>& OnDeviceEvent() const override { return m_onDeviceEvent; }
    const Vt::Device::Models::IDeviceIdentity& DeviceIdentity() const override { return *m_identity; }
    Connection ConnectionState() const override { return connectionState; }
    bool IsAlive() const override { return isAlive; }
    Vt::Common::Endpoint MulticastEp() const override { return {}; }
    void SetPassword(std::string_view password) override { passwords.emplace_back(password); }
    void SetDesiredExclusiveAccess(bool exclusive) override { exclusiveWishes.push_back(exclusive); }
    void SetDesiredNoMeter(bool) override {}
    void Start() override
    {
        ++starts;
        running = true;
    }
    void Stop() override
    {
        ++stops;
        running = false;
        EndApplies(false);
    }
    void OnPoll(std::uint32_t now) override { polls.push_back(now); }
    const Vt::Device::Models::DeviceInfo& DeviceInfo() const override { return m_info; }
    Vt::Device::Models::ICommandSender& CommandSender() override
    {
        throw std::logic_error("a bare slave sends no commands");
    }
    Vt::Device::Models::IDeviceState& DeviceState() override
    {
        throw std::logic_error("a bare slave reads no state");
    }
    void SendNewPassword(std::string_view) override {}
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPreset>> CreatePreset(const std::string&) override
    {
        return Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPreset>>::FromResult(nullptr);
    }
    Vt::Lib::Task<bool> ApplyPreset(const Vt::Device::Models::IPreset& preset, std::uint32_t selection,
                                    std::int32_t numParts) override
    {
        applied.push_back({preset.Name(), selection, numParts});
        if (applyError)
            throw std::runtime_error(*applyError);
        if (refusal)
            return Vt::Lib::Task<bool>::FromException(
                std::make_exception_ptr(Vt::Device::Models::PresetRefusedError(*refusal)));
        if (answer)
            return Vt::Lib::Task<bool>::FromResult(*answer);
        m_pending.emplace_back();
        return m_pending.back().GetTask();
    }

    // Ends the oldest pending apply.
    void EndApply(bool applied)
    {
        Vt::Lib::TaskCompletionSource<bool> next = std::move(m_pending.front());
        m_pending.pop_front();
        next.SetResult(applied);
    }
    void EndApplies(bool applied)
    {
        while (!m_pending.empty())
            EndApply(applied);
    }
    std::size_t PendingApplies() const { return m_pending.size(); }

    // Raises the device event (from whichever thread calls it, as the network would).
    void Raise(DeviceEvents events) { m_onDeviceEvent.Raise(events); }

    struct Applied
    {
        std::string name;
        std::uint32_t selection;
        std::int32_t numParts;
    };

    Connection connectionState = Connection::Connected;
    bool isAlive = true;
    bool running = false;
    int starts = 0;
    int stops = 0;
    // Set: every apply is answered at once with it; none: it waits for EndApply.
    std::optional<bool> answer;
    std::optional<std::string> applyError;
    std::optional<std::string> refusal; // the device refuses the preset, saying this
    std::vector<Applied> applied;
    std::vector<std::uint32_t> polls;
    std::vector<std::string> passwords;
    std::vector<bool> exclusiveWishes;

private:
    std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> m_identity;
    Vt::Device::Models::DeviceInfo m_info;
    Vt::Lib::Event<DeviceEvents> m_onDeviceEvent;
    std::deque<Vt::Lib::TaskCompletionSource<bool>> m_pending;
};

} // namespace TestSupport
