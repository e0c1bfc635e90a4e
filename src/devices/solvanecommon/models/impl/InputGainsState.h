#pragma once
// The mixer inputs' trims set from the page: byte i of the table is location first + i. A
// stereo input pair is shown by its left input, its pan in the right input's byte. The table is
// written by the model's report parser under m_locker; the controllers live on the UI thread.
// Not on the report intake: the table is shared with the page's sends; a refresh reads its latest.
#include "devices/solvanecommon/models/IGainsState.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/models/impl/DirectGain.h"
#include "devices/solvanecommon/models/impl/DirectGainSender.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class InputGainsState : public DirectGainSender, public Models::IGainsState
{
public:
    InputGainsState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                    std::int32_t numInputs, std::int32_t firstLocation, std::int32_t maxVolume = 255);

    // Inputs follow no bus: throws std::logic_error.
    void SetCurrentBus(std::int32_t bus) override;
    Models::IGainController* GetController(Vt::Device::Types::StripType, std::int32_t index) override;
    void ForceUpdate() override { UpdateControllers(); }
    void UpdateControllers();
    DirectGain& ControllerAt(std::size_t i) { return *m_controllers.at(i); }
    // Any thread: takes the device's bytes (from byte 0, at most the table's); true when one
    // differed. The caller refreshes the controllers on the UI thread.
    bool StoreFromDevice(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> Gains() const;

protected:
    void UpdateSentVolume(std::int32_t position, std::int32_t value) override;
    void UpdateSentPan(std::int32_t position, std::int32_t value) override;

    Models::IPairingsState& m_pairingsState;
    std::int32_t m_numInputs;
    std::int32_t m_maxVolume;
    std::vector<std::unique_ptr<DirectGain>> m_controllers;
    mutable std::mutex m_locker;
    std::vector<std::uint8_t> m_gains; // guarded by m_locker

private:
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::SolvaneCommon::Models::Impl
