#pragma once
// The matrix nodes' mutes set from the page: one word per bus, bit i of word b = node (i, b)
// muted; shown for the current bus, one controller per input. The words are written by the
// model's report parser under m_locker.
// Not on the report intake: the table is shared with the page's sends; a refresh reads its latest.
#include "devices/solvanecommon/models/IMutesState.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/models/impl/BusPair.h"
#include "devices/solvanecommon/models/impl/DirectMute.h"
#include "devices/solvanecommon/models/impl/DirectMuteSender.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class BusMutesState : public DirectMuteSender, public Models::IMutesState
{
public:
    BusMutesState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                  std::int32_t numInputs, std::int32_t numBuses);

    void SetCurrentBus(std::int32_t bus) override { m_busPair.SetCurrentBus(bus); }
    std::int32_t CurrentBus() const { return m_busPair.CurrentBus(); }
    bool IsStereo() const { return m_busPair.IsStereo(); }
    Models::IMuteController* GetController(Vt::Device::Types::StripType, std::int32_t index) override;
    void ForceUpdate() override { UpdateControllers(); }
    void UpdateControllers();
    DirectMute& ControllerAt(std::size_t i) { return *m_controllers.at(i); }
    // Any thread: takes the device's words from a bus on (at most one per bus); true when the
    // current bus's word differed. The caller refreshes the controllers on the UI thread.
    bool StoreFromDevice(std::span<const std::uint64_t> words, std::size_t firstBus = 0);
    std::vector<std::uint64_t> Words() const;

protected:
    void UpdateSentMute(std::int32_t position, std::int32_t value) override;

    BusPair m_busPair;
    Models::IPairingsState& m_pairingsState;
    std::int32_t m_numInputs;
    std::vector<std::unique_ptr<DirectMute>> m_controllers;
    mutable std::mutex m_locker;
    std::vector<std::uint64_t> m_mutes; // guarded by m_locker

private:
    void OnBusPairChanged();

    Vt::Lib::Subscription m_pairings;
    Vt::Lib::Subscription m_busChanged;
};

} // namespace Devices::SolvaneCommon::Models::Impl
