#pragma once
// The outputs' mutes set from the page, one per bus: bit b of the mask is output b (location
// first + b). Only the current bus's lamp is refreshed. A model's report stores the mask on the
// receive thread (StoreFromDevice) and refreshes the lamp on the UI thread; the mask is behind
// m_locker.
// Not on the report intake: the table is shared with the page's sends; a refresh reads its latest.
#include "devices/solvanecommon/models/IMutesState.h"
#include "devices/solvanecommon/models/impl/BusPair.h"
#include "devices/solvanecommon/models/impl/DirectMute.h"
#include "devices/solvanecommon/models/impl/DirectMuteSender.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class OutputMutesState : public DirectMuteSender, public Models::IMutesState
{
public:
    OutputMutesState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                     std::int32_t numOutputs, std::int32_t firstLocation);

    void SetCurrentBus(std::int32_t bus) override { m_busPair.SetCurrentBus(bus); }
    Models::IMuteController* GetController(Vt::Device::Types::StripType, std::int32_t index) override;
    void ForceUpdate() override { UpdateControllers(); }
    virtual void UpdateControllers();
    std::uint64_t Mutes() const;
    void SetMutes(std::uint64_t mutes);
    // Any thread: stores the device's mask; true when it differed. The caller refreshes the
    // controllers on the UI thread.
    bool StoreFromDevice(std::uint64_t mutes);
    bool IsStereo() const { return m_busPair.IsStereo(); }
    DirectMute& ControllerAt(std::size_t i) { return *m_controllers.at(i); }

protected:
    void UpdateSentMute(std::int32_t position, std::int32_t value) override;

    BusPair m_busPair;
    std::vector<std::unique_ptr<DirectMute>> m_controllers;
    mutable std::mutex m_locker;
    std::uint64_t m_mutes = 0; // guarded by m_locker

private:
    Vt::Lib::Subscription m_busChanged;
};

} // namespace Devices::SolvaneCommon::Models::Impl
