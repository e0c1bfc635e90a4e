#pragma once
// The current bus of a bus-dependent state and whether it is half of a stereo bus pair; on a
// stereo pair the current bus is always the pair's even (left) bus. OnChanged is raised after
// the current bus or its pairing changed, outside the lock. Set on the UI thread; read from
// any thread.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <mutex>

namespace Devices::SolvaneCommon::Models::Impl
{

class BusPair
{
public:
    struct Current
    {
        std::int32_t bus;
        bool isStereo;
    };

    explicit BusPair(Models::IPairingsState& pairingsState);
    BusPair(const BusPair&) = delete;
    BusPair& operator=(const BusPair&) = delete;

    const Vt::Lib::Event<>& OnChanged() const { return m_onChanged; }
    Current Get() const;
    std::int32_t CurrentBus() const { return Get().bus; }
    bool IsStereo() const { return Get().isStereo; }
    void SetCurrentBus(std::int32_t bus);

private:
    void OnBusPairingReport(std::uint32_t mask);

    Models::IPairingsState& m_pairingsState;
    mutable std::mutex m_locker;
    bool m_isStereo;               // guarded by m_locker
    std::int32_t m_currentBus = 0; // guarded by m_locker
    Vt::Lib::Event<> m_onChanged;
    Vt::Lib::Subscription m_pairings;
};

} // namespace Devices::SolvaneCommon::Models::Impl
