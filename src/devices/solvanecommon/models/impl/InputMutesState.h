#pragma once
// The mixer inputs' mutes set from the page: bit i of the mask is input i (location first + i).
// A lamp is lit while its input is not muted; a stereo input pair is shown by its left input.
// A model's report stores the mask on the receive thread (StoreFromDevice) and refreshes the
// controllers on the UI thread; the mask is behind m_locker.
// Not on the report intake: the table is shared with the page's sends; a refresh reads its latest.
#include "devices/solvanecommon/models/IMutesState.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/models/impl/DirectMute.h"
#include "devices/solvanecommon/models/impl/DirectMuteSender.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class InputMutesState : public DirectMuteSender, public Models::IMutesState
{
public:
    InputMutesState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                    std::int32_t numInputs, std::int32_t firstLocation);

    // Inputs follow no bus: throws std::logic_error.
    void SetCurrentBus(std::int32_t bus) override;
    Models::IMuteController* GetController(Vt::Device::Types::StripType, std::int32_t index) override;
    void ForceUpdate() override { UpdateControllers(); }
    void UpdateControllers();
    std::uint64_t Mutes() const;
    // Stores the mask and refreshes the controllers.
    void SetMutes(std::uint64_t mutes);
    // Any thread: stores the device's mask; true when it differed. The caller refreshes the
    // controllers on the UI thread.
    bool StoreFromDevice(std::uint64_t mutes);
    DirectMute& ControllerAt(std::size_t i) { return *m_controllers.at(i); }

protected:
    void UpdateSentMute(std::int32_t position, std::int32_t value) override;

    Models::IPairingsState& m_pairingsState;
    std::int32_t m_numInputs;
    std::vector<std::unique_ptr<DirectMute>> m_controllers;
    mutable std::mutex m_locker;
    std::uint64_t m_mutes = 0; // guarded by m_locker

private:
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::SolvaneCommon::Models::Impl
