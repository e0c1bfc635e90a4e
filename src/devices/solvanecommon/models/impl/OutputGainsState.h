#pragma once
// The outputs' levels set from the page, one per bus: byte b is location first + b. Only the
// current bus's controller is refreshed; on a stereo bus its pan is the right bus's byte. The
// table is written by the model's report parser under m_locker.
// Not on the report intake: the table is shared with the page's sends; a refresh reads its latest.
#include "devices/solvanecommon/models/IGainsState.h"
#include "devices/solvanecommon/models/impl/BusPair.h"
#include "devices/solvanecommon/models/impl/DirectGain.h"
#include "devices/solvanecommon/models/impl/DirectGainSender.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class OutputGainsState : public DirectGainSender, public Models::IGainsState
{
public:
    OutputGainsState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                     std::int32_t numOutputs, std::int32_t firstLocation, std::int32_t fixedVolume,
                     std::int32_t maxVolume = 255);

    void SetCurrentBus(std::int32_t bus) override { m_busPair.SetCurrentBus(bus); }
    Models::IGainController* GetController(Vt::Device::Types::StripType, std::int32_t index) override;
    void ForceUpdate() override { UpdateControllers(); }
    virtual void UpdateControllers();
    bool IsStereo() const { return m_busPair.IsStereo(); }
    DirectGain& ControllerAt(std::size_t i) { return *m_controllers.at(i); }
    // Any thread: takes the device's bytes (from byte 0, at most the table's); true when one
    // differed. The caller refreshes the controllers on the UI thread.
    bool StoreFromDevice(std::span<const std::uint8_t> data);
    std::vector<std::uint8_t> Gains() const;

protected:
    void UpdateSentVolume(std::int32_t position, std::int32_t value) override;
    void UpdateSentPan(std::int32_t position, std::int32_t value) override;

    BusPair m_busPair;
    std::int32_t m_maxVolume;
    std::vector<std::unique_ptr<DirectGain>> m_controllers;
    mutable std::mutex m_locker;
    std::vector<std::uint8_t> m_gains; // guarded by m_locker

private:
    Vt::Lib::Subscription m_busChanged;
};

} // namespace Devices::SolvaneCommon::Models::Impl
