#pragma once
// The matrix nodes' levels set from the page: the whole matrix (byte = node location), shown
// for the current bus, one controller per input. On a stereo bus pair the volumes are the left
// bus's row and the pans the right bus's row; on a mono bus a stereo input pair keeps its pan
// in the right input's byte. The table is written by the model's report parser under m_locker.
// Not on the report intake: the table is shared with the page's sends; a refresh reads its latest.
#include "devices/solvanecommon/models/IGainsState.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "devices/solvanecommon/models/impl/BusPair.h"
#include "devices/solvanecommon/models/impl/DirectGain.h"
#include "devices/solvanecommon/models/impl/DirectGainSender.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class BusGainsState : public DirectGainSender, public Models::IGainsState
{
public:
    BusGainsState(Models::IPairingsState& pairingsState, Models::ICommandSender& commandSender,
                  std::int32_t numInputs, std::int32_t numBuses, std::int32_t maxVolume = 255);

    void SetCurrentBus(std::int32_t bus) override { m_busPair.SetCurrentBus(bus); }
    std::int32_t CurrentBus() const { return m_busPair.CurrentBus(); }
    bool IsStereo() const { return m_busPair.IsStereo(); }
    Models::IGainController* GetController(Vt::Device::Types::StripType, std::int32_t index) override;
    void ForceUpdate() override { UpdateControllers(); }
    void UpdateControllers();
    DirectGain& ControllerAt(std::size_t i) { return *m_controllers.at(i); }
    // Any thread: takes the device's matrix bytes from a location on (at most the table's); true
    // when a byte the page shows differed: the current bus's row, and the right bus's row of a
    // stereo pair. The caller refreshes the controllers on the UI thread.
    bool StoreFromDevice(std::span<const std::uint8_t> data, std::size_t firstLocation = 0);
    std::vector<std::uint8_t> Gains() const;

protected:
    void UpdateSentVolume(std::int32_t position, std::int32_t value) override;
    void UpdateSentPan(std::int32_t position, std::int32_t value) override;

    BusPair m_busPair;
    Models::IPairingsState& m_pairingsState;
    std::int32_t m_numInputs;
    std::int32_t m_maxVolume;
    std::vector<std::unique_ptr<DirectGain>> m_controllers;
    mutable std::mutex m_locker;
    std::vector<std::uint8_t> m_gains; // guarded by m_locker

private:
    void OnBusPairChanged();
    void Store(std::size_t location, std::int32_t value);

    Vt::Lib::Subscription m_pairings;
    Vt::Lib::Subscription m_busChanged;
};

} // namespace Devices::SolvaneCommon::Models::Impl
